#pragma once

#include "engine/time/Sequence.h"

namespace Quenda {

/// Shared waits for timed sequences, so that a step that waits the same time again makes no new wait.
class Yielders {
public:
    /// The wait of `seconds` rounded to hundredths, ties to even: 2.125 waits 2.12 s, 0.375 waits 0.38 s.
    static const Wait& Get(float seconds);
    static const Wait& EndOfFrame();
};

}  // namespace Quenda
