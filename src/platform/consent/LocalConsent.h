#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Ref.h"
#include "platform/consent/ConsentService.h"

class SceneObject;

/// A consent form with accept and decline ("Consent.accept", "Consent.decline"), shown until it has been answered
/// once; the answer is kept in the store under `kAnswerKey` (1 accepted, 0 declined).
class LocalConsent final : public ConsentService, public Tracked {
public:
    static constexpr std::string_view kAnswerKey = "local_consent_answer";

    void RequestConsentInfoUpdate(Done done) override;
    void LoadAndShowConsentFormIfRequired(Done done) override;
    bool CanRequestAds() const override;

    /// The stored answer, none before the form was answered.
    static std::optional<bool> Answer();
    bool IsFormUp() const { return form_ && pending_; }
    /// What the form's buttons do.
    void Accept() { Answered(true); }
    void Decline() { Answered(false); }

private:
    void Answered(bool accepted);
    void BuildForm();

    bool updated_ = false;
    bool pending_ = false;
    Done done_;
    Ref<SceneObject> form_;
};
