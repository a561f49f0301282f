#pragma once

#include <string>

namespace game {

// Countdown texts from a count of seconds. A negative count reads as 0.
class MTimeUtil {
public:
    // "{h}时{m}分" while the hours part (0 to 23) is above 0, else "{m}分{s}秒"; no leading zeros, days
    // not shown.
    static std::string FormatTwoWithSecond(int totalSeconds);
    // "{h}小时{m}分钟" while the hours part is above 0, else "{m}分钟".
    static std::string FormatHm(int totalSeconds);
    // "mm:ss" over all minutes ("100:00" for 6000).
    static std::string FormatTwoTime(int totalSeconds);
    // "hh:mm:ss" over all hours.
    static std::string FormatTime(int totalSeconds);
    // "dd:hh:mm:ss".
    std::string FormatDayTime(int totalSeconds) const;
};

}  // namespace game
