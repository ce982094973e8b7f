// The device's local calendar day and time of day; tests and a command-line flag can pin it.
#pragma once
#include <string_view>

namespace engine {

class DeviceClock {
public:
    struct Time {
        int dayOfMonth = 1;  // 1..31
        int dayOfYear = 1;   // 1..366
        int hour = 0;        // 0..23
        int minute = 0;      // 0..59
        bool operator==(const Time&) const = default;
    };

    // Local time now, or the override while one is set.
    static Time Now();
    static void SetOverride(const Time& time);
    static void ClearOverride();
    // Reads "YYYY-MM-DDTHH:MM" (a space may replace the T). False for anything else or an
    // impossible date, leaving `time` untouched.
    static bool Parse(std::string_view text, Time& time);
};

}  // namespace engine
