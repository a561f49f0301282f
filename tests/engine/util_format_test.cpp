/*
 * Checks number, composite and date formatting, and the parsers that go the other way. One table
 * of number cases is run three times: as is, under a C++ locale with a decimal comma, and under an
 * installed C locale with one. The output must be identical each time. The remaining tests cover
 * malformed format strings, date patterns and input the parsers must refuse.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "engine/text/Format.h"

namespace Format = engine::Format;

namespace {

// `got` is already formatted when the case is built; the check merely compares two strings.
struct Case {
    std::string got;
    std::string want;
};

// A function rather than a constant table, so that the formatting happens anew on each call, under
// whatever locale is then in force. A static table would be filled once and the locale tests would
// prove nothing.
std::vector<Case> NumberCases() {
    // General writes the shortest digits that identify the value in its own type, so 0.1f gives
    // 0.1. It switches to an exponent at 1e15 for double, at 1e7 for float, and below 0.0001.
    // Rounding comes before grouping (999.999 gives 1,000.00), and Padded counts digits without
    // the sign (-5 gives -05). In composites a positive width aligns right and a negative one
    // left, doubled braces stand for one, and a number format on text is ignored.
    return {
        {Format::Fixed(12.3, 2), "12.30"},
        {Format::Fixed(-1.005, 2), "-1.00"},  // the double is just below -1.005
        {Format::Fixed(0, 2), "0.00"},
        {Format::Fixed(1234567.891, 1), "1234567.9"},
        {Format::Fixed(7, 0), "7"},
        {Format::Number(1234.5, 2), "1,234.50"},
        {Format::Number(-1234567.891, 1), "-1,234,567.9"},
        {Format::Number(999.999, 2), "1,000.00"},
        {Format::Number(12, 0), "12"},
        {Format::Number(123456, 0), "123,456"},
        {Format::Padded(5, 2), "05"},
        {Format::Padded(-5, 2), "-05"},
        {Format::Padded(123, 2), "123"},
        {Format::Padded(0, 3), "000"},
        {Format::General(0.1), "0.1"},
        {Format::General(100.0), "100"},
        {Format::General(-2.5), "-2.5"},
        {Format::General(1.0 / 3), "0.3333333333333333"},
        {Format::General(123456789012345.0), "123456789012345"},
        {Format::General(1e15), "1E+15"},
        {Format::General(1.5e300), "1.5E+300"},
        {Format::General(0.0001), "0.0001"},
        {Format::General(0.00001), "1E-05"},
        {Format::General(-1.25e-7), "-1.25E-07"},
        {Format::General(0.0), "0"},
        {Format::General(0.1f), "0.1"},
        {Format::General(3.14159f), "3.14159"},
        {Format::General(1234567.0f), "1234567"},
        {Format::General(1e7f), "1E+07"},
        {Format::General(16777216.0f), "1.6777216E+07"},
        {Format::Compose("{0} + {1} = {2}", 1, 2.5, "3.5"), "1 + 2.5 = 3.5"},
        {Format::Compose("{0:N2}|{0:F4}|{1:d2}|{1:D3}", 1234.5, 7), "1,234.50|1234.5000|07|007"},
        {Format::Compose("{{{0}}} {{}}", 5), "{5} {}"},
        {Format::Compose("[{0,5}|{1,-3}]", 42, "a"), "[   42|a  ]"},
        {Format::Compose("{0:0.00}|{1:#,##0}|{0:0.##}|{2:0.#}", 1.5, 1234567, 2.0), "1.50|1,234,567|1.5|2"},
        {Format::Compose("{0:0}元", 12.6), "13元"},
        {Format::Compose("{1}{0}{1}", "中", "文"), "文中文"},
        {Format::Compose("{0}", 0.1f), "0.1"},
        {Format::Compose("{0} {1}", true, int64_t(-9000000000)), "True -9000000000"},
        {Format::Compose("{0:N2}", "text"), "text"},
    };
}

void CheckNumberCases() {
    for (const auto& c : NumberCases()) EXPECT_EQ(c.got, c.want);
}

TEST(FormatTest, NumbersAsDotNetWritesThem) {
    CheckNumberCases();
}

// A comma-decimal C++ locale, available everywhere.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value, 3, is the group size, not the digit '3'. A formatter using this
    // locale would write 1.234,50.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatTest, NumbersIgnoreTheUsersLocale) {
    // The locale owns the facet and deletes it, so the bare `new` needs no matching delete. A
    // locale built from a facet has no name, so making it global leaves the C locale alone; that
    // is why the C functions get a test of their own below.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    CheckNumberCases();
    EXPECT_EQ(Format::ParseDouble("1.5"), 1.5);
    std::locale::global(previous);
}

TEST(FormatTest, NumbersIgnoreAGermanCLocale) {
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    if (!found) GTEST_SKIP() << "no comma-decimal locale installed";
    CheckNumberCases();
    EXPECT_EQ(Format::ParseDouble("1.5"), 1.5);
    // "C" is the locale a program starts in. Leaving the other one active would affect later tests
    // in the process.
    std::setlocale(LC_ALL, "C");
}

TEST(FormatTest, BadCompositeFormatsThrow) {
    // In order: an index past the arguments, an unclosed brace, a stray closing brace, a
    // non-numeric index, an unknown format letter, an integer format on a double, an unsupported
    // percent sign and a non-numeric width.
    const std::vector<std::pair<std::string, std::vector<Format::Arg>>> bad = {
        {"{1}", {int64_t(1)}},   {"{0", {int64_t(1)}}, {"x}", {}},          {"{a}", {int64_t(1)}},
        {"{0:Q}", {int64_t(1)}}, {"{0:d2}", {2.5}},    {"{0:0.0%}", {2.5}}, {"{0,x}", {int64_t(1)}},
    };
    for (const auto& [fmt, args] : bad)
        EXPECT_THROW(Format::Composite(fmt, args), Format::FormatError) << fmt;
}

TEST(FormatTest, DatesFormatAndParse) {
    // The fields after the seconds are 45 ms, weekday 2 (Tuesday) and day 65 of the year, 31 + 29
    // + 5.
    engine::DateTime dt{2024, 3, 5, 7, 8, 9, 45, 2, 65};
    EXPECT_EQ(Format::Date(dt, "yyyy-MM-dd HH:mm:ss"), "2024-03-05 07:08:09");
    EXPECT_EQ(Format::Date(dt, "yyyyMMdd"), "20240305");
    EXPECT_EQ(Format::Date(dt, "M/d H:m:s.fff"), "3/5 7:8:9.045");
    // Quoted text and a character after a backslash are copied literally, so the quoted h and the
    // escaped y are not read as hour and year.
    EXPECT_EQ(Format::Date(dt, "'T'HH'h' \\y yy"), "T07h y 24");
    EXPECT_EQ(Format::Date(dt, "yyyy年M月d日 ddd MMM"), "2024年3月5日 Tue Mar");

    auto parsed = Format::ParseDate("2024-02-29 23:59:58", "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Format::Date(*parsed, "yyyyMMddHHmmss"), "20240229235958");
    EXPECT_EQ(parsed->dayOfWeek, 4);  // a Thursday
    // The pattern holds neither weekday nor day of the year, so parsing has to work them out: 31 +
    // 29 = 60.
    EXPECT_EQ(parsed->dayOfYear, 60);
    ASSERT_TRUE(Format::ParseDate("20240305", "yyyyMMdd"));
    EXPECT_EQ(Format::ParseDate("20240305", "yyyyMMdd")->day, 5);

    // Parsing is strict: MM needs two digits, separators must match, nothing may follow the
    // pattern, and days must exist in their month. Hour 24 and empty text fail too.
    for (auto [text, pattern] : std::vector<std::pair<const char*, const char*>>{
             {"2023-02-29", "yyyy-MM-dd"},  // not a leap year
             {"2024-13-01", "yyyy-MM-dd"},
             {"2024-04-31", "yyyy-MM-dd"},
             {"2024-1-01", "yyyy-MM-dd"},
             {"2024-01-01x", "yyyy-MM-dd"},
             {"2024/01/01", "yyyy-MM-dd"},
             {"2024-01-01 24:00:00", "yyyy-MM-dd HH:mm:ss"},
             {"", "yyyy"},
         })
        EXPECT_FALSE(Format::ParseDate(text, pattern)) << text << " as " << pattern;
}

TEST(FormatTest, ParsesNumbersStrictly) {
    EXPECT_EQ(Format::ParseDouble("1.5"), 1.5);
    // Spaces around a number are accepted, as is one leading sign; two signs are refused below.
    EXPECT_EQ(Format::ParseDouble("  -2e3 "), -2000.0);
    EXPECT_EQ(Format::ParseDouble("+4"), 4.0);
    EXPECT_EQ(Format::ParseInt("42"), 42);
    EXPECT_EQ(Format::ParseInt(" -7 "), -7);
    EXPECT_EQ(Format::ParseInt("9223372036854775807"), INT64_MAX);
    // A value too large for a double, such as 1e999, is refused rather than turned into infinity,
    // and the words nan and inf do not count as numbers.
    for (const char* bad : {"", "1,5", "abc", "nan", "inf", "1e999", "1.5x", "--1", "+-1"})
        EXPECT_FALSE(Format::ParseDouble(bad)) << bad;
    // 9223372036854775808 is one more than INT64_MAX and must fail instead of wrapping or
    // clamping.
    for (const char* bad : {"", "1.0", "9223372036854775808", "12a", "+-3"})
        EXPECT_FALSE(Format::ParseInt(bad)) << bad;
}

}  // namespace
