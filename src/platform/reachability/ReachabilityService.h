#pragma once

#include <memory>

/// How the device reaches the network.
enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Whether the device has a way out to the network. Main thread only.
class ReachabilityService {
public:
    virtual ~ReachabilityService() = default;

    virtual Reachability InternetReachability() = 0;

    /// The run's service, the local one unless another was given.
    static ReachabilityService& Default();
    static void Use(std::unique_ptr<ReachabilityService> service);
};
