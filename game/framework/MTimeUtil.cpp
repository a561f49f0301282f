/*
 * Turns a number of seconds into countdown text by integer division, after raising a negative
 * count to 0. The formats with Chinese units go through SpanOf, which wraps hours at 24, while the
 * colon formats divide on their own and let their first part grow.
 */
#include "game/framework/MTimeUtil.h"

#include <algorithm>

namespace game {

namespace {

std::string Plain(int v) {
    return std::to_string(v);
}
// The value as it stands when `plain`, else with a "0" in front.
std::string Zero(int v, bool plain) {
    // Callers pass `plain` once the value has two digits, so 7 gives "07" and 12 stays "12".
    return plain ? Plain(v) : std::string("0").append(Plain(v));
}

struct Span {
    int hours, minutes, seconds;  // components of a time span: 0-23, 0-59, 0-59
};

Span SpanOf(int totalSeconds) {
    int s = std::max(0, totalSeconds);
    // 90000 seconds is 25 hours, so hours comes out as 1 and the whole day is dropped.
    return {(s / 3600) % 24, (s / 60) % 60, s % 60};
}

}  // namespace

std::string MTimeUtil::FormatTwoWithSecond(int totalSeconds) {
    Span t = SpanOf(totalSeconds);
    if (t.hours > 0) return Plain(t.hours) + "时" + Plain(t.minutes) + "分";
    return Plain(t.minutes) + "分" + Plain(t.seconds) + "秒";
}

std::string MTimeUtil::FormatHm(int totalSeconds) {
    Span t = SpanOf(totalSeconds);
    if (t.hours > 0) return Plain(t.hours) + "小时" + Plain(t.minutes) + "分钟";
    return Plain(t.minutes) + "分钟";
}

std::string MTimeUtil::FormatTwoTime(int totalSeconds) {
    int s = std::max(0, totalSeconds);
    int m = s / 60;
    int r = s - 60 * m;
    return Zero(m, s >= 600) + ":" + Zero(r, r > 9);
}

std::string MTimeUtil::FormatTime(int totalSeconds) {
    int s = std::max(0, totalSeconds);
    int h = s / 3600;
    int left = s - 3600 * h;
    int m = left / 60;
    int r = left - 60 * m;
    // 35999 is 9:59:59, the last count whose hours need a zero; `left` reaches 600 at ten minutes.
    return Zero(h, s > 35999) + ":" + Zero(m, left >= 600) + ":" + Zero(r, r > 9);
}

std::string MTimeUtil::FormatDayTime(int totalSeconds) const {
    int s = std::max(0, totalSeconds);
    int d = s / 86400;
    int h = s / 3600 - 24 * d;
    int left = s - 86400 * d - 3600 * h;
    int m = left / 60;
    int r = left - 60 * m;
    // 90061 seconds gives "01:01:01:01"; from 864000, ten days, the day part has two digits of its
    // own.
    return Zero(d, s > 863999) + ":" + Zero(h, h > 9) + ":" + Zero(m, left >= 600) + ":" + Zero(r, r > 9);
}

}  // namespace game
