/*
 * Formats amounts by moving characters instead of dividing. The cash methods turn fen into a digit
 * string and let PlacePoint set the point two places from the right; DecimalText reads sign,
 * digits, point and exponent, pads or rounds the digits to the wanted places and ends in
 * PlacePoint too. ToNoneZero differs: it starts from a float and trims what the engine's formatter
 * wrote.
 */
#include "game/framework/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/text/Format.h"

namespace game {

namespace {

// The cast is needed because std::isdigit is undefined for negative values, which bytes of UTF-8
// text can be.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The digits of a whole number with `decimals` of them after the point: ("15", 1) -> "1.5",
// ("5", 2) -> "0.05".
std::string PlacePoint(const std::string& digits, int decimals, bool negative) {
    const size_t places = static_cast<size_t>(decimals);
    // For all zeros the search gives npos, which min turns into the length: "000" with 2 places
    // becomes "", is padded to "000" and ends as "0.00".
    std::string whole = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (whole.size() < places + 1) whole = std::string(places + 1 - whole.size(), '0') + whole;
    const size_t point = whole.size() - places;
    std::string text = places > 0 ? whole.substr(0, point) + "." + whole.substr(point) : whole;
    // A value that rounds to zero loses its sign, so "-0.00" is not written.
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + text : text;
}

}  // namespace

std::string StringUtils::CashMoneyToYuan(int fenCash) {
    // Widened first, because negating the smallest int would overflow.
    const long long fen = fenCash;
    return PlacePoint(std::to_string(fen < 0 ? -fen : fen), 2, fen < 0);
}

std::string StringUtils::CashMoneyNoneZero(int cash) {
    // 1200 goes "12.00", "12.", "12": the point stops the loop before it reaches zeros of the
    // whole part.
    std::string text = CashMoneyToYuan(cash);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::optional<std::string> StringUtils::DecimalText(std::string_view text, int decimals) {
    decimals = std::max(0, decimals);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string digits;
    int fraction = 0;  // digits after the point
    bool point = false;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            digits += text[i];
            fraction += point ? 1 : 0;
        }
    }
    if (digits.empty()) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        auto parsed = engine::Format::ParseInt(text.substr(i + 1));
        // The limit bounds the run of zeros appended below.
        if (!parsed || *parsed > 1000 || *parsed < -1000) return std::nullopt;
        exponent = static_cast<int>(*parsed);
        i = text.size();
    }
    if (i != text.size()) return std::nullopt;

    // The value is digits × 10^(exponent − fraction); keep `decimals` places of it.
    const int shift = exponent - fraction + decimals;
    if (shift >= 0)
        return PlacePoint(digits + std::string(static_cast<size_t>(shift), '0'), decimals, negative);
    // ("0.15", 1) has digits "015" and shift -1, so one digit is dropped; it is a 5, so the kept
    // "001" becomes "002" and is written "0.2".
    const size_t drop = static_cast<size_t>(-shift);
    // With more places to drop than digits, the value is under a tenth of the last kept place and
    // rounds to zero.
    if (drop > digits.size()) return PlacePoint("0", decimals, negative);
    const bool up = drop > 0 && digits[digits.size() - drop] >= '5';
    std::string kept = "0";  // room for a carry
    kept.append(digits, 0, digits.size() - drop);
    // The carry runs left over nines: ("9.99", 1) keeps "099", which becomes "100" and then
    // "10.0".
    if (up) {
        size_t k = kept.size();
        while (k-- > 0) {
            if (kept[k] != '9') {
                ++kept[k];
                break;
            }
            kept[k] = '0';
        }
    }
    return PlacePoint(kept, decimals, negative);
}

std::string StringUtils::ToNoneZero(float decimalValue, std::string_view format) {
    std::string text = engine::Format::FormatArg(engine::Format::ToArg(decimalValue), format);
    // Without a point the trailing zeros count: "100" must not become "1".
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace game
