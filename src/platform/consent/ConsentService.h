#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.h"

/// The user's consent to ads: bring the consent information up to date, then show the form when one is needed.
/// Both answer on a later frame with an error, or none. Main thread only.
class ConsentService {
public:
    using Done = Callback<std::optional<std::string>>;

    virtual ~ConsentService() = default;

    virtual void RequestConsentInfoUpdate(Done done) = 0;
    /// Answers once the user has dismissed the form, or at once when none is needed.
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
    /// Whether ad requests may be made now.
    virtual bool CanRequestAds() const = 0;

    /// The run's service, the local one unless another was given.
    static ConsentService& Default();
    static void Use(std::unique_ptr<ConsentService> service);
};
