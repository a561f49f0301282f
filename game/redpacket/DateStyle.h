#pragma once

namespace game {

// How a countdown shows what remains: nothing, done, minutes and seconds, hours too, or days.
enum class DateStyle { None = 0, Finish = 1, Msecond = 2, HMsecond = 3, Day = 4 };

}  // namespace game
