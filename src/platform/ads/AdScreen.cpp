/*
 * Puts up one placeholder ad card at a time, suspends the game while it is up, and shows or hides
 * a separate banner strip. Show records the card and its callbacks, posts the timed steps and
 * draws the card through BuildCard and Refresh; Close takes it down and resumes the game. The
 * number in cardNumber_ ties the posted steps to their card, so steps left over from a closed one
 * do nothing. The canvases are built on first use and then reused, with Refresh bringing the
 * card's texts and close button in line with the current state.
 */
#include "platform/ads/AdScreen.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Scene.h"
#include "engine/time/OutsideCalls.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"

namespace {

// Above every screen of the game, so that a card covers all of it and takes every touch.
constexpr int kCardSortOrder = 30000;
// Below the cards' 30000, so that a card covers the banner too.
constexpr int kBannerSortOrder = 29000;
constexpr Vec2 kCardSize{1150, 760};
constexpr Vec2 kCloseSize{520, 170};

RunStatic<std::unique_ptr<AdScreen>> screen;

std::string_view Headline(AdCard card, int appOpensBefore) {
    switch (card) {
        // Only a card after the first of the run greets a returning player: the first may meet a new one.
        case AdCard::AppOpen: return appOpensBefore > 0 ? "Welcome back to Tiptoe!" : "Welcome to Tiptoe!";
        case AdCard::Interstitial: return "Tiptoe's toy box";
        case AdCard::Rewarded: return "Watch to earn your reward";
    }
    return "";
}

}  // namespace

AdScreen& AdScreen::ForRun() {
    if (!*screen) *screen = std::make_unique<AdScreen>();
    return **screen;
}

AdScreen::~AdScreen() = default;

// An unknown word leaves the earlier setting in place.
bool AdScreen::SetFill(std::string_view word) {
    if (word == "fill") {
        fill_ = AdFill::Fill;
    } else if (word == "nofill") {
        fill_ = AdFill::NoFill;
    } else if (word == "fail") {
        fill_ = AdFill::Fail;
    } else {
        return false;
    }
    return true;
}

std::string_view AdScreen::CardName(AdCard card) {
    switch (card) {
        case AdCard::AppOpen: return "appOpen";
        case AdCard::Interstitial: return "interstitial";
        case AdCard::Rewarded: return "rewarded";
    }
    return "";
}

bool AdScreen::Show(AdCard card, std::string placement, Watch watch) {
    if (showing_) return false;
    showing_ = card;
    // Show and Close both raise the number: a first card gets 1, closing it makes 2, the next card
    // gets 3. A step posted with 1 then no longer matches.
    const int number = ++cardNumber_;
    shownAt_ = Time::SinceLaunch();
    paid_ = false;
    watch_ = std::move(watch);
    Log::Info("Ad: showing the {} card for \"{}\"", CardName(card), placement);
    // The game stays suspended until Close resumes it, so a card that goes up has to come down
    // through Close.
    Engine::Suspend();
    OutsideCalls::Post({this, [this, number] {
                            if (number == cardNumber_) watch_.opened();
                        }});
    if (card == AdCard::Rewarded) {
        OutsideCalls::Post({this,
                            [this, number] {
                                if (number != cardNumber_ || !showing_) return;
                                // Set before Refresh, which picks the status line by it, and
                                // before the callback, so that Paid() already holds there.
                                paid_ = true;
                                Refresh();
                                watch_.rewarded();
                            }},
                           kRewardAfter);
    } else {
        OutsideCalls::Post({this,
                            [this, number] {
                                // Nothing else redraws the card as time passes: without this step
                                // the close button would stay hidden after the wait.
                                if (number == cardNumber_) Refresh();
                            }},
                           kClosableAfter);
    }
    // Read before the count goes up: the first app-open card sees 0 and the second sees 1.
    headline_ = Headline(card, appOpensShown_);
    if (card == AdCard::AppOpen) ++appOpensShown_;
    BuildCard();
    Refresh();
    return true;
}

bool AdScreen::CanClose() const {
    if (!showing_) return false;
    // A rewarded card may be closed at any time; closed before it has paid, it pays nothing.
    if (*showing_ == AdCard::Rewarded) return true;
    // The small tolerance absorbs rounding. If the step posted for 1 second measures 0.9999999999,
    // the card still counts as closable, and that step's Refresh shows the button.
    return Time::SinceLaunch() - shownAt_ >= kClosableAfter - 1e-9;
}

void AdScreen::Close() {
    if (!CanClose()) return;
    Log::Info("Ad: the {} card closed{}", CardName(*showing_),
              *showing_ == AdCard::Rewarded && !paid_ ? " before it paid" : "");
    // Cleared after the log line, which still reads it, and before Refresh, which hides the card
    // only when none is showing.
    showing_.reset();
    ++cardNumber_;
    Refresh();
    Engine::Resume();
    // The callback is copied out because watch_ is emptied next and may hold another card's
    // callbacks by the time this runs. It has no number check, so the closing is reported even if
    // a new card is already up.
    OutsideCalls::Post({this, [closed = watch_.closed] { closed(); }});
    watch_ = {};
}

void AdScreen::ShowBanner() {
    bannerShown_ = true;
    BuildBanner();
    banner_->SetActive(true);
}

void AdScreen::HideBanner() {
    bannerShown_ = false;
    // There is no strip to hide until ShowBanner has built one.
    if (banner_) banner_->SetActive(false);
}

void AdScreen::BuildCard() {
    if (card_) return;
    SceneObject& root = UiSystem::CreateCanvas("AdCard", kCardSortOrder);
    Scenes::KeepAcrossLoads(root);
    // The dimmed backdrop takes every touch meant for the game beneath.
    UiImage& backdrop = UiSystem::AddElement(root, "backdrop").Object().Add<UiImage>();
    backdrop.Rect()->Stretch();
    backdrop.color = Color{0.1f, 0.06f, 0.12f, 0.88f};

    UiImage& panel = UiKit::Panel(root, "card", kCardSize);
    SceneObject& card = panel.Object();
    UiImage& badge = UiKit::Panel(card, "badge", {150, 70});
    badge.color = UiKit::kYellow;
    badge.Rect()->Place({0, 1}, {40, -30}, {150, 70});
    UiKit::Text(badge.Object(), "label", "AD", 44, {150, 70}).Rect()->Stretch();
    // Refresh finds "headline", "status" and "close" by these names and uses the results
    // unchecked, so a rename must be made in both places. The texts start empty because Refresh
    // fills them.
    UiKit::Title(card, "headline", "", 72).Rect()->anchoredPosition = {0, 200};
    UiKit::Text(card, "notice", "An ad from Tiptoe. Nothing here leaves your device.", 36, {1000, 60})
        .Rect()
        ->anchoredPosition = {0, 90};
    UiKit::Text(card, "status", "", 44, {1000, 70}).Rect()->anchoredPosition = {0, -20};
    Button& close = UiKit::BigButton(card, "close", "Close", UiKit::kCoral, kCloseSize);
    close.SetHolderName("Ad.close");
    close.Get<RectTransform>()->anchoredPosition = {0, -230};
    close.onClick.Subscribe(this, [this] { Close(); });
    card_ = &root;
}

void AdScreen::BuildBanner() {
    if (banner_) return;
    SceneObject& root = UiSystem::CreateCanvas("AdBanner", kBannerSortOrder);
    Scenes::KeepAcrossLoads(root);
    UiImage& strip = UiSystem::AddElement(root, "strip").Object().Add<UiImage>();
    // Anchored from 0.3 to 0.7 of the width with no extra width in sizeDelta, the strip takes the
    // middle 40% of the bottom edge.
    strip.Rect()->anchorMin = {0.3f, 0};
    strip.Rect()->anchorMax = {0.7f, 0};
    strip.Rect()->pivot = {0.5f, 0};
    strip.Rect()->sizeDelta = {0, kBannerHeight};
    strip.color = UiKit::kCream;
    // It takes no touches, so that nothing it lies over is lost to a finger.
    strip.raycastTarget = false;
    Label& text = UiKit::Text(strip.Object(), "label", "AD - Tiptoe: new skins in the shop", 30, {800, 50});
    text.Rect()->Stretch(4);
    banner_ = &root;
}

void AdScreen::Refresh() {
    if (!card_) return;
    card_->SetActive(showing_.has_value());
    if (!showing_) return;
    SceneObject& card = *card_->Find("card");
    card.Find("headline")->Get<Label>()->text = headline_;
    std::string status;
    if (*showing_ == AdCard::Rewarded) {
        // The waiting text spells out kRewardAfter, so a change to that constant needs one here.
        status = paid_ ? "Reward earned! Close to collect." : "Your reward comes in 3 seconds.";
    } else {
        status = CanClose() ? "" : "You can close this in a moment.";
    }
    card.Find("status")->Get<Label>()->text = status;
    card.Find("close")->SetActive(CanClose());
}
