#pragma once

#include "engine/base/Callback.h"

/// How a local service that has work on another thread gets its answers back to the main thread. Calls posted on
/// the main thread go straight to `OutsideCalls`; those posted elsewhere wait here until the main thread pumps.
namespace MainThreadInbox {

bool OnMainThread();

/// From any thread. `afterSeconds` counts from the pump for calls posted on another thread.
void Post(Callback<> call, double afterSeconds = 0);

/// Main thread only: hands what other threads posted to `OutsideCalls`, in the order it was posted.
void Pump();

/// Main thread only: forgets what was never pumped, at the end of a run.
void Drop();

}  // namespace MainThreadInbox
