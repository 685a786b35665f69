#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"

namespace Vorlen {

/// The short loading overlay shown before an interstitial.
class IFakePreloaderAd {
public:
    virtual ~IFakePreloaderAd() = default;

    virtual Signal<>& Closed() = 0;
    virtual void Open() = 0;
    /// Opens, waits `seconds` of game time, runs `onDone`, then closes.
    virtual void OpenFor(float seconds, Callback<> onDone) = 0;
    virtual void Close() = 0;
};

}  // namespace Vorlen
