/*
 * Presents the result of a speed run and pays for it. Show resets the badge and buttons, places
 * the icon and has SetUpCount work out the count, the pay and the record. SetUpCount stores the
 * plain pay in gold, which both buttons read later: one pays it threefold after a rewarded video,
 * the other pays it as it is and asks for an interstitial. Either way IEEndGame then closes the
 * screen and loads the level.
 */
#include "screens/end/UIVictorySpeedRun.h"

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "core/wallet/Profile.h"
#include "engine/base/Log.h"
#include "engine/tween/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "screens/base/RewardedVideo.h"
#include "screens/base/ScreenSprites.h"
#include "screens/base/UiTweens.h"
#include "services/ads/AdManager.h"

namespace Quenda {
namespace {

// The count waits one second and runs for one, so the badge follows about 0.8 seconds after it
// settles.
constexpr float kBadgeDelaySeconds = 2.8f;

/// "1,234"
std::string WithThousands(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right so that earlier commas do not shift later places: 1234567 becomes
    // 1234,567 and then 1,234,567. Three digits or fewer get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

void UIVictorySpeedRun::OnCreated() {
    UICanvas::OnCreated();
    if (btnX3) btnX3->onClick.Subscribe(this, &UIVictorySpeedRun::OnClickX3);
    if (btnNoThanks) btnNoThanks->onClick.Subscribe(this, &UIVictorySpeedRun::OnClickNoThanks);
}

void UIVictorySpeedRun::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    if (objHighScore) objHighScore->SetActive(false);
    // IEEndGame leaves the buttons off, so a screen shown again has to switch them back on.
    SetButtonsInteractable(true);
    SetIcon();
    SetUpCount();
}

void UIVictorySpeedRun::SetButtonsInteractable(bool interactable) {
    if (btnX3) btnX3->interactable = interactable;
    if (btnNoThanks) btnNoThanks->interactable = interactable;
}

void UIVictorySpeedRun::SetIcon() {
    Log::Error("call");
    if (!imgIcon) return;
    const Ref<RectTransform> icon = imgIcon->Rect();
    // The icon starts at x 0 and, after 0.7 seconds, slides to the x of rectPosIcon.
    icon->anchoredPosition.x = 0;
    if (rectPosIcon) UiTweens::AnchoredX(*icon, rectPosIcon->anchoredPosition.x, 0.3f).SetDelay(0.7f);
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->CurrentGameMode() == GameMode::HIDE) {
        imgIcon->sprite = game->LevelData ? ScreenSprites::Find(game->LevelData->ToySprite) : Sprite{};
    } else {
        imgIcon->sprite = sprBaby;
    }
}

void UIVictorySpeedRun::SetUpCount() {
    const Ref<LevelManager> level = LevelManager::Instance;
    const Ref<GameManager> game = GameManager::Instance;
    const bool hiding = game && game->CurrentGameMode() == GameMode::HIDE;
    // Hiding, the player counts as found too.
    const int count = (level ? level->hiderFoundCount : 0) + (hiding ? 1 : 0);
    if (txtCount) {
        txtCount->text = "0";
        Ref<Label> label = txtCount;
        Tweens::To(
            *txtCount, [] { return 0.0f; },
            [label](float value) { label->text = WithThousands(static_cast<int>(value)); }, static_cast<float>(count),
            1)
            .SetDelay(1);
    }
    // Three hiders found while seeking pay 3 * 90 = 270, or 810 tripled. Three found while hiding
    // count as 4 and pay 4 * 10 = 40, or 120 tripled.
    gold = count * (hiding ? kGoldPerFindHide : kGoldPerFindSeek);
    if (txtgold) txtgold->text = fmt::format("COLLECT {0}", gold);
    if (txtGoldX3) txtGoldX3->text = fmt::format("+{0}", gold * 3);

    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    // The count and pay are already written by now; what is missing here only costs the record.
    if (!data || !level || !game || !game->LevelData) return;
    const int id = game->LevelData->Id;
    const GameMode mode = game->CurrentGameMode();
    // Equalling the old score is no record. A better one is saved at once and only the badge
    // waits.
    if (data->GetLevelScore(id, mode) < count) {
        data->SetLevelScore(id, mode, count);
        Timers::After(this, RealSeconds(kBadgeDelaySeconds), [this] {
            if (objHighScore) objHighScore->SetActive(true);
        });
    }
}

void UIVictorySpeedRun::OnClickX3() {
    RewardedVideo::Show({this,
                         [this] {
                             AddGold(gold * 3);
                             StartSequence(IEEndGame());
                         }},
                        "win_speed_run");
}

void UIVictorySpeedRun::OnClickNoThanks() {
    AddGold(gold);
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) ads->ShowInterstitial("end_game_win");
    StartSequence(IEEndGame());
}

void UIVictorySpeedRun::AddGold(int amount) {
    ::Profile().AddGold(amount, "speed_run_gold", txtCount ? Ref<SceneObject>(txtCount->Object()) : nullptr);
}

Sequence UIVictorySpeedRun::IEEndGame() {
    // Off before the wait, so that no further tap collects during the half second.
    SetButtonsInteractable(false);
    co_await Seconds(0.5f);
    OnBackPressed();
    if (const Ref<GameManager> game = GameManager::Instance) game->LoadLevel();
}

}  // namespace Quenda
