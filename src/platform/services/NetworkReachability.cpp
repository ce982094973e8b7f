// Reachability from the routing tables: like a phone's "network reachable" flag, it says a
// network is attached, not that a server answers, and costs a file read instead of a timeout.
#include "platform/services/NetworkReachability.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {
constexpr auto kRefreshInterval = std::chrono::seconds(2);
constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT: "unreachable" routes

NetworkReachability::Mode g_mode = NetworkReachability::Mode::Detect;
bool g_cachedReachable = false;
std::chrono::steady_clock::time_point g_checkedAt;
bool g_checked = false;

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) return fields;
        const size_t end = std::min(line.find_first_of(" \t", pos), line.size());
        fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
}

unsigned long Hex(std::string_view text) { return std::strtoul(std::string(text).c_str(), nullptr, 16); }

bool IsZeroHex(std::string_view text) { return !text.empty() && text.find_first_not_of('0') == std::string_view::npos; }

bool UsableRoute(std::string_view interfaceName, std::string_view flags) {
    const unsigned long bits = Hex(flags);
    return interfaceName != "lo" && (bits & kRouteUp) && !(bits & kRouteReject);
}

// True when `isDefault` accepts the fields of some line (the IPv4 header line never matches).
template <typename Predicate>
bool AnyLine(std::string_view table, Predicate isDefault) {
    size_t start = 0;
    while (start < table.size()) {
        const size_t end = std::min(table.find('\n', start), table.size());
        if (isDefault(SplitFields(table.substr(start, end - start)))) return true;
        start = end + 1;
    }
    return false;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ...
bool IsIpv4Default(const std::vector<std::string_view>& f) {
    return f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000" && UsableRoute(f[0], f[3]);
}

// Destination PrefixLength Source SourcePrefixLength NextHop Metric RefCnt Use Flags Iface
bool IsIpv6Default(const std::vector<std::string_view>& f) {
    return f.size() >= 10 && f[0].size() == 32 && IsZeroHex(f[0]) && f[1] == "00" && UsableRoute(f[9], f[8]);
}

std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool DetectNow() { return NetworkReachability::HasDefaultRoute(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route")); }
}  // namespace

bool NetworkReachability::IsReachable() {
    if (g_mode != Mode::Detect) return g_mode == Mode::ForcedOnline;
    const auto now = std::chrono::steady_clock::now();
    if (!g_checked || now - g_checkedAt >= kRefreshInterval) {
        g_cachedReachable = DetectNow();
        g_checkedAt = now;
        g_checked = true;
    }
    return g_cachedReachable;
}

void NetworkReachability::SetMode(Mode mode) {
    g_mode = mode;
    g_checked = false;
}

bool NetworkReachability::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    return AnyLine(ipv4Routes, IsIpv4Default) || AnyLine(ipv6Routes, IsIpv6Default);
}

}  // namespace engine
