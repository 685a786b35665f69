#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "screens/base/UICanvas.h"

class Button;
class Label;
class UiImage;

namespace Quenda {
class RewardEndGame;
}
namespace Quenda::UI {
class ForceBar;
}

/// The win screen of an ordinary level: a victory animation, the gold to collect and a multiplier bar for a
/// rewarded video. Collecting starts the chain that leads to the next level; it runs on the game manager, so that it
/// outlives the screen.
class UiWin : public UICanvas {
public:
    /// Seconds before the confetti of the step that no flow starts.
    float delayConfetti = 1;
    Ref<SceneObject> ribbon;
    /// The pieces of the title, dropped in one after another.
    std::vector<Ref<SceneObject>> textsVictory;
    /// Star 0, 1, 2; the middle one lands first.
    std::vector<Ref<SceneObject>> stars;
    Ref<UiImage> glow;
    Ref<SceneObject> objFx;
    Ref<Quenda::UI::ForceBar> forceBar;
    Ref<Button> btnX3Coin;
    Ref<Button> btnCollectGold;
    /// "COLLECT {0}"
    Ref<Label> txtCoin;
    /// "+{0}", the multiplied amount.
    Ref<Label> txtCoinBonus;
    int gold = 0;
    /// 3 on bonus levels.
    int ratioBonus = 1;

    /// Right after the screen is shown, with the level's gold.
    void Init(int levelGold);
    void OnClickBtnNoThank();
    void OnClickBtnX3Coin();
    void OnRewardVideo(int x);

    Sequence IEGoLobby(bool unused);
    Sequence IEEndGame();
    Sequence IERewardSkin();
    Sequence IEOpenReward();
    Sequence IEShowRateGame();
    Sequence IEConfetti();
    Sequence IERewardWeapon(int gunId);
    /// A second after it starts, offers the ladder item in the reward dialog, for a video.
    Sequence IEWaitShowRewardEndGame(Quenda::RewardEndGame reward);

    /// The next first-wins power-up reward: 0 sprint, 1 eye, 2 invisible, 3 and above none left.
    static constexpr const char* kRewardSkillKey = "reward_skill";
    static constexpr int kRewardSkillCount = 3;

    void OnStarted() override;
    void OnFrame() override;

private:
    void PlayVictory();
    int Collected() const { return gold * ratioBonus; }
    void GoLobby();

    Tween pulse_;
};
