/*
 * Turns separated text into typed rows. Parser::Run cuts the text at line breaks outside quotes;
 * the first three rows give the column names, the column types and the explanations, and the rows
 * after them are data. DoCollection cuts a row into cells and converts data cells by the type row,
 * so that row has to be read first. A bad cell ends the parse with a ParseError, which gets its
 * column in DoCollection and its row and column name in DoContent. Rows share the header row,
 * which is how a cell is found by name.
 */
#include "game/framework/CSV.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/text/Format.h"

namespace game::CSV {

namespace {

constexpr char kQuote = '"';

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes of
    // non-ASCII text can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Case does not matter, but spaces do: "INT" is accepted, " int" is not. An empty cell in the type
// row fails as well.
ColumnType ParseColumnType(const std::string& text) {
    std::string lower = Lower(text);
    if (lower == "uint") return ColumnType::UInt;
    if (lower == "string") return ColumnType::String;
    if (lower == "int") return ColumnType::Int;
    if (lower == "float") return ColumnType::Float;
    if (lower == "bool") return ColumnType::Bool;
    if (lower == "long") return ColumnType::Long;
    if (lower == "double") return ColumnType::Double;
    throw ParseError("error type:" + text);
}

// Decimal integer with surrounding white space and a leading sign.
std::optional<int64_t> ParseInteger(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    text = text.substr(b, e - b);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // A digit has to follow the optional sign, which refuses blank text, a lone "-" and "+-5".
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
    // Read without a sign because the smallest int64 has a magnitude one above the largest.
    uint64_t magnitude = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Both tests are needed: `ec` reports overflow, while the end pointer catches trailing
    // characters as in "12a".
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    constexpr uint64_t maxMagnitude = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (negative) {
        if (magnitude > maxMagnitude + 1) return std::nullopt;
        // 9223372036854775808 does not fit int64, so it cannot be cast and then negated; the
        // minimum is returned directly.
        return magnitude == maxMagnitude + 1 ? std::numeric_limits<int64_t>::min()
                                             : -static_cast<int64_t>(magnitude);
    }
    if (magnitude > maxMagnitude) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

// Being noreturn, it lets the callers read the optional after their check and lets ConvertData end
// without a return.
[[noreturn]] void CannotParse(const std::string& text, ColumnType type) {
    throw ParseError("cannot read '" + text + "' as " + std::string(ColumnTypeName(type)));
}

// An empty numeric cell counts as 0, but an integer cell holding only spaces is an error.
CellValue ConvertData(const std::string& text, ColumnType type) {
    switch (type) {
        case ColumnType::Int: {
            if (text.empty()) return int32_t{0};
            auto v = ParseInteger(text);
            // Parsed as 64 bits and then checked, so "2147483648" in an int column is refused
            // instead of wrapping round.
            if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
                CannotParse(text, type);
            return static_cast<int32_t>(*v);
        }
        case ColumnType::UInt: {
            if (text.empty()) return uint32_t{0};
            auto v = ParseInteger(text);
            if (!v || *v < 0 || *v > std::numeric_limits<uint32_t>::max()) CannotParse(text, type);
            return static_cast<uint32_t>(*v);
        }
        case ColumnType::Float: {
            if (text.empty()) return 0.0f;
            auto v = engine::Format::ParseDouble(text);
            // A double beyond float's range is refused here, before the narrowing cast.
            if (!v || std::abs(*v) > std::numeric_limits<float>::max()) CannotParse(text, type);
            return static_cast<float>(*v);
        }
        case ColumnType::Double: {
            if (text.empty()) return 0.0;
            auto v = engine::Format::ParseDouble(text);
            if (!v) CannotParse(text, type);
            return *v;
        }
        case ColumnType::Bool:
            // Only the exact text "1" is true. Everything else, including "true", " 1" and an
            // empty cell, is false without an error.
            return text == "1";
        case ColumnType::String:
            return text;
        case ColumnType::Long: {
            if (text.empty()) return int64_t{0};
            auto v = ParseInteger(text);
            if (!v) CannotParse(text, type);
            return *v;
        }
    }
    CannotParse(text, type);
}

// Runs while an error is being reported, so a missing header, a column of -1 or one past the
// header's end gives an empty name rather than another exception.
std::string HeaderName(const Collection* header, int column) {
    if (!header || column < 0 || column >= header->Length()) return {};
    const auto* s = std::get_if<std::string>(&header->m_Items[column].m_Object);
    return s ? *s : std::string();
}

// Row and column come in counted from 0, with -1 for unknown, and are printed counted from 1. Row
// 3, column 1 and the name price give "row 4, column 2 'price': " before the reason; with neither
// known, the reason stands alone.
std::string Describe(const std::string& reason, int row, int column, const std::string& columnName) {
    std::string where;
    if (row >= 0) where = "row " + std::to_string(row + 1);
    if (column >= 0) {
        if (!where.empty()) where += ", ";
        where += "column " + std::to_string(column + 1);
        if (!columnName.empty()) where += " '" + columnName + "'";
    }
    return where.empty() ? reason : where + ": " + reason;
}

}  // namespace

std::string_view ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::UInt:
            return "uint";
        case ColumnType::String:
            return "string";
        case ColumnType::Int:
            return "int";
        case ColumnType::Float:
            return "float";
        case ColumnType::Bool:
            return "bool";
        case ColumnType::Long:
            return "long";
        case ColumnType::Double:
            return "double";
    }
    return "?";
}

// The base class is built before the members, so Describe reads the strings before they are moved
// from.
ParseError::ParseError(std::string reason, int row, int column, std::string columnName)
    : std::runtime_error(Describe(reason, row, column, columnName)),
      reason_(std::move(reason)),
      row_(row),
      column_(column),
      columnName_(std::move(columnName)) {}

// Makes a new error because the message is composed in the constructor. The reason and column
// carry over, and an empty name keeps the old one.
ParseError ParseError::At(int row, std::string columnName) const {
    return ParseError(reason_, row, column_, columnName.empty() ? columnName_ : std::move(columnName));
}

std::string Item::ToText() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, ColumnType>) {
                return std::string(ColumnTypeName(v));
            } else if constexpr (std::is_same_v<V, bool>) {
                // The text is not the one read from the table: a bool cell written as "1" comes
                // back as "True".
                return v ? "True" : "False";
            } else if constexpr (std::is_floating_point_v<V>) {
                return engine::Format::General(v);
            } else {
                return std::to_string(v);
            }
        },
        m_Object);
}

std::string Item::TypeOfValue() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return "none";
            if constexpr (std::is_same_v<V, std::string>) return "string";
            if constexpr (std::is_same_v<V, ColumnType>) return "column type";
            if constexpr (std::is_same_v<V, int32_t>) return "int";
            if constexpr (std::is_same_v<V, uint32_t>) return "uint";
            if constexpr (std::is_same_v<V, float>) return "float";
            if constexpr (std::is_same_v<V, double>) return "double";
            if constexpr (std::is_same_v<V, bool>) return "bool";
            if constexpr (std::is_same_v<V, int64_t>) return "long";
            return "?";
        },
        m_Object);
}

const Item& Collection::operator[](int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range("cell " + std::to_string(index) + " of a row of " + std::to_string(Length()));
    return m_Items[index];
}

// With repeated column names the first match wins. An unknown name, or a row without a header,
// yields cell 0. The index check still applies, so a row shorter than its header throws for a
// column it lacks.
const Item& Collection::operator[](std::string_view name) const {
    if (m_Header) {
        for (int i = 0; i < m_Header->Length(); ++i) {
            const auto* s = std::get_if<std::string>(&m_Header->m_Items[i].m_Object);
            if (s && *s == name) return (*this)[i];
        }
    }
    return (*this)[0];
}

std::vector<std::string> Collection::GetHeaders() const {
    // The header row has no header of its own, so it lists its own cells.
    const Collection& header = m_Header ? *m_Header : *this;
    std::vector<std::string> out;
    out.reserve(header.m_Items.size());
    for (const Item& item : header.m_Items) out.push_back(item.ToText());
    return out;
}

Content::Content(std::vector<Collection> collections) : m_Collections(std::move(collections)) {}

Content::Content(std::vector<Collection> collections, std::shared_ptr<const Collection> header,
                 std::shared_ptr<const Collection> types, std::shared_ptr<const Collection> explain)
    : m_Collections(std::move(collections)),
      _headerCollection(std::move(header)),
      _typeCollection(std::move(types)),
      _explainCollection(std::move(explain)) {}

// Index 0 is the first data row, which is the fourth row of the text.
const Collection& Content::operator[](int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range("data row " + std::to_string(index) + " of " + std::to_string(Length()));
    return m_Collections[index];
}

Content Parser::Run(std::string_view text, char separator) {
    return DoContent(text, separator);
}

Content Parser::DoContent(std::string_view text, char separator) {
    std::vector<Collection> data;
    std::shared_ptr<const Collection> header, types, explain;
    int rowIndex = 0;

    auto parseRow = [&](size_t begin, size_t end) {
        // The role depends on position alone, so a blank line among the first three rows uses up
        // one of these places. Further down, a blank line becomes a data row without cells.
        CollectionType role = rowIndex == 0   ? CollectionType::Header
                              : rowIndex == 1 ? CollectionType::Type
                              : rowIndex == 2 ? CollectionType::Explain
                                              : CollectionType::Data;
        try {
            Collection row =
                DoCollection(text, separator, begin, end, role == CollectionType::Header ? nullptr : header,
                             role, types.get());
            switch (role) {
                case CollectionType::Header:
                    header = std::make_shared<const Collection>(std::move(row));
                    break;
                case CollectionType::Type:
                    types = std::make_shared<const Collection>(std::move(row));
                    break;
                case CollectionType::Explain:
                    explain = std::make_shared<const Collection>(std::move(row));
                    break;
                case CollectionType::Data:
                    data.push_back(std::move(row));
                    break;
            }
        } catch (const ParseError& e) {
            // DoCollection knows only the column, so the row is added here. If the header row
            // itself fails, `header` is still null and the name stays empty.
            throw e.At(rowIndex, HeaderName(header.get(), e.Column()));
        }
        // Counts rows, not lines: a line break inside quotes does not raise it.
        ++rowIndex;
    };

    size_t quotes = 0;
    size_t begin = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        // Only odd or even matters. A doubled quote inside a quoted cell flips the state twice and
        // so leaves it unchanged.
        if (c == kQuote) ++quotes;
        bool last = i == n - 1;
        if (quotes % 2 != 0) continue;  // inside quotes, or the last row is dropped
        if (c == '\n') {
            size_t end = i;
            // With \r\n line ends the \r would stay in the row's last cell, and a type cell such
            // as "int" would no longer be recognised.
            if (i >= 2 && text[i - 1] == '\r') --end;
            parseRow(begin, std::max(begin, end));
            begin = i + 1;
        } else if (last) {
            // Takes the last row when no line break follows it. Text that ends with a line break
            // gets no extra empty row.
            parseRow(begin, n);
        }
    }
    return Content(std::move(data), std::move(header), std::move(types), std::move(explain));
}

Collection Parser::DoCollection(std::string_view text, char separator, size_t beginPos, size_t endPos,
                                std::shared_ptr<const Collection> headerCollection,
                                CollectionType collectionType, const Collection* typeCollection) {
    Collection row;
    row.m_Header = std::move(headerCollection);
    endPos = std::min(endPos, text.size());
    if (beginPos >= endPos) return row;

    auto addCell = [&](size_t start, size_t end) {
        // One quote is taken off each end, independently of the other. Quotes further in stay as
        // written, so "a""b" becomes a""b. The `e > b` test keeps the length from going below
        // zero.
        size_t b = start, e = end;
        bool leading = b < e && text[b] == kQuote;
        bool trailing = b < e && text[e - 1] == kQuote;
        if (leading) ++b;
        if (trailing && e > b) --e;
        std::string cell(text.substr(b, e - b));
        // The number of cells added so far is the index of this one, so it is read before the cell
        // goes in.
        const int column = row.Length();
        switch (collectionType) {
            case CollectionType::Header:
            case CollectionType::Explain:
                row.m_Items.emplace_back(std::move(cell));
                break;
            case CollectionType::Type:
                try {
                    const ColumnType type = ParseColumnType(cell);
                    row.m_Items.emplace_back().m_Object.emplace<ColumnType>(type);
                } catch (const ParseError& err) {
                    throw ParseError(err.Reason(), -1, column);
                }
                break;
            case CollectionType::Data: {
                // A data row may have fewer cells than the type row, but not more, since an extra
                // cell would have no type to convert by.
                if (!typeCollection || column >= typeCollection->Length())
                    throw ParseError("more cells than the type row has", -1, column);
                const auto* type = std::get_if<ColumnType>(&typeCollection->m_Items[column].m_Object);
                if (!type) throw ParseError("the type row names no type here", -1, column);
                try {
                    row.m_Items.emplace_back(ConvertData(cell, *type));
                } catch (const ParseError& err) {
                    // ConvertData does not know where the cell stands, so its reason is thrown
                    // again with the column added.
                    throw ParseError(err.Reason(), -1, column);
                }
                break;
            }
        }
    };

    size_t quotes = 0;
    size_t cellStart = beginPos;
    for (size_t i = beginPos; i < endPos; ++i) {
        char c = text[i];
        if (c == kQuote) ++quotes;
        // A separator inside quotes is plain text: 1,"a,b",2 makes three cells.
        if (quotes % 2 != 0) continue;  // an open quoted cell at the row's end is dropped
        bool last = i == endPos - 1;
        // Two separators in a row make an empty cell, but one at the row's very end adds nothing
        // after it: "1,,2" has three cells, "1,2," has two.
        if (c == separator) {
            addCell(cellStart, i);
            cellStart = i + 1;
        } else if (last) {
            addCell(cellStart, endPos);
        }
    }
    return row;
}

}  // namespace game::CSV
