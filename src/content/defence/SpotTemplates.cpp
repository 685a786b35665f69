/*
 * Assembles the spots the player steps on, and the coins and magnet, as object templates built in
 * code. DefineSpots registers one recipe per name. A recipe adds its gameplay component to the
 * root, then builds children such as pad, icon and hold ring, and stores pointers to them in the
 * component's fields. The shop spots also take their catalogue from GameManager's save data when
 * the recipe runs, so GameManager has to exist by then for those fields to be filled.
 */
#include "combat/spots/BulletSpot.h"
#include "combat/spots/GoldCollect.h"
#include "combat/spots/GunSpot.h"
#include "combat/spots/Magnet.h"
#include "combat/spots/ReviveDetector.h"
#include "combat/spots/SkinSpot.h"
#include "combat/spots/TowerSpot.h"
#include "combat/spots/TrapSpot.h"
#include "content/defence/DefenceModels.h"
#include "content/defence/DefenceTemplates.h"
#include "content/defence/DefenceTemplatesDetail.h"
#include "content/props/Props.h"
#include "content/screens/ScreenIcons.h"
#include "content/templates/EffectTemplates.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/flow/GameManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "engine/ui/world/WorldLabel.h"

namespace DefenceTemplates {
namespace {

/// The baby steps on a pad when its middle is this near.
constexpr float kPadReach = 2;
/// Where the picture of the offer floats above a pad.
constexpr Vec3 kIconAt{0, 2.4f, 0};

// Null while there is no GameManager instance, which is why callers test the result and otherwise
// leave their catalogue field as it was constructed.
const SaveData* Catalogs() {
    return GameManager::Instance ? &GameManager::Instance->saveData : nullptr;
}

SpriteRenderer& Icon(SceneObject& parent, const char* name, Vec3 at, float size) {
    SpriteRenderer& icon = parent.AddChild(name, at).Add<SpriteRenderer>();
    icon.billboard = true;
    // The icon's own object is reached as the parent's last child, so nothing else may be added to
    // the parent between AddChild and this line.
    parent.Children().back()->SetLocalScale(size);
    return icon;
}

/// The hold ring: it lies face up on the pad, inside its rim, and empties from full while the baby stands there.
Ref<WorldFilledImage> HoldRing(SceneObject& root) {
    // Width in world units. The 0.15 lift below keeps the ring clear of the pad's face, which the
    // model puts at 0.12.
    constexpr float kRingSize = 3.8f;
    SceneObject& object = root.AddChild("Ring", {0, 0.15f, 0});
    object.SetLocalEuler({90, 0, 0});
    WorldFilledImage& ring = object.Add<WorldFilledImage>();
    ring.sprite = ScreenIcons::Get(ScreenIcons::Icon::Glow);
    // Pixels per unit is worked out from the picture so that any icon size comes out 3.8 units
    // wide: 380 pixels would give 100 pixels per unit.
    ring.sprite.pixelsPerUnit = ring.sprite.rect.width / kRingSize;
    ring.fillMethod = WorldFilledImage::FillMethod::Radial360;
    return &ring;
}

/// A glowing pad with its trigger, the picture of what it offers and its hold ring.
SpriteRenderer& Pad(SceneObject& root) {
    Props::Spawn(root.AddChild("Pad"), DefenceModels::SpotPad);
    // The reach of 2 equals the radius of the pad model's disc, so a change to one calls for the
    // same change to the other.
    AddTrigger(root, kPadReach);
    return Icon(root, "Icon", kIconAt, 1.2f);
}

/// A build spot's price: a coin mark and its label beside the picture, and a video mark for a price out of reach.
void PriceMarks(SceneObject& root, BuildSpot& spot) {
    // Shared by trap and tower spots. It fills the BuildSpot fields, so the spot component must
    // already be on the root.
    spot.updateRewardEvent = UpdateRewardEvent();
    spot.imageSpot = HoldRing(root);
    SceneObject& coin = root.AddChild("Coin", {-0.5f, 1.2f, 0});
    Icon(coin, "Mark", {}, 0.5f).sprite = ScreenIcons::Get(ScreenIcons::Icon::Coin);
    // The list takes the parent object and not the sprite, so switching that object off would hide
    // the mark under it too.
    spot.coinSprites.push_back(&coin);
    WorldLabel& price = root.AddChild("Price", {0.4f, 1.2f, 0}).Add<WorldLabel>();
    price.billboard = true;
    price.fontSize = 0.5f;
    // Beside the coin, to its right.
    price.alignment = Alignment::MiddleLeft;
    spot.coinInfos.push_back(&price);
    SpriteRenderer& video = Icon(root, "Video", {0, 1.2f, 0}, 0.6f);
    video.sprite = ScreenIcons::Get(ScreenIcons::Icon::Play);
    spot.adImages.push_back(&video);
}

// Pad supplies the trigger and picture, PriceMarks the ring and price. The picture is returned
// without a sprite; this recipe sets none.
void BuildTrapSpot(SceneObject& root) {
    TrapSpot& spot = root.Add<TrapSpot>();
    if (const SaveData* catalogs = Catalogs()) spot.weaponDataSo = catalogs->weaponDataSo;
    spot.trapShow = &Pad(root);
    PriceMarks(root, spot);
}

void BuildTowerSpot(SceneObject& root) {
    TowerSpot& spot = root.Add<TowerSpot>();
    if (const SaveData* catalogs = Catalogs()) spot.towerDataSo = catalogs->towerDataSo;
    spot.towerShow = &Pad(root);
    PriceMarks(root, spot);
}

// There are no price marks here, so the hold ring is added directly and goes to countImage.
void BuildGunSpot(SceneObject& root) {
    GunSpot& spot = root.Add<GunSpot>();
    if (const SaveData* catalogs = Catalogs()) spot.weaponDataSO = catalogs->weaponDataSo;
    spot.gunShow = &Pad(root);
    spot.countImage = HoldRing(root);
}

// Pad() is not used because it would add a flat icon; this spot shows a crate model in that place,
// so pad and trigger are set up by hand.
void BuildBulletSpot(SceneObject& root) {
    BulletSpot& spot = root.Add<BulletSpot>();
    if (const SaveData* catalogs = Catalogs()) spot.weaponDataSo = catalogs->weaponDataSo;
    Props::Spawn(root.AddChild("Pad"), DefenceModels::SpotPad);
    AddTrigger(root, kPadReach);
    spot.bulletShow = &root.AddChild("Crate", {0, 0.15f, 0});
    Props::Spawn(*spot.bulletShow, DefenceModels::AmmoCrate);
    spot.countImage = HoldRing(root);
}

void BuildSkinSpot(SceneObject& root) {
    SkinSpot& spot = root.Add<SkinSpot>();
    if (const SaveData* catalogs = Catalogs()) spot.skinDataSo = catalogs->skinDataSo;
    spot.skinIcon = &Pad(root);
    spot.countImage = HoldRing(root);
}

void BuildReviveSpot(SceneObject& root) {
    ReviveDetector& spot = root.Add<ReviveDetector>();
    Props::Spawn(root.AddChild("Pad"), DefenceModels::SpotPad, {}, 0, 0.8f);
    AddTrigger(root, kPadReach);
    spot.countImage = HoldRing(root);
}

void BuildGold(SceneObject& root) {
    // A coin taken sparkles as every pick-up does, and chinks.
    static const PrefabStorage coins = [] {
        // Built once, when the first coin is made. Coins keep its address, so the storage has to
        // be static to outlive them all.
        PrefabStorage storage;
        storage.FxPickUp = EffectTemplates::CoinPuff();
        return storage;
    }();
    GoldCollect& coin = root.Add<GoldCollect>();
    coin.prefabStorage = &coins;
    coin.updateRewardEvent = UpdateRewardEvent();
    // The coin model is raised 0.6 in its own recipe; lowering it by the same amount puts its
    // middle on the root.
    Props::Spawn(root.AddChild("Model"), DefenceModels::Coin, {0, -0.6f, 0});
    AddTrigger(root, 0.7f);
}

void BuildMagnet(SceneObject& root) {
    root.Add<Magnet>();
    // No model is spawned: the magnet is just its component and a trigger of radius 4, against 0.7
    // for a coin.
    AddTrigger(root, 4);
}

}  // namespace

// Appends to `names` without clearing it, so the caller can gather several groups in one list.
void DefineSpots(std::vector<std::string>& names) {
    const std::pair<const char*, Template::Recipe> spots[] = {
        {kTrapSpot, BuildTrapSpot}, {kTowerSpot, BuildTowerSpot},
        {kGunSpot, BuildGunSpot},   {kBulletSpot, BuildBulletSpot},
        {kSkinSpot, BuildSkinSpot}, {kReviveSpot, BuildReviveSpot},
        {kGold, BuildGold},         {kMagnet, BuildMagnet},
    };
    // The same name serves as resource key, template name and list entry, which keeps the three in
    // step.
    for (const auto& [name, recipe] : spots) {
        Resources::Define(name, Template(name, recipe));
        names.emplace_back(name);
    }
}

}  // namespace DefenceTemplates
