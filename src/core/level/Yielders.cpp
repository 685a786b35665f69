#include "core/level/Yielders.h"

#include <cmath>
#include <map>

#include "engine/base/RunStatic.h"

namespace Quenda {
namespace {

/// By hundredths of a second.
RunStatic<std::map<long long, Wait>> waits;

}  // namespace

const Wait& Yielders::Get(float seconds) {
    // llrint rounds halves to even under the default rounding mode.
    const long long hundredths = std::llrint(static_cast<double>(seconds) * 100);
    const auto [found, added] = waits->try_emplace(hundredths);
    if (added) found->second = Seconds(static_cast<float>(static_cast<double>(hundredths) / 100));
    return found->second;
}

const Wait& Yielders::EndOfFrame() {
    static constexpr Wait kNextFrame = NextFrame();
    return kNextFrame;
}

}  // namespace Quenda
