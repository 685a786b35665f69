#include "core/level/Yielders.h"

#include <cmath>
#include <map>

#include "engine/base/RunStatic.h"

namespace Quenda {
namespace {

/// By hundredths of a second.
RunStatic<std::map<long long, Wait>> _timeInterval;

constexpr Wait endOfFrame = NextFrame();

}  // namespace

const Wait& Yielders::Get(float seconds) {
    // llrint rounds halves to even under the default rounding mode.
    const long long hundredths = std::llrint(static_cast<double>(seconds) * 100);
    const auto [found, added] = _timeInterval->try_emplace(hundredths);
    if (added) found->second = Seconds(static_cast<float>(static_cast<double>(hundredths) / 100));
    return found->second;
}

const Wait& Yielders::EndOfFrame() {
    return endOfFrame;
}

}  // namespace Quenda
