/*
 * Asks the user about the ads' use of data and remembers the answer in the key-value store.
 * RequestConsentInfoUpdate must have answered before LoadAndShowConsentFormIfRequired shows
 * anything. The form then waits for Accept or Decline, which both lead to Answered: it stores the
 * choice, hides the form and posts the waiting callback.
 */
#include "platform/consent/LocalConsent.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/OutsideCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"

namespace {

// Above the game's screens and below an ad card.
constexpr int kFormSortOrder = 29500;
// Differs from both stored answers, 0 and 1, so a missing answer is not taken for a decline.
constexpr int kNoAnswer = -1;

}  // namespace

void LocalConsent::RequestConsentInfoUpdate(Done done) {
    OutsideCalls::Post({this, [this, done] {
                            // Set only when the posted call runs, so asking for the form straight
                            // after the request, without waiting for its answer, still gets the
                            // error.
                            updated_ = true;
                            done(std::nullopt);
                        }});
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Done done) {
    if (!updated_) {
        OutsideCalls::Post({this, [done] { done("The consent information was not brought up to date first"); }});
        return;
    }
    // While the form is up, a second caller is answered without an error and without waiting for
    // the user; the first caller's callback stays in done_.
    if (Answer() || pending_) {
        OutsideCalls::Post({this, [done] { done(std::nullopt); }});
        return;
    }
    pending_ = true;
    done_ = std::move(done);
    Log::Info("Consent: asking the user about the ads' use of data");
    BuildForm();
    form_->SetActive(true);
}

bool LocalConsent::CanRequestAds() const {
    // Asks whether there is an answer, not which one: a stored 0, a decline, also gives true once
    // the update has run.
    return updated_ && Answer().has_value();
}

std::optional<bool> LocalConsent::Answer() {
    const int answer = KeyValueStore::Current().GetInt(kAnswerKey, kNoAnswer);
    if (answer == kNoAnswer) return std::nullopt;
    return answer != 0;
}

void LocalConsent::Answered(bool accepted) {
    // Accept and Decline are public, so they can come with no question open; going on would
    // overwrite the stored answer and post an empty callback.
    if (!pending_) return;
    pending_ = false;
    KeyValueStore::Current().SetInt(kAnswerKey, accepted ? 1 : 0);
    Log::Info("Consent: the user {} the ads' use of data", accepted ? "accepted" : "declined");
    if (form_) form_->SetActive(false);
    OutsideCalls::Post({this, [done = std::exchange(done_, nullptr)] { done(std::nullopt); }});
}

void LocalConsent::BuildForm() {
    if (form_) return;
    SceneObject& root = UiSystem::CreateCanvas("ConsentForm", kFormSortOrder);
    // The question may still be open when the scene changes, and done_ is answered only through
    // this form's buttons or a direct Accept or Decline.
    Scenes::KeepAcrossLoads(root);
    UiImage& backdrop = UiSystem::AddElement(root, "backdrop").Object().Add<UiImage>();
    backdrop.Rect()->Stretch();
    backdrop.color = Color{0.1f, 0.06f, 0.12f, 0.8f};

    SceneObject& card = UiKit::Panel(root, "card", {1200, 720}).Object();
    UiKit::Title(card, "title", "Your privacy", 80).Rect()->anchoredPosition = {0, 240};
    UiKit::Text(card, "text",
                "Tiptoe shows ads to stay free. May the ads use data about this device to pick what they show?<br>"
                "You can play either way.",
                40, {1050, 260})
        .Rect()
        ->anchoredPosition = {0, 40};
    Button& accept = UiKit::BigButton(card, "accept", "Accept", UiKit::kMint, {440, 160});
    accept.SetHolderName("Consent.accept");
    accept.Get<RectTransform>()->anchoredPosition = {250, -220};
    accept.onClick.Subscribe(this, [this] { Accept(); });
    Button& decline = UiKit::BigButton(card, "decline", "Decline", UiKit::kHoney, {440, 160});
    decline.SetHolderName("Consent.decline");
    decline.Get<RectTransform>()->anchoredPosition = {-250, -220};
    decline.onClick.Subscribe(this, [this] { Decline(); });
    form_ = &root;
}
