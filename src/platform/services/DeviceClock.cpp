// Local time from the C library, unless pinned.
#include "platform/services/DeviceClock.h"

#include <charconv>
#include <ctime>
#include <optional>

namespace engine {
namespace {
// Supplies the local day and time, either from the system clock or from a pinned value shared by
// the whole process. SetOverride makes Now return that value until ClearOverride. Parse turns text
// into such a value but does not pin it.
std::optional<DeviceClock::Time> g_override;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits at `pos`.
bool ReadNumber(std::string_view text, size_t pos, size_t digits, int& value) {
    if (pos + digits > text.size()) return false;
    const char* first = text.data() + pos;
    const char* last = first + digits;
    // from_chars would accept a minus sign, so "-5" has to be turned away here.
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') return false;
    }
    return std::from_chars(first, last, value).ec == std::errc();
}
}  // namespace

DeviceClock::Time DeviceClock::Now() {
    if (g_override) return *g_override;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_yday counts from 0, while dayOfYear starts at 1.
    return Time{local.tm_mday, local.tm_yday + 1, local.tm_hour, local.tm_min};
}

void DeviceClock::SetOverride(const Time& time) { g_override = time; }

void DeviceClock::ClearOverride() { g_override.reset(); }

bool DeviceClock::Parse(std::string_view text, Time& time) {
    int year, month, day, hour, minute;
    const bool shaped = text.size() == 16 && text[4] == '-' && text[7] == '-' && (text[10] == 'T' || text[10] == ' ') &&
                        text[13] == ':';
    if (!shaped || !ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute)) {
        return false;
    }
    // The month is tested first because DaysInMonth relies on it. Hour and minute need no lower
    // bound, being read from digits alone.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59) return false;
    // For 2024-03-01 this is 1 + 31 + 29 = 61.
    int dayOfYear = day;
    for (int m = 1; m < month; ++m) dayOfYear += DaysInMonth(year, m);
    time = Time{day, dayOfYear, hour, minute};
    return true;
}

}  // namespace engine
