// Device clock: the override for tests and the command line, and reading a date for it.
#include "platform/services/DeviceClock.h"

#include <gtest/gtest.h>

using engine::DeviceClock;

namespace {

// Covers the two ways a time enters the clock: an override, which Now returns until it is cleared,
// and text, which Parse turns into the same Time struct. The override is static state shared by
// the whole process, so it has to be cleared before the real clock can be read.
TEST(DeviceClock, OverrideIsReturnedUntilCleared) {
    const DeviceClock::Time pinned{31, 366, 23, 59};
    DeviceClock::SetOverride(pinned);
    EXPECT_EQ(DeviceClock::Now(), pinned);
    DeviceClock::ClearOverride();
    // The real time can't be predicted, so only its ranges are checked; 366 allows for leap years.
    const DeviceClock::Time now = DeviceClock::Now();
    EXPECT_GE(now.dayOfMonth, 1);
    EXPECT_LE(now.dayOfMonth, 31);
    EXPECT_GE(now.dayOfYear, 1);
    EXPECT_LE(now.dayOfYear, 366);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.minute, 59);
}

TEST(DeviceClock, ParsesDatesIntoDayOfYear) {
    struct Case {
        const char* text;
        DeviceClock::Time expected;
    };
    // Expected values are day of month, day of year, hour and minute. For 1 March 2024 the day of
    // year is 31 + 29 + 1 = 61, and in 2023 it is 31 + 28 + 1 = 60.
    const Case cases[] = {
        {"2024-01-01T00:00", {1, 1, 0, 0}},
        {"2024-03-01T08:05", {1, 61, 8, 5}},   // leap year
        {"2023-03-01 12:30", {1, 60, 12, 30}},
        {"2024-12-31T23:59", {31, 366, 23, 59}},
        {"2023-12-31T23:59", {31, 365, 23, 59}},
        {"2000-02-29T10:00", {29, 60, 10, 0}},  // divisible by 400: leap
    };
    for (const Case& c : cases) {
        DeviceClock::Time parsed;
        ASSERT_TRUE(DeviceClock::Parse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
}

TEST(DeviceClock, RejectsMalformedOrImpossibleDates) {
    const char* bad[] = {"", "garbage", "2023-02-29T10:00", "1900-02-29T10:00", "2024-13-01T00:00",
                         "2024-00-10T00:00", "2024-04-31T00:00", "2024-01-01T24:00", "2024-01-01T00:60",
                         "2024-1-01T00:00", "2024-01-01T00:00Z", "2024-01-01X00:00", "+024-01-01T00:00"};
    // Values no row could leave by accident, so a Parse that fills some fields before failing is
    // noticed: on failure the output must stay as it was.
    const DeviceClock::Time untouched{9, 9, 9, 9};
    for (const char* text : bad) {
        DeviceClock::Time parsed = untouched;
        EXPECT_FALSE(DeviceClock::Parse(text, parsed)) << text;
        EXPECT_EQ(parsed, untouched) << text;
    }
}

}  // namespace
