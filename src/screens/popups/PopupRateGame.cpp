/*
 * Collects a star rating and, for five stars, runs the store's review flow. Show keeps the confirm
 * button disabled until OnClickStar stores a rating; Confirm then either hides the popup or starts
 * RequestForReview. That sequence turns the service's two callbacks into waits: each fills an
 * optional member, which the sequence polls once a frame.
 */
#include "screens/popups/PopupRateGame.h"

#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/base/WaitingCanvas.h"

namespace Quenda::UI {

void PopupRateGame::OnCreated() {
    Singleton<PopupRateGame>::OnCreated();
    if (isDestroy) return;
    Init();
    if (!isShow_) Hide();
    if (btnConfirm) btnConfirm->onClick.Subscribe(this, &PopupRateGame::Confirm);
    if (btnNoThanks) btnNoThanks->onClick.Subscribe(this, &PopupRateGame::Hide);
    Object().SetActive(false);
    for (size_t i = 0; i < listBtnStar.size(); ++i) {
        if (!listBtnStar[i]) continue;
        // Captured by value for its own button: index 0 reports 1 star, index 4 reports 5.
        const int stars = static_cast<int>(i) + 1;
        listBtnStar[i]->onClick.Subscribe(this, [this, stars] { OnClickStar(stars); });
    }
    for (const Ref<UiImage>& image : listImgStar) {
        if (image) image->sprite = listSprStar[0];
    }
    star = 0;
}

void PopupRateGame::Show() {
    isShow_ = true;
    Object().SetActive(true);
    // A star must be tapped first.
    if (btnConfirm) btnConfirm->interactable = false;
}

void PopupRateGame::Hide() {
    Object().SetActive(false);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRateGame::OnClickStar(int stars) {
    star = stars;
    for (size_t j = 0; j < listImgStar.size(); ++j) {
        // A rating of 3 lights indexes 0 to 2 and leaves 3 and 4 unlit.
        if (listImgStar[j]) listImgStar[j]->sprite = listSprStar[static_cast<int>(j) < stars ? 0 : 1];
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
    if (btnConfirm) btnConfirm->interactable = true;
}

void PopupRateGame::Confirm() {
    if (star == 0) return;
    if (const Ref<PlayerDataManager> data = PlayerDataManager::Instance) data->SetIsReviewed(true);
    if (star < kStars) {
        Hide();
        return;
    }
    StartSequence(RequestForReview());
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

Sequence PopupRateGame::RequestForReview() {
    if (const Ref<WaitingCanvas> waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, kWaitingSeconds);
    // Emptied before the request, so that an answer from an earlier run cannot end the wait below
    // at once.
    requested_.reset();
    ReviewService::Default().RequestReviewFlow(
        {this, [this](ReviewService::Requested answer) { requested_ = std::move(answer); }});
    while (!requested_) co_await NextFrame();
    if (requested_->error || !requested_->ticket) {
        Log::Info("{}", requested_->error.value_or("NoTicket"));
    } else {
        playReviewInfo = requested_->ticket;
        // The outer optional tells whether the launch has answered, the inner one carries its
        // error. A success is therefore a filled outer value with an empty inner one, and the loop
        // must test only the outer.
        launched_.reset();
        ReviewService::Default().LaunchReviewFlow(
            *playReviewInfo, {this, [this](std::optional<std::string> error) { launched_ = std::move(error); }});
        while (!launched_) co_await NextFrame();
        playReviewInfo.reset();
        if (*launched_) Log::Info("{}", **launched_);
    }
    if (const Ref<WaitingCanvas> waiting = WaitingCanvas::Instance()) waiting->Hide();
    // Reached after a failed request as well, so the popup closes whatever the service answered.
    Object().SetActive(false);
}

}  // namespace Quenda::UI
