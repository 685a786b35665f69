#pragma once

#include <optional>
#include <string_view>

namespace Vorlen {

/// The stored answer of the consent step: true when the step completed, whatever the user chose in the form; false
/// when it failed; none before it has run.
class AdDataHandler {
public:
    static constexpr std::string_view kConsentKey = "gdpr_consent";

    static std::optional<bool> GDPRConsent();
    static void SetGDPRConsent(std::optional<bool> consent);
};

}  // namespace Vorlen
