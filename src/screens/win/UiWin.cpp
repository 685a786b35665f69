/*
 * Runs the win screen from its entrance animation to the loading of the next level. Init sets the
 * gold and plays the entrance, and the per-frame update keeps the bonus label in step with the
 * bar. Collecting, with or without the video, pays the gold and starts the closing chain: leave
 * the screen, offer a skin, hand out a first-wins power-up, ask for the end-of-game ad, load the
 * level. The steps of that chain are awaited in turn.
 */
#include "screens/win/UiWin.h"

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "core/progress/PowerUpData.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "screens/base/RewardedVideo.h"
#include "screens/base/UiTweens.h"
#include "screens/offers/SkinRewardUI.h"
#include "screens/offers/WeaponRewardUI.h"
#include "screens/popups/PopupRateGame.h"
#include "screens/rewards/RewardEndGame.h"
#include "screens/win/ForceBar.h"
#include "screens/win/UiReward.h"

namespace {

/// The title pieces fall in from this far above their places, in canvas units.
constexpr float kTitleDrop = 100;
/// Every fourth level offers the rate popup.
constexpr int kRateEvery = 4;

/// Switched on when its tween starts.
void ActivateOnStart(Tween tween, Ref<SceneObject> object) {
    tween.OnStart({object, [object] { object->SetActive(true); }});
}

/// From `from` times its size down to its size, linear: how the bar and buttons land.
void Land(SceneObject& object, float delay) {
    ActivateOnStart(Tweens::Scale(object, 1, 0.15f).From(Vec3(2.5f)).SetEase(Ease::Linear).SetDelay(delay), object);
}

}  // namespace

void UiWin::OnStarted() {
    if (btnCollectGold) btnCollectGold->onClick.Subscribe(this, &UiWin::OnClickBtnNoThank);
    if (btnX3Coin) btnX3Coin->onClick.Subscribe(this, &UiWin::OnClickBtnX3Coin);
}

void UiWin::Init(int levelGold) {
    gold = levelGold;
    const Ref<LevelManager> level = LevelManager::Instance;
    // Set before the labels are written, since they and both payouts go through Collected(). On a
    // bonus level 100 gold is shown and paid as 300.
    ratioBonus = level && level->isLevelBonus ? 3 : 1;
    if (objFx) objFx->SetActive(false);
    if (txtCoin) txtCoin->text = fmt::format("COLLECT {0}", Collected());
    if (txtCoinBonus) txtCoinBonus->text = fmt::format("+{0}", Collected());
    if (btnX3Coin) btnX3Coin->Object().SetActive(true);
    // Both ways of collecting switch this button off, so a screen shown again has to switch it
    // back on.
    if (btnCollectGold) btnCollectGold->interactable = true;
    PlayVictory();
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    // Display levels 4, 8 and 12 leave a remainder of 0 and start the offer; level 5 leaves 1 and
    // does not.
    if (data && data->GetDataLevel().displayLevel % kRateEvery == 0) StartSequence(IEShowRateGame());
}

void UiWin::PlayVictory() {
    const int titles = static_cast<int>(textsVictory.size());
    // The stars wait until the last title piece has started. With four pieces, which start at 0.4,
    // 0.525, 0.65 and 0.775 s, d is 0.9: the stars follow at 0.9, 1.05 and 1.2, the glow at 1.5,
    // the bar at 1.7, the video button at 1.82 and the collect button at 1.94.
    const float d = 0.4f + 0.125f * static_cast<float>(titles);
    const auto hide = [](const Ref<SceneObject>& object) {
        if (object) object->SetActive(false);
    };
    // The pieces are hidden first, because one left on from an earlier showing would stand in view
    // until its own tween began.
    hide(ribbon);
    for (const Ref<SceneObject>& title : textsVictory) hide(title);
    for (const Ref<SceneObject>& star : stars) hide(star);
    hide(objFx);
    if (forceBar) hide(forceBar->Object());
    if (btnX3Coin) hide(btnX3Coin->Object());
    if (btnCollectGold) hide(btnCollectGold->Object());
    if (glow) hide(glow->Object());

    // Grown from nothing, as the stars are: at its full size from the first frame it would stand over the figures
    // before the view has moved them aside.
    if (ribbon) ActivateOnStart(Tweens::Scale(*ribbon, 1, 0.4f).From(Vec3(0)).SetEase(Ease::OutBack), ribbon);
    for (int i = 0; i < titles; ++i) {
        const Ref<SceneObject> title = textsVictory[i];
        const Ref<RectTransform> rect = title ? title->Get<RectTransform>() : nullptr;
        if (!rect) continue;
        // The resting place is read before the tween moves the piece, so that the fall can end
        // there.
        const float place = rect->anchoredPosition.y;
        // The handler holds its own copies of the title, its rect and its place, since it runs
        // after the loop has moved on.
        Tweens::Delay(*title, 0.4f + 0.125f * static_cast<float>(i))
            .OnComplete({title, [title, rect, place] {
                             title->SetActive(true);
                             UiTweens::AnchoredY(*rect, place, 0.25f).From(place + kTitleDrop).SetEase(Ease::OutBack);
                         }});
    }
    // The middle star first, then the left and the right.
    const int order[] = {1, 0, 2};
    // k sets the time and index picks the star: star 1 starts at d, star 0 at d + 0.15 and star 2
    // at d + 0.3.
    for (int k = 0; k < 3; ++k) {
        const int index = order[k];
        // A missing star is skipped without shifting the times of the others.
        if (index >= static_cast<int>(stars.size()) || !stars[index]) continue;
        Tween star = Tweens::Scale(*stars[index], 1, 0.3f).From(Vec3(0)).SetEase(Ease::OutBack).SetDelay(d + 0.15f * k);
        ActivateOnStart(star, stars[index]);
        // The effect waits until the middle star has reached its full size, 0.3 s after that star
        // starts.
        if (index == 1)
            star.OnComplete({this, [this] {
                                 if (objFx) objFx->SetActive(true);
                             }});
    }
    if (glow) {
        ActivateOnStart(UiTweens::Alpha(*glow, 1, 0.2f).From(0.0f).SetDelay(d + 0.6f), glow->Object());
    }
    if (forceBar) Land(forceBar->Object(), d + 0.8f);
    if (btnX3Coin) {
        Land(btnX3Coin->Object(), d + 0.92f);
        // One pulse at a time, however often the screen is shown.
        pulse_.Kill();
        // A loop count of -1 has no end of its own, so the tween is kept in a member where the
        // next showing can reach it.
        pulse_ = Tweens::Scale(btnX3Coin->Object(), 1.1f, 0.8f)
                     .From(Vec3(1))
                     .SetEase(Ease::Linear)
                     .SetDelay(d + 1.04f)
                     .SetLoops(-1, LoopType::Yoyo);
    }
    if (btnCollectGold) Land(btnCollectGold->Object(), d + 1.04f);
}

void UiWin::OnFrame() {
    // Shows what stopping the bar at this moment would pay: with 100 gold and the handle over a 4
    // the label reads +400.
    if (txtCoinBonus && forceBar) txtCoinBonus->text = fmt::format("+{0}", Collected() * forceBar->GetValue());
}

void UiWin::OnClickBtnX3Coin() {
    // The bar is frozen before the video is asked for, because the multiplier is read from the
    // handle only when the reward arrives.
    if (forceBar) forceBar->StopRunning();
    RewardedVideo::ShowTellingFailure({this, [this] { OnRewardVideo(1); }}, "video_x3_gold_end_game");
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void UiWin::OnRewardVideo(int x) {
    // Only a zero or negative x on a screen whose isShow is false is turned away. A positive x,
    // such as the 1 passed by the video callback, pays in either state.
    if (x <= 0 && !isShow) return;
    if (btnX3Coin) btnX3Coin->Object().SetActive(false);
    if (btnCollectGold) btnCollectGold->interactable = false;
    // Without a bar the factor is 1. With 100 gold, a bonus level and a section of 6 the payout is
    // 100 * 3 * 6 = 1800.
    const int multiplier = forceBar ? forceBar->GetValue() : 1;
    ::Profile().AddGold(Collected() * multiplier, "video_reward_end_game");
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundReward();
    GoLobby();
}

void UiWin::OnClickBtnNoThank() {
    ::Profile().AddGold(Collected(), "end_game");
    // Another press of this button would pay again and start a second chain, so it goes dead in
    // the same call that pays.
    if (btnCollectGold) btnCollectGold->interactable = false;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundReward();
    GoLobby();
}

void UiWin::GoLobby() {
    StartSequence(IEGoLobby(false));
}

Sequence UiWin::IEGoLobby(bool /*unused*/) {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) co_return;
    SequenceHandle chain = game->StartSequence(IEEndGame());
    co_await chain;
}

Sequence UiWin::IEEndGame() {
    co_await Seconds(0.5f);
    OnBackPressed();
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) co_return;
    // Each offer is awaited before the next step starts, so the skin offer and the power-up
    // tooltip do not overlap, and the ad and the new level come after both.
    SequenceHandle skin = game->StartSequence(IERewardSkin());
    co_await skin;
    SequenceHandle reward = game->StartSequence(IEOpenReward());
    co_await reward;
    game->ShowInterAdsEndGame("end_game_win", true);
    game->LoadLevel();
}

Sequence UiWin::IERewardSkin() {
    const Ref<LevelManager> level = LevelManager::Instance;
    // A level that did not end in a win ends this step at once, and the chain moves on.
    if (!level || level->Result != Quenda::LevelResult::Win) co_return;
    const Ref<UiController> hub = UiController::Instance();
    if (!hub || !hub->skinRewardUI) co_return;
    // Its own enabling step decides what it offers, and it hides itself when it is done.
    const Ref<Quenda::Garrowen::SkinRewardUI> offer = hub->skinRewardUI;
    offer->Object().SetActive(true);
    while (offer && offer->Object().IsActiveInHierarchy()) co_await NextFrame();
}

Sequence UiWin::IEOpenReward() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || level->Result != Quenda::LevelResult::Win) co_return;
    KeyValueStore& store = KeyValueStore::Current();
    // An absent key reads as 0. The first win to get here grants sprint and stores 1, the next
    // grants the eye and stores 2, the third grants invisible and stores 3, and from then on the
    // check below ends the step.
    const int index = store.GetInt(kRewardSkillKey, 0);
    if (index >= kRewardSkillCount) co_return;
    const Ref<UiController> hub = UiController::Instance();
    const Ref<UiReward> tooltip = hub ? hub->reward : nullptr;
    if (tooltip) tooltip->Show(index);
    // Unlocks the power-up with one charge, whatever it held.
    switch (index) {
        case 0: Quenda::Crandle::PowerUpData::SetSprintCount(1); break;
        case 1: Quenda::Crandle::PowerUpData::SetEyeCount(1); break;
        default: Quenda::Crandle::PowerUpData::SetInvisibleCount(1); break;
    }
    // The progress moves on before the wait for the tooltip, so a chain cut short there does not
    // grant the same power-up twice.
    store.SetInt(kRewardSkillKey, index + 1);
    // The power-up is granted even with no tooltip to tell of it; only the waits are left out.
    // They first see the tooltip open and then see it closed.
    if (!tooltip) co_return;
    while (tooltip && !tooltip->Object().IsActiveInHierarchy()) co_await NextFrame();
    while (tooltip && tooltip->Object().IsActiveInHierarchy()) co_await NextFrame();
}

Sequence UiWin::IEShowRateGame() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    // A player whose data reports a review is not asked again. With no player data the popup is
    // still offered.
    if (data && data->IsReviewed()) co_return;
    co_await Seconds(0.5f);
    if (const Ref<Quenda::UI::PopupRateGame> rate = Quenda::UI::PopupRateGame::Instance()) rate->Show();
}

Sequence UiWin::IEConfetti() {
    co_await Seconds(delayConfetti);
    if (objFx) objFx->SetActive(true);
}

// Opens an offer and waits for it as the skin step does, but the caller picks the weapon. The
// sequence ends when the offer is hidden again, or at once when the level was not won.
Sequence UiWin::IERewardWeapon(int gunId) {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || level->Result != Quenda::LevelResult::Win) co_return;
    const Ref<UiController> hub = UiController::Instance();
    if (!hub || !hub->weaponRewardUI) co_return;
    const Ref<Quenda::Garrowen::WeaponRewardUI> offer = hub->weaponRewardUI;
    offer->Object().SetActive(true);
    offer->Setup(gunId);
    while (offer && !offer->Object().IsActiveInHierarchy()) co_await NextFrame();
    while (offer && offer->Object().IsActiveInHierarchy()) co_await NextFrame();
}

Sequence UiWin::IEWaitShowRewardEndGame(Quenda::RewardEndGame reward) {
    co_await Seconds(1);
    if (const Ref<UiController> hub = UiController::Instance())
        hub->OpenPopupReward(reward, TypeDialogReward::END_GAME);
}
