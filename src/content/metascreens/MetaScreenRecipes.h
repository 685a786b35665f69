#pragma once

#include <vector>

#include "combat/channels/CombatChannels.h"
#include "combat/channels/FloatingBubbleData.h"
#include "engine/base/EventChannel.h"
#include "engine/base/Ref.h"

class DataRewardEndGame;
class LevelManager;
class ItemFreeReward;
class LuckyWheel;
class PopupGDPR;
class PopupRewardEndGame;
class PopupShowRewards;
class SceneObject;
class UiController;
class UILevelChooser;
class UISetting;
class UiMainLobby;
struct SkinDataSO;
struct TowerDataSO;
struct WeaponDataSO;

namespace Quenda {
class AdsAlert;
class UIRadar;
}  // namespace Quenda
namespace Quenda::Crandle {
class EyeChase;
class LevelData;
class PowerUpButton;
class UIGameplay;
class UILevelCard;
}  // namespace Quenda::Crandle
namespace Vorlen::Mothwick {
class FloatingSpawner;
}
namespace Quenda::Garrowen {
class NewBackpackUI;
class PopupEarnCoin;
class PopupHide;
class NewShopUI;
class SkinRewardUI;
class WeaponRewardUI;
}  // namespace Quenda::Garrowen
namespace Quenda::UI {
class PopupChestKey;
class PopupNoInternet;
class PopupRateGame;
}  // namespace Quenda::UI

/// The reward, wheel, break, settings and level-select screens, built and wired.
struct MetaScreens {
    Ref<Quenda::UI::PopupChestKey> chestKey;
    Ref<PopupRewardEndGame> rewardDialog;
    Ref<PopupShowRewards> showRewards;
    Ref<LuckyWheel> wheel;
    Ref<Quenda::AdsAlert> adsAlert;
    Ref<UISetting> setting;
    Ref<PopupGDPR> gdpr;
    Ref<Quenda::UI::PopupNoInternet> noInternet;
    Ref<UILevelChooser> levelChooser;
    std::vector<Ref<Quenda::Crandle::UILevelCard>> levelCards;
    std::vector<Ref<Quenda::Crandle::PowerUpButton>> powerUps;
    Ref<Quenda::Crandle::EyeChase> eyeChase;
    Ref<Quenda::Garrowen::NewShopUI> shop;
    Ref<Quenda::Garrowen::NewBackpackUI> gunBackpack;
    Ref<Quenda::Garrowen::SkinRewardUI> skinOffer;
    Ref<Quenda::Garrowen::WeaponRewardUI> gunOffer;
    Ref<Vorlen::Mothwick::FloatingSpawner> bubbles;
    Ref<Quenda::Garrowen::PopupEarnCoin> earnCoin;
    Ref<Quenda::Garrowen::PopupHide> hideOffer;
    Ref<Quenda::UIRadar> radar;
};

/// The item tables the shop sells from; any may be none.
struct ShopCatalogs {
    const WeaponDataSO* weapons = nullptr;
    const SkinDataSO* skins = nullptr;
    const TowerDataSO* towers = nullptr;
};

/// How the reward, wheel, break, settings and level-select screens look and what they hold. Each builds under the
/// screens' canvas and leaves its screen as the master scene has it at load: the break alert and the network watcher
/// active, the screens inactive.
namespace MetaScreenRecipes {

Quenda::UI::PopupChestKey& ChestKey(SceneObject& canvas);
PopupRewardEndGame& RewardDialog(SceneObject& canvas);
/// Reads `ladder`, or the progress store's when none is given.
PopupShowRewards& ShowRewards(SceneObject& canvas, const DataRewardEndGame* ladder = nullptr);
/// One milestone marker on a spin track `ItemFreeReward::WidthBar` wide; the caller hands it its record.
ItemFreeReward& FreeRewardMarker(SceneObject& track);
LuckyWheel& Wheel(SceneObject& canvas);
/// The countdown banner, the flying clock and the break popup with its reel of gold values.
Quenda::AdsAlert& Break(SceneObject& canvas);
/// The eye, invisible and run buttons down the HUD's right edge, and the chase overlay.
std::vector<Ref<Quenda::Crandle::PowerUpButton>> PowerUps(Quenda::Crandle::UIGameplay& hud);
Quenda::Crandle::EyeChase& EyeChaseOverlay(SceneObject& canvas);
UISetting& Settings(SceneObject& canvas);
PopupGDPR& Gdpr(SceneObject& canvas);
/// On a canvas of its own above every screen.
Quenda::UI::PopupNoInternet& NoInternet();
/// Defines "Popup/PopupRateGame" for the popup's first use.
void DefineRateGame();
/// One card a level, in table order, on a horizontal list.
UILevelChooser& LevelChooser(SceneObject& canvas, std::vector<Quenda::Crandle::LevelData>& levels,
                             std::vector<Ref<Quenda::Crandle::UILevelCard>>* cards = nullptr);

/// The item shop with its five tabs, on a canvas of its own under the resource bar. Active at load: it makes its
/// buttons on its first frame and hides. Its items raise `notEnoughCoin` when the coins fall short.
Quenda::Garrowen::NewShopUI& Shop(const ShopCatalogs& catalogs, EventChannel<int> notEnoughCoin);
/// The owned guns, laid out as the shop; active at load like it.
Quenda::Garrowen::NewBackpackUI& GunBackpack(const WeaponDataSO* weapons);
/// The skin offer after a win, on a canvas of its own over the screens; inactive at load.
Quenda::Garrowen::SkinRewardUI& SkinOffer(const SkinDataSO* skins);
/// The gun offer, on a canvas like the skin offer's; active at load, it hides itself when created.
Quenda::Garrowen::WeaponRewardUI& GunOffer(const WeaponDataSO* weapons);

/// The offer bubbles' spawner on a canvas of its own over the HUD, listening to the player's channels.
Vorlen::Mothwick::FloatingSpawner& Bubbles(BubbleCallbackEvent start, VoidEvent end);
/// The earn-coin and hide offers, each on a canvas among the popups; active at load, they hide when created.
Quenda::Garrowen::PopupEarnCoin& EarnCoin();
Quenda::Garrowen::PopupHide& HideOffer();

/// The radar at the top right, on a canvas of its own under the screens.
Quenda::UIRadar& Radar();
/// Takes the level's top view, a picture a floor, with a camera of its own, and hands it to the radar's map.
void CaptureRadarMap(LevelManager& level);

/// What these screens are wired to; whatever is none is left unwired.
struct Wiring {
    Ref<UiController> hub;
    /// Gets the power-up buttons.
    Ref<Quenda::Crandle::UIGameplay> hud;
    /// Hidden while the wheel or the settings are open.
    Ref<UiMainLobby> lobby;
    /// The level table the cards point into; no cards when none.
    std::vector<Quenda::Crandle::LevelData>* levels = nullptr;
    /// No shop, backpack or offers without a gun table.
    ShopCatalogs catalogs;
    /// The lobby's not-enough-coins popup's channel.
    EventChannel<int> notEnoughCoin;
    /// The player's bubble channels.
    BubbleCallbackEvent startBubble;
    VoidEvent endBubble;
};

/// Builds them all under the screens' canvas and hands them to the hub. Call after the main screens exist.
MetaScreens BuildAll(SceneObject& canvas, const Wiring& wiring);

}  // namespace MetaScreenRecipes
