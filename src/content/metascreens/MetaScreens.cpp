#include "content/metascreens/MetaScreenRecipes.h"
#include "core/flow/UiController.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/breaks/AdsAlert.h"
#include "screens/cards/UILevelCard.h"
#include "screens/cards/UILevelChooser.h"
#include "screens/hud/UIGameplay.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/popups/PopupGDPR.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/UISetting.h"
#include "screens/powerups/EyeChase.h"
#include "screens/powerups/PowerUpButton.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/rewards/PopupShowRewards.h"
#include "screens/wheel/LuckyWheel.h"

namespace MetaScreenRecipes {

MetaScreens BuildAll(SceneObject& canvas, const Wiring& wiring) {
    // Each part is created once the whole screen stands, with its fields wired.
    const LifeCycle::BuildScope building;
    MetaScreens screens;
    if (wiring.hud) screens.powerUps = PowerUps(*wiring.hud);
    screens.wheel = Wheel(canvas);
    screens.chestKey = ChestKey(canvas);
    screens.showRewards = ShowRewards(canvas);
    screens.rewardDialog = RewardDialog(canvas);
    if (wiring.levels) screens.levelChooser = LevelChooser(canvas, *wiring.levels, &screens.levelCards);
    screens.setting = Settings(canvas);
    screens.gdpr = Gdpr(canvas);
    // Active at load and outside the HUD, so that a break can open over any screen.
    screens.adsAlert = Break(canvas);
    screens.eyeChase = EyeChaseOverlay(canvas);
    screens.noInternet = NoInternet();
    DefineRateGame();

    if (const Ref<UiMainLobby> lobby = wiring.lobby) {
        // The lobby goes while the wheel turns, and comes back when it closes.
        screens.wheel->uisHideWhenShow.push_back(lobby->Object());
        if (lobby->btnSetting) lobby->btnSetting->onClick.Subscribe(&*screens.setting, &UISetting::Open);
        if (lobby->btnLuckySpin) {
            const Ref<LuckyWheel> wheel = screens.wheel;
            lobby->btnLuckySpin->onClick.Subscribe(&*screens.wheel, [wheel] {
                if (wheel) wheel->Show(true, true);
            });
        }
    }
    if (const Ref<UiController> hub = wiring.hub) {
        hub->PopupChestKey = screens.chestKey;
        hub->PopupRewardEndGame = screens.rewardDialog;
        hub->LuckeyWheel = screens.wheel;
        hub->Setting = screens.setting;
        hub->UILevelChooser = screens.levelChooser;
    }
    return screens;
}

}  // namespace MetaScreenRecipes
