// Network reachability: reading the route tables and the forced modes.
#include "platform/services/NetworkReachability.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using engine::NetworkReachability;

namespace {
// Checks the decision whether the machine has a usable default route, and the modes that bypass
// it. HasDefaultRoute works on the text of the IPv4 and IPv6 route tables, so sample lines in the
// layout Linux gives under /proc/net are joined into small tables here. IsReachable is tested
// separately through SetMode, whose setting is shared by the whole process.
constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
constexpr const char* kIpv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
constexpr const char* kIpv4Subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// Differs from kIpv4Default only in Flags, 0002 against 0003: the lowest bit, which marks a route
// as up, is clear. A zero destination alone is therefore not enough.
constexpr const char* kIpv4DefaultDown = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
constexpr const char* kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
// Has the same all-zero destination and prefix length as kIpv6Default, so a parser that looked at
// those alone would wrongly report a connection.
constexpr const char* kIpv6Unreachable =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
constexpr const char* kIpv6Local =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n";

TEST(NetworkReachability, FindsAUsableDefaultRoute) {
    const std::string header = kIpv4Header;
    struct Case {
        const char* name;
        std::string ipv4;
        std::string ipv6;
        bool reachable;
    };
    // The last row cuts the final newline off the default route, which must still be read as a
    // complete line.
    const Case cases[] = {
        {"ipv4 default", header + kIpv4Default + kIpv4Subnet, kIpv6Local, true},
        {"ipv6 default only", header + kIpv4Subnet, std::string(kIpv6Local) + kIpv6Default, true},
        {"local routes only", header + kIpv4Subnet, kIpv6Local, false},
        {"default route not up", header + kIpv4DefaultDown, "", false},
        {"ipv6 unreachable default on loopback", header, kIpv6Unreachable, false},
        {"no tables (no /proc)", "", "", false},
        {"no trailing newline", header + std::string(kIpv4Default, std::strlen(kIpv4Default) - 1), "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(NetworkReachability::HasDefaultRoute(c.ipv4, c.ipv6), c.reachable) << c.name;
}

TEST(NetworkReachability, ForcedModesOverrideDetection) {
    NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOffline);
    EXPECT_FALSE(NetworkReachability::IsReachable());
    NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOnline);
    EXPECT_TRUE(NetworkReachability::IsReachable());
    // Going back to Detect also keeps the forced mode from leaking into later tests in the same
    // process.
    NetworkReachability::SetMode(NetworkReachability::Mode::Detect);
    // The answer depends on the machine running the test, so only agreement between two calls can
    // be checked.
    const bool detected = NetworkReachability::IsReachable();
    EXPECT_EQ(NetworkReachability::IsReachable(), detected);  // cached, and it returns at all
}

}  // namespace
