/*
 * Tells how the device reaches the network. Unless the setting asks for the device's real state,
 * the answer is the local network, with nothing read. Otherwise the kernel's routing tables are
 * read as text, the first usable default route is picked, IPv4 before IPv6, and the name of its
 * interface decides between carrier and local network.
 */
#include "platform/reachability/LocalReachability.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/storage/Settings.h"

namespace {

constexpr unsigned kRouteUp = 0x1;

// A file that cannot be opened gives an empty text, which holds no routes and so counts as no way
// out.
std::string ReadAll(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsModem(std::string_view interface) {
    // Prefixes, because the system numbers its interfaces: "wwan0" and "rmnet_data0" both match.
    for (const std::string_view prefix : {"wwan", "rmnet", "ppp", "ccmni"}) {
        if (interface.starts_with(prefix)) return true;
    }
    return false;
}

/// The interface of the first default route that is up, or none.
std::optional<std::string> DefaultRouteIPv4(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags;
        // Only the first four columns matter; a blank or short line is skipped.
        if (!(fields >> interface >> destination >> gateway >> flags)) continue;
        // The flags are in hex: "0003" has the lowest bit set and is up, "0002" is not.
        const unsigned bits = static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16));
        if (destination == "00000000" && (bits & kRouteUp) && interface != "lo") return interface;
    }
    return std::nullopt;
}

std::optional<std::string> DefaultRouteIPv6(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    // Unlike the IPv4 table, this one has no heading, so its first line is already a route.
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, uses, references, flags, interface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> uses >> references >>
              flags >> interface)) {
            continue;
        }
        const unsigned bits = static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16));
        // The prefix length must be zero too: an all-zero destination with length 80 (hex for 128)
        // is a single address, not the default route.
        if (destination == std::string(32, '0') && prefix == "00" && (bits & kRouteUp) && interface != "lo") {
            return interface;
        }
    }
    return std::nullopt;
}

}  // namespace

Reachability LocalReachability::InternetReachability() {
    if (!EngineSettings::Network.Is("device")) return Reachability::ReachableViaLocalAreaNetwork;
    return FromRouteTables(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"));
}

Reachability LocalReachability::FromRouteTables(std::string_view ipv4, std::string_view ipv6) {
    std::optional<std::string> interface = DefaultRouteIPv4(ipv4);
    if (!interface) interface = DefaultRouteIPv6(ipv6);
    if (!interface) return Reachability::NotReachable;
    return IsModem(*interface) ? Reachability::ReachableViaCarrierDataNetwork
                               : Reachability::ReachableViaLocalAreaNetwork;
}
