/*
 * Turns numbers and dates into text and parses such text back. Composite splits a format string
 * into items and hands each one to FormatArg, which chooses between the standard writers and
 * CustomNumber. Date and ParseDate walk a pattern by runs of equal characters and share RunLength
 * and QuotedLiteral. Bad formats throw FormatError when writing, while the parsers answer nullopt.
 * No state is kept between calls, but Today and a ParseDate pattern without date fields depend on
 * the current local time.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/text/Utf8.h"

namespace engine::Format {

namespace {

constexpr const char* kNaN = "NaN";
constexpr const char* kPositiveInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// Gives the text for NaN or an infinity and nullopt for a finite value, so callers return early
// and the code after the check can rely on v having digits.
std::optional<std::string> NonFinite(double v) {
    if (std::isnan(v)) return std::string(kNaN);
    if (std::isinf(v)) return std::string(v > 0 ? kPositiveInfinity : kNegativeInfinity);
    return std::nullopt;
}

// The upper limit of 99 also bounds the longest text that Fixed must fit into its buffer.
int ClampDecimals(int decimals) {
    return decimals < 0 ? 0 : decimals > 99 ? 99 : decimals;
}

// Inserts "," every three digits of the integer part of a plain number text ("-1234.5" -> "-1,234.5").
std::string Group(const std::string& text) {
    // The minus sign is kept out of the digit count; counted as a digit, it would turn "-123" into
    // "-,123".
    size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    std::string out = text.substr(0, start);
    size_t digits = end - start;
    for (size_t i = 0; i < digits; ++i) {
        // A comma goes in front of a digit when the digits left, itself included, are a multiple
        // of three. In "1234" that is i = 1 with 3 left, giving "1,234"; i > 0 prevents a comma
        // before "123".
        if (i > 0 && (digits - i) % 3 == 0) out += ',';
        out += text[start + i];
    }
    out += text.substr(end);
    return out;
}

// Shortest digits of a finite, non-zero value: "12345" and the decimal exponent of the first digit.
template <class T>
void ShortestDigits(T v, bool& negative, std::string& digits, int& exponent) {
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same T. 12345.0
    // gives "1.2345e+04", hence digits "12345" and exponent 4. T has to stay float for floats:
    // 0.1f yields "1", but widened to double first it would yield a long tail.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, size_t(res.ptr - buf));
    negative = s[0] == '-';
    if (negative) s.remove_prefix(1);
    size_t e = s.find('e');
    digits.clear();
    for (char c : s.substr(0, e))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    exponent = 0;
    std::string_view exp = s.substr(e + 1);
    // from_chars accepts a minus but no plus, so "+04" would fail to parse and leave the exponent
    // at 0.
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
}

// maxDigits only decides between plain and exponent notation. The digits are never rounded to it,
// so the text still reads back as the same value.
template <class T>
std::string GeneralOf(T v, int maxDigits) {
    if (auto nf = NonFinite(double(v))) return *nf;
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    bool negative;
    std::string digits;
    int exponent;
    ShortestDigits(v, negative, digits, exponent);
    int scale = exponent + 1;  // digits before the decimal point
    std::string out = negative ? "-" : "";
    // With maxDigits 15, 1e14 has scale 15 and stays plain, while 1e15 has scale 16 and becomes
    // "1E+15". At the small end 0.0001 has scale -3 and stays plain, and 0.00001 with scale -4
    // becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int absExp = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits: 5 is written "05", 300 stays as it is.
        if (absExp < 10) out += '0';
        out += std::to_string(absExp);
    } else if (scale <= 0) {
        out += "0.";
        // For 0.05 the digits are "5" and the scale is -1, so one zero goes between the point and
        // the digits.
        out.append(size_t(-scale), '0');
        out += digits;
    } else if (size_t(scale) >= digits.size()) {
        out += digits;
        // The significant digits end before the decimal point and zeros fill the gap: 1200 has
        // digits "12" and scale 4, so two are added.
        out.append(size_t(scale) - digits.size(), '0');
    } else {
        out += digits.substr(0, size_t(scale));
        out += '.';
        out += digits.substr(size_t(scale));
    }
    return out;
}

// Negative values appear as 64-bit two's complement, so -1 gives sixteen f digits. A width below
// the digit count, including the -1 that FormatArg passes for no precision, adds no padding.
std::string Hex(int64_t v, int width, bool upper) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, uint64_t(v), 16);
    std::string s(buf, res.ptr);
    if (upper)
        for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (int(s.size()) < width) s.insert(0, size_t(width - int(s.size())), '0');
    return s;
}

// A custom numeric pattern: literal prefix, placeholders of 0 # , ., literal suffix.
std::string CustomNumber(double v, std::string_view pattern) {
    auto isPlaceholder = [](char c) { return c == '0' || c == '#' || c == '.' || c == ','; };
    std::string prefix, suffix, body;
    // The state only moves forward. Once a literal follows the body, later placeholder characters
    // count as literal text: in "0.0 #" the suffix is " #".
    int state = 0;  // 0 prefix, 1 body, 2 suffix
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        std::string literal;
        if (c == '\\') {
            if (++i >= pattern.size())
                throw FormatError("bad number format \"" + std::string(pattern) + "\"");
            literal = pattern[i];
        } else if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos)
                throw FormatError("unclosed quote in number format \"" + std::string(pattern) + "\"");
            // Quoted text is taken whole, so a '0' or '#' inside quotes does not become a
            // placeholder.
            literal = std::string(pattern.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '%' || c == ';' ||
                   ((c == 'E' || c == 'e') && i + 1 < pattern.size() &&
                    (pattern[i + 1] == '0' || pattern[i + 1] == '+' || pattern[i + 1] == '-'))) {
            // percent, sections and exponents are not supported
            throw FormatError("unsupported number format \"" + std::string(pattern) + "\"");
        } else if (isPlaceholder(c) && state < 2) {
            state = 1;
            body += c;
            continue;
        } else {
            literal = c;
        }
        if (state == 0) {
            prefix += literal;
        } else {
            state = 2;
            suffix += literal;
        }
    }
    // At least one digit placeholder is required; a pattern of pure literals, or a body of only
    // points and commas, is refused.
    if (body.find_first_of("0#") == std::string::npos)
        throw FormatError("bad number format \"" + std::string(pattern) + "\"");
    size_t point = body.find('.');
    std::string intPart = body.substr(0, point);
    std::string fracPart = point == std::string::npos ? "" : body.substr(point + 1);
    bool group = false;
    if (size_t comma = intPart.find(','); comma != std::string::npos) {
        // a comma between digit placeholders groups thousands
        group = intPart.find_first_of("0#") < comma && intPart.find_last_of("0#") > comma;
    }
    size_t firstZero = intPart.find('0');
    int minInt = 0;
    if (firstZero != std::string::npos)
        for (size_t i = firstZero; i < intPart.size(); ++i) minInt += intPart[i] == '0';
    int maxFrac = 0, minFrac = 0;
    // maxFrac is the number of decimals to round to, minFrac the number that must remain. A '0'
    // also makes the places before it mandatory: "0#" gives 2 and 1, but "#0" gives 2 and 2.
    for (size_t i = 0; i < fracPart.size(); ++i) {
        if (fracPart[i] == '0' || fracPart[i] == '#') ++maxFrac;
        if (fracPart[i] == '0') minFrac = maxFrac;
    }

    // Tested only after the pattern has been checked, so a bad pattern throws whatever the value
    // is. The text is returned without prefix or suffix.
    if (auto nf = NonFinite(v)) return *nf;
    // The magnitude is formatted here because the sign has to go before the prefix at the end.
    // 1234.5 under "#,##0.00" becomes "1234.50", splits into "1234" and "50", and ends as
    // "1,234.50".
    std::string fixed = Fixed(std::fabs(v), maxFrac);
    size_t dot = fixed.find('.');
    std::string digits = fixed.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : fixed.substr(dot + 1);
    while (int(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
    // Drops the leading zeros that Fixed wrote, then restores only as many as the pattern demands.
    // 0.5 gives "0.5" under "0.#" but ".5" under "#.#". When all digits are zero the search
    // returns npos, and std::min limits the erase to the text's length.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (int(digits.size()) < minInt) digits.insert(0, size_t(minInt) - digits.size(), '0');
    // A value that rounds to zero loses its sign: -0.001 under "0.00" gives "0.00".
    bool zero = digits.find_first_not_of('0') == std::string::npos &&
                frac.find_first_not_of('0') == std::string::npos;
    std::string number = group ? Group(digits) : digits;
    if (!frac.empty()) number += "." + frac;
    return (v < 0 && !zero ? "-" : "") + prefix + number + suffix;
}

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string Pad(int64_t v, int width) {
    return Padded(v, width);
}

}  // namespace

std::string Fixed(double v, int decimals) {
    if (auto nf = NonFinite(v)) return *nf;
    // The longest finite double takes a sign, 309 integer digits, a point and at most 99 decimals,
    // 410 characters in all, so the buffer holds it.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, ClampDecimals(decimals));
    if (res.ec != std::errc()) return GeneralOf(v, 15);
    return std::string(buf, res.ptr);
}

std::string Number(double v, int decimals) {
    if (auto nf = NonFinite(v)) return *nf;
    return Group(Fixed(v, decimals));
}

std::string General(double v) {
    return GeneralOf(v, 15);
}
std::string General(float v) {
    return GeneralOf(v, 7);
}

double FloatAsDouble(float v) {
    if (!std::isfinite(v)) return double(v);
    char buf[64];
    // Goes through the shortest float text on purpose. A direct cast of 0.1f gives
    // 0.10000000149011612, whereas "0.1" reads back as the double 0.1.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}

std::string Padded(int64_t v, int width) {
    // Negating in unsigned arithmetic keeps the smallest int64_t valid, since its magnitude does
    // not fit in int64_t. The width counts digits without the sign, so -5 with width 2 becomes
    // "-05".
    uint64_t magnitude = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    std::string digits = std::to_string(magnitude);
    if (int(digits.size()) < width) digits.insert(0, size_t(width - int(digits.size())), '0');
    return v < 0 ? "-" + digits : digits;
}

std::string FormatArg(const Arg& arg, std::string_view format) {
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    bool isInt = std::holds_alternative<int64_t>(arg);
    int64_t i = isInt ? std::get<int64_t>(arg) : 0;
    double d = isInt ? double(i) : std::get<double>(arg);
    if (format.empty()) return isInt ? std::to_string(i) : General(d);

    // Standard format: one letter and up to two digits.
    char letter = format[0];
    // A leading letter with at most two more characters is only a candidate; those characters must
    // also parse completely as a number. "F2" is standard with precision 2, while "x0." falls
    // through to CustomNumber.
    bool standard =
        ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && format.size() <= 3;
    // -1 stands for no precision given: F and N then use 2 decimals, D and X add no padding.
    int precision = -1;
    if (standard && format.size() > 1) {
        std::string_view digits = format.substr(1);
        auto res = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        standard = res.ec == std::errc() && res.ptr == digits.data() + digits.size();
    }
    if (!standard) return CustomNumber(d, format);
    switch (letter) {
        case 'F':
        case 'f':
            return Fixed(d, precision < 0 ? 2 : precision);
        case 'N':
        case 'n':
            return Number(d, precision < 0 ? 2 : precision);
        case 'D':
        case 'd':
            if (!isInt) throw FormatError("format \"" + std::string(format) + "\" needs an integer");
            return Padded(i, precision);
        case 'X':
        case 'x':
            if (!isInt) throw FormatError("format \"" + std::string(format) + "\" needs an integer");
            return Hex(i, precision, letter == 'X');
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            // R ignores a precision, and "G0" acts like "G". G with a positive precision leaves
            // the switch and is reported as unsupported.
            if (precision <= 0 || letter == 'R' || letter == 'r')
                return isInt ? std::to_string(i) : General(d);
            break;
        default:
            break;
    }
    throw FormatError("unsupported format \"" + std::string(format) + "\"");
}

std::string Composite(std::string_view fmt, const std::vector<Arg>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    // Builds the exception without throwing it, so that each throw stays visible at its call site
    // and every message quotes the whole format string.
    auto error = [&](const std::string& what) {
        return FormatError("format \"" + std::string(fmt) + "\": " + what);
    };
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c == '}') {
            if (i + 1 < fmt.size() && fmt[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw error("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first '}', so a format specification cannot itself contain that
        // character.
        size_t close = fmt.find('}', i + 1);
        if (close == std::string_view::npos) throw error("unclosed '{'");
        std::string_view item = fmt.substr(i + 1, close - i - 1);
        i = close;

        std::string_view spec;
        // The colon is split off before the comma is looked for. In "{0:#,##0}" the comma belongs
        // to the number pattern and would otherwise be read as an alignment.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            auto res = std::from_chars(a.data(), a.data() + a.size(), alignment);
            if (a.empty() || res.ec != std::errc() || res.ptr != a.data() + a.size())
                throw error("bad alignment");
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        // The index is parsed as unsigned and must use up the whole item, so "-1", "1x" and an
        // empty item are all errors.
        auto res = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || res.ec != std::errc() || res.ptr != item.data() + item.size())
            throw error("bad index \"" + std::string(item) + "\"");
        if (index >= args.size()) throw error("index " + std::to_string(index) + " has no argument");
        std::string text;
        try {
            text = FormatArg(args[index], spec);
        } catch (const FormatError& e) {
            // Wraps the inner message so that the error names the full format string as well as
            // the failing item.
            throw error(e.what());
        }
        // A positive alignment pads on the left and a negative one on the right: 42 gives "   42"
        // for "{0,5}" and "42   " for "{0,-5}". Longer text is never cut. The width is measured
        // with Utf8::Length, not with the string's size.
        size_t width = size_t(alignment < 0 ? -alignment : alignment);
        size_t length = Utf8::Length(text);
        if (length < width) {
            if (alignment > 0) {
                out.append(width - length, ' ');
                out += text;
            } else {
                out += text;
                out.append(width - length, ' ');
            }
        } else {
            out += text;
        }
    }
    return out;
}

namespace {

// Counts how often the character at i repeats from there on; i must be inside s. For "yyyy-MM" at
// 0 the result is 4.
size_t RunLength(std::string_view s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && s[i + n] == s[i]) ++n;
    return n;
}

// Reads a quoted literal starting at the quote at i; returns its text and moves i to the closing quote.
std::optional<std::string> QuotedLiteral(std::string_view pattern, size_t& i) {
    char quote = pattern[i];
    std::string text;
    for (size_t j = i + 1; j < pattern.size(); ++j) {
        // A backslash inside quotes takes the next character literally, so a quote mark can appear
        // in its own kind of quotes. If no closing quote is found, i is left unchanged.
        if (pattern[j] == '\\' && j + 1 < pattern.size()) {
            text += pattern[++j];
        } else if (pattern[j] == quote) {
            i = j;
            return text;
        } else {
            text += pattern[j];
        }
    }
    return std::nullopt;
}

}  // namespace

std::string Date(const DateTime& dt, std::string_view pattern) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // The run length selects the field's form, and the loop's end skips the rest of the run.
        // Cases that consume a single character or move i themselves set n back to 1, so that
        // nothing is skipped twice.
        size_t n = RunLength(pattern, i);
        switch (c) {
            case 'y':
                // For the year 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
                if (n <= 2)
                    out += n == 1 ? std::to_string(dt.year % 100) : Pad(dt.year % 100, 2);
                else
                    out += Pad(dt.year, int(n));
                break;
            case 'M':
                // A month outside 1 to 12 is written as a number, which keeps the name table from
                // being indexed out of range.
                if (n >= 3 && dt.month >= 1 && dt.month <= 12) {
                    std::string name = kMonthNames[dt.month - 1];
                    out += n == 3 ? name.substr(0, 3) : name;
                } else {
                    out += Pad(dt.month, n >= 2 ? 2 : 1);
                }
                break;
            case 'd':
                if (n >= 3 && dt.dayOfWeek >= 0 && dt.dayOfWeek <= 6) {
                    std::string name = kDayNames[dt.dayOfWeek];
                    out += n == 3 ? name.substr(0, 3) : name;
                } else {
                    out += Pad(dt.day, n >= 2 ? 2 : 1);
                }
                break;
            case 'H':
                out += Pad(dt.hour, n >= 2 ? 2 : 1);
                break;
            case 'h':
                // On the twelve-hour clock both 0 and 12 show as 12, and 13 shows as 1.
                out += Pad(dt.hour % 12 == 0 ? 12 : dt.hour % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                out += Pad(dt.minute, n >= 2 ? 2 : 1);
                break;
            case 's':
                out += Pad(dt.second, n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                std::string ms = Pad(dt.millisecond, 3);
                // Extra places are cut, not rounded, and missing ones filled with zeros: 7 ms is
                // "007", so "ff" gives "00" and "ffff" gives "0070". F then strips trailing zeros
                // and may leave nothing.
                ms.resize(n, '0');
                if (c == 'F')
                    while (!ms.empty() && ms.back() == '0') ms.pop_back();
                out += ms;
                break;
            }
            case 't': {
                std::string designator = dt.hour < 12 ? "AM" : "PM";
                out += n == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case '\'':
            case '"': {
                // QuotedLiteral moves i to the closing quote, and the loop's own increment steps
                // past it.
                auto text = QuotedLiteral(pattern, i);
                if (!text)
                    throw FormatError("unclosed quote in date pattern \"" + std::string(pattern) + "\"");
                out += *text;
                n = 1;
                break;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[++i];
                n = 1;
                break;
            case '%':
                // The percent sign writes nothing itself; it lets a single field letter stand
                // after it, as in "%d".
                n = 1;
                break;
            default:
                // Literals are copied byte by byte, so multi-byte UTF-8 characters in a pattern
                // come through intact.
                out += c;
                n = 1;
                break;
        }
        i += n - 1;
    }
    return out;
}

namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string Today() {
    return DayOf(Clock::LocalNow());
}

std::string DayOf(const DateTime& local) {
    // Fixed-width fields from year to day make these texts sort in date order for four-digit
    // years.
    return Date(local, "yyyyMMdd");
}

std::string DayOf(int64_t unixSeconds) {
    return DayOf(Clock::ToLocal(unixSeconds));
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // from_chars takes no leading plus, so the sign is handled here. A second sign is then
    // refused, because from_chars would otherwise accept the minus in "+-5".
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end pointer check rejects trailing characters such as "1.5x". from_chars also
    // understands "inf" and "nan", which the isfinite test turns away.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

std::optional<int64_t> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') {
        // Only the plus is removed. A minus stays for from_chars, which lets the smallest int64_t
        // parse without its magnitude overflowing.
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    int64_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    // Date parts that the pattern leaves out default to 1, so "2024-05" under "yyyy-MM" means the
    // first of May.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool hasDate = false, pm = false, hasDesignator = false, twelveHour = false;
    size_t pos = 0;
    // Reads between min and max digits.
    auto number = [&](size_t minDigits, size_t maxDigits) -> std::optional<int> {
        // Reads greedily up to maxDigits: "M" takes both digits of "12", while "MM" refuses a lone
        // "5". No sign is accepted, so the result is not negative.
        size_t start = pos;
        int v = 0;
        while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
            v = v * 10 + (text[pos++] - '0');
        if (pos - start < minDigits) return std::nullopt;
        return v;
    };
    auto literal = [&](std::string_view s) {
        // pos moves only on a match and never passes the end of the text, which substr relies on,
        // as it throws for a start beyond the end.
        if (text.substr(pos, s.size()) != s) return false;
        pos += s.size();
        return true;
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        size_t n = RunLength(pattern, i);
        // Left empty, v means that the field did not match. Cases that produce no number set it to
        // 0 merely to signal success.
        std::optional<int> v;
        switch (c) {
            case 'y':
                hasDate = true;
                if (n <= 2) {
                    v = number(2, 2);
                    // Two-digit years from 00 to 49 belong to the 2000s and the others to the
                    // 1900s: 49 is 2049, 50 is 1950.
                    if (v) year = *v <= 49 ? 2000 + *v : 1900 + *v;
                } else {
                    v = number(n, n == 3 ? 4 : n);
                    if (v) year = *v;
                }
                break;
            case 'M':
                // Month names are written by Date but not parsed here, so "MMM" and longer make
                // the parse fail.
                if (n > 2) return std::nullopt;
                hasDate = true;
                v = number(n, 2);
                if (v) month = *v;
                break;
            case 'd':
                if (n > 2) return std::nullopt;
                hasDate = true;
                v = number(n, 2);
                if (v) day = *v;
                break;
            case 'H':
            case 'h':
                if (n > 2) return std::nullopt;
                twelveHour = c == 'h';
                v = number(n, 2);
                if (v) hour = *v;
                break;
            case 'm':
                if (n > 2) return std::nullopt;
                v = number(n, 2);
                if (v) minute = *v;
                break;
            case 's':
                if (n > 2) return std::nullopt;
                v = number(n, 2);
                if (v) second = *v;
                break;
            case 'f':
                // Seven digits at most keep the value within int.
                if (n > 7) return std::nullopt;
                v = number(n, n);
                if (v) {
                    int scaled = *v;
                    // Scales the fraction to milliseconds: "25" under "ff" becomes 250, and
                    // "1234567" under seven f's becomes 123, with the remainder cut off.
                    for (size_t k = n; k < 3; ++k) scaled *= 10;
                    for (size_t k = 3; k < n; ++k) scaled /= 10;
                    millisecond = scaled;
                }
                break;
            case 't':
                if (n > 2) return std::nullopt;
                hasDesignator = true;
                // The match is case-sensitive. If neither designator fits, v stays empty and the
                // parse fails after the switch.
                if (literal(n == 1 ? "A" : "AM")) {
                    v = 0;
                } else if (literal(n == 1 ? "P" : "PM")) {
                    v = 1;
                    pm = true;
                }
                break;
            case '\'':
            case '"': {
                auto quoted = QuotedLiteral(pattern, i);
                if (!quoted || !literal(*quoted)) return std::nullopt;
                n = 1;
                v = 0;
                break;
            }
            case '\\':
                if (i + 1 >= pattern.size() || !literal(pattern.substr(i + 1, 1))) return std::nullopt;
                ++i;
                n = 1;
                v = 0;
                break;
            case '%':
                n = 1;
                v = 0;
                break;
            default:
                n = 1;
                if (!literal(pattern.substr(i, 1))) return std::nullopt;
                v = 0;
                break;
        }
        if (!v) return std::nullopt;
        i += n - 1;
    }
    // The whole text must be used up; anything after the last pattern element is an error.
    if (pos != text.size()) return std::nullopt;
    if (twelveHour || hasDesignator) {
        if (twelveHour && (hour < 1 || hour > 12)) return std::nullopt;
        // Taking the hour modulo 12 first makes 12 AM into 0 and 12 PM into 12, while 1 PM becomes
        // 13. Without a designator the hour stays as read.
        if (hasDesignator) hour = hour % 12 + (pm ? 12 : 0);
    }
    // The month is tested before DaysInMonth is called, so that call sees only 1 to 12. A leap
    // second of 60 is refused.
    if (month < 1 || month > 12 || day < 1 || day > Clock::DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59 || millisecond > 999)
        return std::nullopt;
    DateTime dt{};
    if (hasDate) {
        dt.year = year;
        dt.month = month;
        dt.day = day;
    } else {
        DateTime today = Clock::LocalNow();
        dt.year = today.year;
        dt.month = today.month;
        dt.day = today.day;
    }
    dt.hour = hour;
    dt.minute = minute;
    dt.second = second;
    dt.millisecond = millisecond;
    // Must come after the date is set, because the weekday and the day of the year follow from it.
    Clock::FillWeekAndYearDay(dt);
    return dt;
}

}  // namespace engine::Format
