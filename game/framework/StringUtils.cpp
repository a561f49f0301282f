#include "game/framework/StringUtils.h"

#include "engine/text/Format.h"

namespace game {

std::string StringUtils::CashMoneyToYuan(int fenCash) {
    return engine::Format::Fixed(fenCash / 100.0, 2);
}

std::string StringUtils::CashMoneyNoneZero(int cash) {
    return ToNoneZero(static_cast<float>(cash) / 100.0f, "F2");
}

std::string StringUtils::ToNoneZero(float decimalValue, std::string_view format) {
    std::string text = engine::Format::FormatArg(engine::Format::ToArg(decimalValue), format);
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace game
