#include "content/master/MasterScene.h"

#include "combat/ui/ActionUI.h"
#include "combat/ui/AimUI.h"
#include "content/master/CameraRig.h"
#include "content/master/ControlsCanvas.h"
#include "content/master/Crosshair.h"
#include "content/master/ScreenHooks.h"
#include "content/metascreens/MetaScreenRecipes.h"
#include "content/metascreens/MetaTables.h"
#include "content/screens/ScreenIcons.h"
#include "content/screens/ScreenRecipes.h"
#include "content/sounds/RewardJingle.h"
#include "content/sounds/SoundResources.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/worldprops/ActionPanel.h"
#include "content/worldprops/LevelTemplates.h"
#include "core/camera/CameraController.h"
#include "core/catalogs/ItemCatalogs.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/joysticks/CanvasController.h"
#include "core/levels/LevelTable.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/base/AssetFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/trackers/Warning.h"
#include "screens/base/NotEnoughCoinPopup.h"
#include "screens/bubbles/PopupEarnCoin.h"
#include "screens/hud/UIGameplay.h"
#include "screens/lobby/UiResources.h"
#include "screens/radar/UIRadar.h"
#include "screens/start/BackpackUI.h"
#include "screens/start/UiShowRole.h"

namespace MasterScene {

namespace {

/// The item tables the game manager's saves point into, read once for the process: the skin choice and the gun
/// backpack are built from them before the manager's creation step would read its own.
const ItemCatalogs& Catalogs() {
    static const ItemCatalogs catalogs = ItemCatalogs::Load(AssetFolder());
    return catalogs;
}

/// The templates that gameplay spawns of itself, filled once for the process.
PrefabStorage& Storage() {
    static PrefabStorage storage = [] {
        PrefabStorage made;
        ContentTemplates::Fill(made);
        return made;
    }();
    return storage;
}

/// The sign's size over the user's head, in units.
constexpr float kWarningSize = 1.3f;

/// The one chase warning: a sign over the user that blinks while a seeker is after it.
void BuildWarning(Scene& scene, const CameraController& camera) {
    SceneObject& root = scene.AddRoot("Warning");
    SceneObject& sign = root.AddChild("Sign");
    SpriteRenderer& sprite = sign.Add<SpriteRenderer>();
    sprite.sprite = ScreenIcons::Get(ScreenIcons::Icon::Danger);
    sprite.sprite.border = Vec4(0);
    sprite.sortingOrder = 2;
    sign.SetLocalScale(Vec3(kWarningSize / glm::max(sprite.Size(), Vec2(1e-4f)), 1));
    sign.SetActive(false);
    Warning& warning = root.Add<Warning>();
    warning.spriteRenderer = sprite;
    warning.dangerSprite = sprite.sprite;
    warning.targetCloseSprite = ScreenIcons::Get(ScreenIcons::Icon::TargetClose);
    warning.targetCloseSprite.border = Vec4(0);
    if (camera.Camera()) warning.mainCamera = &camera.Camera()->Object();
}

}  // namespace

void Build(Scene& scene) {
    // The manager and the progress store come first: the screens read them in their own creation steps.
    PlayerDataManager& data = scene.AddRoot("PlayerDataManager").Add<PlayerDataManager>();
    data.PrefabStorage = &Storage();
    GameManager& game = scene.AddRoot("GameManager").Add<GameManager>();
    MetaTables::Fill(data);
    game.collectiblePrefabs = LevelTemplates::PickUps();
    game.fxWinPrefab = EffectTemplates::WinConfetti();
    game.objFxBigGold = EffectTemplates::BigGoldBurst();
    const SkinDataSO* skins = nullptr;
    const WeaponDataSO* weapons = nullptr;
    const TowerDataSO* towers = nullptr;
    try {
        const ItemCatalogs& catalogs = Catalogs();
        game.saveData = catalogs.MakeSaveData();
        skins = &catalogs.skins;
        weapons = &catalogs.weapons;
        towers = &catalogs.towers;
        // The level cards point into the manager's table, so it is read here rather than in its creation step.
        game.levelDatas = Quenda::Crandle::LevelTable::Load(AssetFolder()).Levels();
    } catch (const std::exception&) {
        // The manager reads the tables again in its creation step and stops the game there, saying why.
    }

    SceneObject& sound = scene.AddRoot("Sound");
    SoundManagerTemplate().SpawnUnder(sound);
    sound.Add<RewardJingle>();

    CameraController& camera = CameraRig::Build();
    game.mainCamera = camera;
    const ControlsCanvas::Controls controls = ControlsCanvas::Build();
    BuildWarning(scene, camera);

    UiController& hub = scene.AddRoot("UiController").Add<UiController>();
    game.uiController = hub;
    const MasterScreens screens = ScreenRecipes::BuildAll({hub, game, data, skins, weapons});
    MetaScreenRecipes::Wiring meta{hub, screens.hud, screens.lobby, nullptr, {weapons, skins, towers}, {}};
    if (!game.levelDatas.empty()) meta.levels = &game.levelDatas;
    if (screens.notEnoughCoin) meta.notEnoughCoin = screens.notEnoughCoin->notEnoughCoinEvent;
    meta.startBubble = ContentTemplates::RunChannels().startSpawningBubble;
    meta.endBubble = ContentTemplates::RunChannels().endSpawningBubble;
    const MetaScreens metaScreens = MetaScreenRecipes::BuildAll(*screens.canvas, meta);
    // The bar's coin button offers free coins; the not-enough-coins popup answers the shop alone, since a player
    // who asks for coins has not run short of them.
    if (screens.resources && metaScreens.earnCoin)
        screens.resources->earnCoinPopup = metaScreens.earnCoin->earnCoinEvent;
    if (metaScreens.earnCoin) hub.PopupEarnCoin = metaScreens.earnCoin->Object();

    // No flow opens the character shop; its parent stays, empty and clear, so that it takes no touch.
    RectTransform& shop = UiSystem::AddElement(*screens.canvas, "ShopCharacterParent");
    shop.Stretch();
    hub.ShopCharacterParent = shop.Object();

    // Over the HUD's own parts; it hides itself at its start, and the HUD shows it in play. Its hide-time gauge is a
    // reading of the top row: when the lesson hides the HUD to show the thief, a disguise's countdown goes with it.
    UiInteractInput& panel = WorldProps::ActionPanel(*screens.canvas, screens.hud ? screens.hud->hud.Get() : nullptr);
    // The end of a level shrinks away any offer bubble still in flight.
    panel.floatingSpawner = metaScreens.bubbles;
    // The pause hides the level's buttons and its map with the rest of the HUD, not only its top row.
    if (screens.hud) {
        screens.hud->gameplayViews.emplace_back(&panel.Object());
        if (metaScreens.radar) screens.hud->gameplayViews.emplace_back(&metaScreens.radar->Object());
    }
    ScreenRecipes::DefencePopups(*screens.canvas, towers, weapons);
    AimUI& aim = Crosshair::Build(*screens.canvas);

    ScreenHooks& hooks = scene.AddRoot("ScreenHooks").Add<ScreenHooks>();
    if (screens.showRole) hooks.roleCard = screens.showRole->CanvasGroup();
    if (screens.backpack) hooks.trapBackpack = screens.backpack->CanvasGroup();
    hooks.lobby = screens.lobby;
    hooks.stick = controls.canvas->MovementJoystick;
    hooks.stickGroup = controls.stickGroup;
    hooks.jumpGroup = controls.jumpGroup;
    if (const Ref<ActionUI> gun = panel.actionUI) {
        hooks.gunGroup = gun->Object().Add<CanvasGroup>();
        // What only a gun needs; the roll stays for a seeker too.
        if (gun->reloadButton) hooks.gunParts.push_back(gun->reloadButton->Object().Add<CanvasGroup>());
        if (gun->weaponImage) hooks.gunParts.push_back(gun->weaponImage->Object().Parent()->Add<CanvasGroup>());
    }
    hooks.crosshair = aim.Object().Get<CanvasGroup>();
}

}  // namespace MasterScene
