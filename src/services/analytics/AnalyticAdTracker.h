#pragma once

#include <string_view>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "services/ads/AdType.h"

namespace Vorlen {

/// Counts the closes of one kind of ad and logs the milestone once when the count reaches the remote threshold.
class AnalyticAdTracker : public Component {
public:
    /// The ad front end's close event, wired by the boot scene.
    Signal<AdType>* adClosed = nullptr;

    void OnStarted() override;

protected:
    struct Rule {
        AdType kind;
        std::string_view remoteKey;
        int defaultThreshold;
        int (*count)();
        void (*setCount)(int);
        void (*log)(int threshold);
    };

    explicit AnalyticAdTracker(const Rule& rule) : rule_(rule) {}

private:
    static constexpr int kDone = -1;

    void OnAdClosed(AdType type);
    void Process(int count);

    Rule rule_;
};

/// The n-th rewarded video closed: "rv_reach_{n}_show".
class AnalyticRewardTracker : public AnalyticAdTracker {
public:
    AnalyticRewardTracker();
};

/// The n-th interstitial closed, refused and capped ones included: "inter_reach_{n}_show".
class AnalyticInterstitialTracker : public AnalyticAdTracker {
public:
    AnalyticInterstitialTracker();
};

}  // namespace Vorlen
