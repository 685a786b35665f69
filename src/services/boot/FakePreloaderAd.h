#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "services/ads/IFakePreloaderAd.h"

namespace Vorlen {

/// The "loading ad" overlay that the ad front end puts up for a moment before an interstitial. Kept for the whole
/// run; it registers itself with the connector when made.
class FakePreloaderAd : public Component, public IFakePreloaderAd {
public:
    /// The overlay starts hidden.
    bool initialClose = true;
    /// Not used by any step.
    bool closeOnDone = true;

    void OnCreated() override;

    Signal<>& Closed() override { return closed_; }
    void Open() override;
    void OpenFor(float seconds, Callback<> onDone) override;
    void Close() override;

private:
    Sequence WaitThenClose(float seconds, Callback<> onDone);

    Signal<> closed_;
};

}  // namespace Vorlen
