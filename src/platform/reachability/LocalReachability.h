#pragma once

#include <string_view>

#include "platform/reachability/ReachabilityService.h"

/// The local services need no network, so the device counts as on its local network, unless the setting
/// `"network": "device"` asks the system's routing tables whether there is a route out.
class LocalReachability final : public ReachabilityService {
public:
    Reachability InternetReachability() override;

    /// From the text of the IPv4 and IPv6 routing tables (/proc/net/route, /proc/net/ipv6_route): reachable when
    /// a default route is up on an interface other than loopback; by carrier when that is a mobile modem's.
    static Reachability FromRouteTables(std::string_view ipv4, std::string_view ipv6);
};
