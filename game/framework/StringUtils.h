#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Yuan texts of cash amounts in fen or in decimal text, written digit by digit: no amount goes through
// binary floating point on its way to the screen.
class StringUtils {
public:
    // Exactly two decimals: 1234 -> "12.34", 5 -> "0.05", -5 -> "-0.05".
    static std::string CashMoneyToYuan(int fenCash);
    // Without trailing zeros: 1230 -> "12.3", 1200 -> "12".
    static std::string CashMoneyNoneZero(int cash);
    // A decimal text ("0.15", "12", "-2.5", "1e-05") with exactly `decimals` decimals, halves rounded away
    // from zero: ("0.15", 1) -> "0.2", ("0.149", 1) -> "0.1", ("3", 2) -> "3.00". None for any other text.
    static std::optional<std::string> DecimalText(std::string_view text, int decimals);
    // The value written with a number format ("F2", "0.00", ...), then, when it has a ".", without its
    // trailing "0"s and then its trailing ".".
    static std::string ToNoneZero(float decimalValue, std::string_view format);
};

}  // namespace game
