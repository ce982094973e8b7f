// Whether the device has a network to reach: a default route exists. Never waits on the network.
#pragma once
#include <string_view>

namespace engine {

class NetworkReachability {
public:
    enum class Mode {
        Detect,         // look at the kernel's routes (refreshed every couple of seconds)
        ForcedOffline,  // --offline, tests
        ForcedOnline,   // tests that need the online branch on a machine without a network
    };

    static bool IsReachable();
    static void SetMode(Mode mode);

    // True when either table (the text of /proc/net/route and /proc/net/ipv6_route) holds a
    // usable default route on an interface other than loopback.
    static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);
};

}  // namespace engine
