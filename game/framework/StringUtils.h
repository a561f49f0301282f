#pragma once

#include <string>
#include <string_view>

namespace game {

// Yuan texts of cash amounts in fen.
class StringUtils {
public:
    // Exactly two decimals: 1234 -> "12.34", 5 -> "0.05".
    static std::string CashMoneyToYuan(int fenCash);
    // Without trailing zeros: 1230 -> "12.3", 1200 -> "12".
    static std::string CashMoneyNoneZero(int cash);
    // The value written with a number format ("F2", "0.00", ...), then, when it has a ".", without its
    // trailing "0"s and then its trailing ".".
    static std::string ToNoneZero(float decimalValue, std::string_view format);
};

}  // namespace game
