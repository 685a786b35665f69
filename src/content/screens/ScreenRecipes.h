#pragma once

#include "engine/base/Ref.h"

class GameManager;
class LoadingUI;
class PlayerDataManager;
class NotEnoughCoinPopup;
class PopupChooseRole;
class PopupChooseSkin;
class SceneObject;
class UiController;
class UiLose;
class UiMainLobby;
class UiResources;
class UiReward;
class UiShowRole;
class UiTimeCountdown;
class UiWin;
class UIKillCounter;
class UiRemainTimeToPlay;
class WaitingCanvas;
struct SkinDataSO;
struct TowerDataSO;
struct WeaponDataSO;

namespace Quenda {
class UIVictorySpeedRun;
}
namespace Quenda::Crandle {
class UIGameplay;
}
namespace Quenda::Garrowen {
class BackpackUI;
}
namespace Quenda::UI {
class UiLose;
}

/// Every screen of the master scene, built and wired.
struct MasterScreens {
    Ref<SceneObject> canvas;
    Ref<UiMainLobby> lobby;
    Ref<UiResources> resources;
    Ref<Quenda::Crandle::UIGameplay> hud;
    Ref<UIKillCounter> killCounter;
    Ref<UiRemainTimeToPlay> clock;
    Ref<UiShowRole> showRole;
    Ref<PopupChooseSkin> chooseSkin;
    Ref<PopupChooseRole> chooseRole;
    Ref<Quenda::Garrowen::BackpackUI> backpack;
    Ref<UiTimeCountdown> countdown;
    Ref<SceneObject> tutorial;
    Ref<UiWin> win;
    Ref<UiReward> reward;
    Ref<Quenda::UIVictorySpeedRun> speedRunWin;
    Ref<UiLose> lose;
    Ref<LoadingUI> loading;
    Ref<NotEnoughCoinPopup> notEnoughCoin;
};

/// How the screens look and what they hold. Each builds under a screens' canvas and leaves its screen as the
/// master scene has it at load: overlays active, screens inactive.
namespace ScreenRecipes {

/// The sort order of the cover between a level and the next: above the screens, the coin bar and the popups.
inline constexpr int kLoadingOrder = 40;

/// The canvas the screens come to the front on; the bar and the covers have canvases of their own above it.
SceneObject& ScreensCanvas();
UiMainLobby& Lobby(SceneObject& canvas);
UiResources& ResourceBar();
Quenda::Crandle::UIGameplay& Hud(SceneObject& canvas, MasterScreens& screens);
UiShowRole& ShowRole(SceneObject& canvas);
PopupChooseSkin& ChooseSkin(SceneObject& canvas, const SkinDataSO* skins);
PopupChooseRole& ChooseRole(SceneObject& canvas);
Quenda::Garrowen::BackpackUI& Backpack(SceneObject& canvas, const WeaponDataSO* weapons);
UiTimeCountdown& Countdown(SceneObject& canvas);
SceneObject& Tutorial(SceneObject& canvas);
UiWin& Win(SceneObject& canvas);
UiReward& RewardTooltip(SceneObject& canvas);
Quenda::UIVictorySpeedRun& SpeedRunWin(SceneObject& canvas);
UiLose& Lose(SceneObject& canvas);
/// Held by no flow: for a level scene or the hub to put in place of the usual lose screen.
Quenda::UI::UiLose& LateRetryLose(SceneObject& canvas);
LoadingUI& Loading();
NotEnoughCoinPopup& NotEnoughCoin();
/// The defence popups of play: the tower upgrade, which a tower asks for while the baby stands beside it, and the
/// tower and trap choices. All three are active at load and hide themselves at their start.
void DefencePopups(SceneObject& canvas, const TowerDataSO* towers, const WeaponDataSO* weapons);
/// Defines "Popup/WaitingCanvas" for the blocker's first use.
void DefineWaitingCanvas();

/// What the screens are wired to; whatever is none is left unwired.
struct Wiring {
    Ref<UiController> hub;
    /// Its loading signal drives the cover.
    Ref<GameManager> game;
    /// Takes the key, coin and skin pictures.
    Ref<PlayerDataManager> data;
    const SkinDataSO* skins = nullptr;
    const WeaponDataSO* weapons = nullptr;
};

/// Builds them all in the active scene and hands them to the hub. The game manager and the progress store are built
/// before, and may still wait for their creation step.
MasterScreens BuildAll(const Wiring& wiring);

}  // namespace ScreenRecipes
