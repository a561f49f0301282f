#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"

// Number and date texts as .NET's invariant culture writes them. Always the C locale, whatever the
// user's locale is.
namespace engine::Format {

std::string Fixed(double v, int decimals);   // "F2": "12.30"
std::string Number(double v, int decimals);  // "N2": "1,234.50"
// Default double/float ToString(): shortest round-trip digits; "E+XX" form when the decimal exponent is
// 15 or more (7 for float) or below -5: "1E+15", "1E-05", "0.0001".
std::string General(double v);
std::string General(float v);
std::string Padded(int64_t v, int width);  // "d2": "05", "-05"

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Composite formatting: "{0}", "{1:N2}", "{0:F4}", "{0:d2}", "{0,5}" (alignment), "{{" and "}}".
// Numeric formats: F, N, D, G, R, X with an optional precision, and custom patterns of 0 # , . with
// literal text around them ("#,##0.00", "0.#", "0元"). Strings ignore the format. A missing index or a
// bad format throws FormatError.
using Arg = std::variant<int64_t, double, std::string>;
std::string Composite(std::string_view fmt, const std::vector<Arg>& args);
std::string FormatArg(const Arg& arg, std::string_view format);  // one "{0:format}" item

// A float becomes the double of its shortest digits, so "{0}" of 0.1f is "0.1" as it is for a float.
double FloatAsDouble(float v);

template <class T>
Arg ToArg(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return std::string(value ? "True" : "False");
    } else if constexpr (std::is_same_v<D, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<D, float>) {
        return FloatAsDouble(value);
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<double>(value);
    } else {
        return std::string(std::string_view(value));
    }
}

template <class... A>
std::string Compose(std::string_view fmt, A&&... args) {
    return Composite(fmt, std::vector<Arg>{ToArg(std::forward<A>(args))...});
}

// Compose, or none when fmt is no valid format (a text table's entry, say).
template <class... A>
std::optional<std::string> TryCompose(std::string_view fmt, A&&... args) {
    try {
        return Compose(fmt, std::forward<A>(args)...);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}
// The same with a fallback text.
template <class... A>
std::string ComposeOr(std::string fallback, std::string_view fmt, A&&... args) {
    return TryCompose(fmt, std::forward<A>(args)...).value_or(std::move(fallback));
}

// Custom date patterns: yyyy yy MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s fff ff f tt; other
// characters literal; 'text', "text" and \c quoted.
std::string Date(const DateTime& dt, std::string_view pattern);
// Today's local date as "yyyyMMdd", the form stored day marks use; DayOf is that of a local date or of a
// moment.
std::string Today();
std::string DayOf(const DateTime& local);
std::string DayOf(int64_t unixSeconds);

// C-locale parsing of the whole text (surrounding spaces allowed, a leading '+' allowed). Non-finite
// values and out-of-range integers give none.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int64_t> ParseInt(std::string_view text);
// Exact parse against a pattern ("yyyy-MM-dd"); two-letter fields need two digits. Validates ranges
// (day within its month). Without date fields the date is today's (local clock); dayOfWeek and
// dayOfYear are filled.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

}  // namespace engine::Format
