#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct DateTime {
    int year, month, day, hour, minute, second, millisecond;
    int dayOfWeek;  // 0 = Sunday
    int dayOfYear;  // 1..366
};

// Wall clock: the system clock by default; fixed and moved on in tests. Thread-safe.
class Clock {
public:
    static int64_t UnixMillis();  // UTC
    static int64_t UnixSeconds();
    static DateTime LocalNow();
    static DateTime UtcNow();
    static DateTime ToLocal(int64_t unixSeconds);
    static DateTime ToUtc(int64_t unixSeconds);
    // To unix seconds; fields outside their range carry over (day 32 is the next month's first).
    // dayOfWeek, dayOfYear and millisecond are ignored.
    static int64_t FromLocal(const DateTime& local);
    static int64_t FromUtc(const DateTime& utc);

    static void SetFixed(int64_t unixMillis);
    static void Advance(int64_t millis);  // moves a fixed clock on; no effect on the system clock
    static void UseSystem();
    static bool IsFixed();
    // Overrides the local zone (tests); nullopt = the system zone.
    static void SetUtcOffsetMinutes(std::optional<int> minutes);
    static int UtcOffsetMinutes(int64_t unixSeconds);  // of the local zone at that instant

    // Calendar helpers (proleptic Gregorian).
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static int64_t DaysFromCivil(int year, int month, int day);  // days since 1970-01-01
    // Fills dayOfWeek and dayOfYear from year, month and day.
    static void FillWeekAndYearDay(DateTime& dt);
};

}  // namespace engine
