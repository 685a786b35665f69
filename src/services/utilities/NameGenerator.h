#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Vorlen {

/// The bots' nicknames, as the SDK carries them.
class NameGenerator {
public:
    static constexpr int kNameCount = 102;

    /// One or two words each.
    static const std::array<std::string_view, kNameCount> Names;

    /// The first word of an entry drawn at random.
    static std::string GetName();
};

}  // namespace Vorlen
