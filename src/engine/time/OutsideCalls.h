#pragma once

#include "engine/base/Callback.h"

/// How outside services answer: early in a later frame, by real time, and also while the game is suspended.
namespace OutsideCalls {

/// Main thread only. Calls that are due on the same frame run in the order they were posted.
void Post(Callback<> call, double afterSeconds = 0);

/// For the frame loop.
void Step();

}  // namespace OutsideCalls
