/*
 * Supplies the current time, from the system clock or from a fixed one that moves only when told
 * to, and converts between Unix time and calendar fields. Local fields come from shifting the
 * instant by the UTC offset and then converting it as if it were UTC. The fixed time and the
 * offset override share one mutex-guarded state; each access locks it briefly, so a reading of the
 * time and a reading of the offset are separate steps.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<int64_t> fixedMillis;
    std::optional<int> offsetMinutes;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Rounds down where C++ division rounds toward zero, so instants before 1970 still give fields in
// range: -1 ms is second -1 with 999 ms left over.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

DateTime FromUnixMillisUtc(int64_t millis) {
    int64_t seconds = FloorDiv(millis, 1000);
    int64_t days = FloorDiv(seconds, 86400);
    int64_t secOfDay = seconds - days * 86400;

    // civil_from_days (H. Hinnant)
    int64_t z = days + 719468;
    // Years are counted from 1 March in eras of 400 years (146097 days), which puts the leap day
    // last. Day 0 gives z = 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10: 1 January,
    // moved from 1969 to 1970 by the last step.
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) y++;

    DateTime dt{};
    dt.year = int(y);
    dt.month = int(m);
    dt.day = int(d);
    dt.hour = int(secOfDay / 3600);
    dt.minute = int(secOfDay / 60 % 60);
    dt.second = int(secOfDay % 60);
    dt.millisecond = int(FloorMod(millis, 1000));
    Clock::FillWeekAndYearDay(dt);
    return dt;
}

// The offset in force at that instant, daylight saving included; 0 if the conversion fails.
int SystemOffsetMinutes(int64_t unixSeconds) {
    time_t t = time_t(unixSeconds);
    tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return int(local.tm_gmtoff / 60);
}

std::optional<int> OffsetOverride() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.offsetMinutes;
}

}  // namespace

bool Clock::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Clock::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Months outside 1 to 12 carry into the year, so month 13 of 2023 is January 2024 and month 0 the
// December before. The day is simply added, so 32 January counts as 1 February.
int64_t Clock::DaysFromCivil(int year, int month, int day) {
    int64_t y = int64_t(year) + FloorDiv(month - 1, 12);
    int64_t m = FloorMod(month - 1, 12) + 1;
    y -= m <= 2;
    int64_t era = FloorDiv(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + (int64_t(day) - 1);
}

void Clock::FillWeekAndYearDay(DateTime& dt) {
    int64_t days = DaysFromCivil(dt.year, dt.month, dt.day);
    dt.dayOfWeek = int(FloorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    dt.dayOfYear = int(days - DaysFromCivil(dt.year, 1, 1) + 1);
}

int64_t Clock::UnixMillis() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.fixedMillis) return *s.fixedMillis;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::UnixSeconds() {
    return FloorDiv(UnixMillis(), 1000);
}

int Clock::UtcOffsetMinutes(int64_t unixSeconds) {
    if (auto offset = OffsetOverride()) return *offset;
    return SystemOffsetMinutes(unixSeconds);
}

DateTime Clock::UtcNow() {
    return FromUnixMillisUtc(UnixMillis());
}

DateTime Clock::LocalNow() {
    int64_t millis = UnixMillis();
    return FromUnixMillisUtc(millis + int64_t(UtcOffsetMinutes(FloorDiv(millis, 1000))) * 60000);
}

DateTime Clock::ToUtc(int64_t unixSeconds) {
    return FromUnixMillisUtc(unixSeconds * 1000);
}

DateTime Clock::ToLocal(int64_t unixSeconds) {
    return FromUnixMillisUtc((unixSeconds + int64_t(UtcOffsetMinutes(unixSeconds)) * 60) * 1000);
}

// Milliseconds are dropped, as the result is in whole seconds.
int64_t Clock::FromUtc(const DateTime& dt) {
    return DaysFromCivil(dt.year, dt.month, dt.day) * 86400 + int64_t(dt.hour) * 3600 +
           int64_t(dt.minute) * 60 + dt.second;
}

int64_t Clock::FromLocal(const DateTime& dt) {
    int64_t asUtc = FromUtc(dt);
    if (auto offset = OffsetOverride()) return asUtc - int64_t(*offset) * 60;
    // Find the instant whose local time reads dt: start from the offset near it, correct once for a
    // zone change in between.
    int64_t guess = asUtc - int64_t(SystemOffsetMinutes(asUtc)) * 60;
    // With a change from +1 to +2 hours at 01:00 UTC, local 01:30 first takes +2 and guesses 23:30
    // UTC; the offset there is +1, which gives the right 00:30. A skipped 02:30 ends as 01:30 UTC,
    // which reads 03:30.
    int64_t second = asUtc - int64_t(SystemOffsetMinutes(guess)) * 60;
    return second;
}

void Clock::SetFixed(int64_t unixMillis) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.fixedMillis = unixMillis;
}

// Does nothing while the system clock is in use.
void Clock::Advance(int64_t millis) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.fixedMillis) *s.fixedMillis += millis;
}

void Clock::UseSystem() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.fixedMillis.reset();
}

bool Clock::IsFixed() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.fixedMillis.has_value();
}

// An empty value returns to the system's time zone.
void Clock::SetUtcOffsetMinutes(std::optional<int> minutes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.offsetMinutes = minutes;
}

}  // namespace engine
