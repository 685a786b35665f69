/*
 * Builds the whole set of meta screens in one pass, then links them to the lobby and the hub. The
 * building comes first because the links read the refs it fills in. Optional inputs decide what
 * exists: a missing HUD, level table or item table leaves its refs empty, and the later steps
 * either test for that or pass the empty ref on.
 */
#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "content/sounds/EffectSound.h"
#include "core/flow/UiController.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiKit.h"
#include "screens/backpack/NewBackpackUI.h"
#include "screens/breaks/AdsAlert.h"
#include "screens/bubbles/FloatingSpawner.h"
#include "screens/bubbles/PopupEarnCoin.h"
#include "screens/bubbles/PopupHide.h"
#include "screens/cards/UILevelCard.h"
#include "screens/cards/UILevelChooser.h"
#include "screens/hud/UIGameplay.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/offers/SkinRewardUI.h"
#include "screens/offers/WeaponRewardUI.h"
#include "screens/popups/PopupGDPR.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/UISetting.h"
#include "screens/powerups/EyeChase.h"
#include "screens/powerups/PowerUpButton.h"
#include "screens/radar/UIRadar.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/rewards/PopupShowRewards.h"
#include "screens/shop/NewShopUI.h"
#include "screens/wheel/LuckyWheel.h"

using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

/// The shop and backpack buttons down the lobby's left edge, under the wheel's; the lobby goes while either is open.
void LobbyShopButtons(UiMainLobby& lobby, MetaScreens& screens) {
    SceneObject& root = lobby.Object();
    // A screen that was not built gets no button, so the lobby never shows a button that opens
    // nothing.
    if (const Ref<Quenda::Garrowen::NewShopUI> shop = screens.shop) {
        Button& button = ScreenParts::RoundButton(root, "shopButton", Icon::Cart, UiKit::kCoral, 170);
        ScreenParts::Place(button, {0, 0.5f}, {60, -160});
        button.NameBy(*shop, "shopButton");
        // The button stands in the lobby but belongs to the shop's field, and it is named after
        // the shop too.
        shop->shopButton = button;
        ClickSound(button);
        shop->uisHideWhenShow.push_back(root);
    }
    if (const Ref<Quenda::Garrowen::NewBackpackUI> backpack = screens.gunBackpack) {
        Button& button = ScreenParts::RoundButton(root, "backpackButton", Icon::Bag, UiKit::kMint, 170);
        // The button sits 200 below the shop's; at a size of 170 that leaves a gap of 30.
        ScreenParts::Place(button, {0, 0.5f}, {60, -360});
        button.NameBy(*backpack, "backpackButton");
        backpack->backpackButton = button;
        ClickSound(button);
        backpack->uisHideWhenShow.push_back(root);
    }
}

}  // namespace

MetaScreens BuildAll(SceneObject& canvas, const Wiring& wiring) {
    // Each part is created once the whole screen stands, with its fields wired.
    const LifeCycle::BuildScope building;
    MetaScreens screens;
    if (wiring.hud) screens.powerUps = PowerUps(*wiring.hud);
    screens.wheel = Wheel(canvas);
    screens.chestKey = ChestKey(canvas);
    screens.showRewards = ShowRewards(canvas);
    screens.rewardDialog = RewardDialog(canvas);
    // Each card keeps the address of its level in this table, so the table must outlive the cards
    // and must not grow or be reordered afterwards.
    if (wiring.levels) screens.levelChooser = LevelChooser(canvas, *wiring.levels, &screens.levelCards);
    screens.setting = Settings(canvas);
    screens.gdpr = Gdpr(canvas);
    // Active at load and outside the HUD, so that a break can open over any screen.
    screens.adsAlert = Break(canvas);
    screens.eyeChase = EyeChaseOverlay(canvas);
    screens.noInternet = NoInternet();
    // Only defines a template, so there is no screen to keep in the result.
    DefineRateGame();
    // The gun table alone decides on these three. The shop gets the whole set of catalogs, so its
    // skin or tower table may still be null.
    if (wiring.catalogs.weapons) {
        screens.shop = Shop(wiring.catalogs, wiring.notEnoughCoin);
        screens.gunBackpack = GunBackpack(wiring.catalogs.weapons);
        screens.gunOffer = GunOffer(wiring.catalogs.weapons);
    }
    screens.radar = Radar();
    screens.bubbles = Bubbles(wiring.startBubble, wiring.endBubble);
    screens.earnCoin = EarnCoin();
    screens.hideOffer = HideOffer();
    // Depends on the skin table only, so this offer is built even when there is no gun table.
    if (wiring.catalogs.skins) screens.skinOffer = SkinOffer(wiring.catalogs.skins);

    if (const Ref<UiMainLobby> lobby = wiring.lobby) {
        // The lobby goes while the wheel turns, and comes back when it closes.
        screens.wheel->uisHideWhenShow.push_back(lobby->Object());
        if (screens.shop || screens.gunBackpack) LobbyShopButtons(*lobby, screens);
        // The settings screen is always built above, so only the lobby's button needs a test.
        if (lobby->btnSetting) lobby->btnSetting->onClick.Subscribe(&*screens.setting, &UISetting::Open);
    }
    // The level chooser and the two offers may be empty here; the hub's fields are then
    // overwritten with empty refs.
    if (const Ref<UiController> hub = wiring.hub) {
        hub->PopupChestKey = screens.chestKey;
        hub->PopupRewardEndGame = screens.rewardDialog;
        hub->LuckeyWheel = screens.wheel;
        hub->Setting = screens.setting;
        hub->UILevelChooser = screens.levelChooser;
        hub->skinRewardUI = screens.skinOffer;
        hub->weaponRewardUI = screens.gunOffer;
    }
    return screens;
}

}  // namespace MetaScreenRecipes
