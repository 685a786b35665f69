/*
 * Holds back a milestone check until remote data is there, through a subscription that removes
 * itself.
 */
#include "services/analytics/AnalyticMilestone.h"

#include <memory>

#include "services/remoteconfig/RemoteConfig.h"

namespace Vorlen::AnalyticMilestone {

void WhenDataAvailable(Owner owner, std::function<void()> process) {
    RemoteConfig& remote = RemoteConfig::Instance();
    if (remote.IsDataAvailable()) {
        process();
        return;
    }
    // The handler needs its own subscription, which exists only once Subscribe returns; the shared
    // holder is filled in afterwards.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = remote.DataAvailabled.Subscribe(owner, [subscription, process = std::move(process)] {
        RemoteConfig::Instance().DataAvailabled.Unsubscribe(*subscription);
        process();
    });
}

}  // namespace Vorlen::AnalyticMilestone
