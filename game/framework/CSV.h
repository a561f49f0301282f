#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The static-data table text: comma-separated rows, the first three being the column names, the
// column types and the authors' notes; every later row is data, converted by its column's type.
namespace game::CSV {

// The column types a type row may name: "uint", "string", "int", "float", "bool", "long" (any case)
// and "double".
enum class ColumnType { UInt, String, Int, Float, Bool, Long, Double };
std::string_view ColumnTypeName(ColumnType type);

// A cell: text in the header and note rows, a column type in the type row, a typed value in data rows.
using CellValue =
    std::variant<std::monostate, std::string, ColumnType, int32_t, uint32_t, float, double, bool, int64_t>;

// A table text that cannot be read. `row` is the 0-based row of the text (-1 when the failure belongs to
// no row), `column` the 0-based cell (-1 when none) and `columnName` its header text when known.
class ParseError : public std::runtime_error {
public:
    ParseError(std::string reason, int row = -1, int column = -1, std::string columnName = {});
    const std::string& Reason() const { return reason_; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    const std::string& ColumnName() const { return columnName_; }
    ParseError At(int row, std::string columnName) const;

private:
    std::string reason_;
    int row_;
    int column_;
    std::string columnName_;
};

class Item {
public:
    Item() = default;
    explicit Item(CellValue value) : m_Object(std::move(value)) {}

    CellValue m_Object;

    const CellValue& Value() const { return m_Object; }
    // The cell as a T; none when it holds nothing. A value of another type throws std::logic_error.
    template <class T>
    std::optional<T> To() const {
        if (std::holds_alternative<std::monostate>(m_Object)) return std::nullopt;
        if (const T* v = std::get_if<T>(&m_Object)) return *v;
        throw std::logic_error("cell holds a " + TypeOfValue() + " value");
    }
    // The value written as text ("12", "0.5", "True", the text itself).
    std::string ToText() const;
    std::string TypeOfValue() const;
};

class Collection {
public:
    std::vector<Item> m_Items;
    // The table's header row; none for the header row itself.
    std::shared_ptr<const Collection> m_Header;

    int Length() const { return static_cast<int>(m_Items.size()); }
    // Throws std::out_of_range at or past Length.
    const Item& operator[](int index) const;
    // The cell under the first header of that exact name; the row's first cell when no header has it.
    const Item& operator[](std::string_view name) const;
    // The header row's texts (this row's own for the header row).
    std::vector<std::string> GetHeaders() const;
};

class Content {
public:
    Content() = default;
    explicit Content(std::vector<Collection> collections);
    Content(std::vector<Collection> collections, std::shared_ptr<const Collection> header,
            std::shared_ptr<const Collection> types, std::shared_ptr<const Collection> explain);

    std::vector<Collection> m_Collections;  // the data rows, in text order
    std::shared_ptr<const Collection> _headerCollection;
    std::shared_ptr<const Collection> _typeCollection;
    std::shared_ptr<const Collection> _explainCollection;

    int Length() const { return static_cast<int>(m_Collections.size()); }
    // Throws std::out_of_range past the last data row.
    const Collection& operator[](int index) const;
};

class Parser {
public:
    enum class CollectionType { Data = 0, Header = 1, Type = 2, Explain = 3 };

    static Content Run(std::string_view text, char separator);
    // Splits the text into rows (a line break inside double quotes belongs to its cell) and parses each
    // by its role. Throws ParseError.
    static Content DoContent(std::string_view text, char separator);
    // One row: the characters from beginPos up to, not including, endPos. Throws ParseError (its row is
    // -1; DoContent fills it in).
    static Collection DoCollection(std::string_view text, char separator, size_t beginPos, size_t endPos,
                                   std::shared_ptr<const Collection> headerCollection,
                                   CollectionType collectionType, const Collection* typeCollection);
};

}  // namespace game::CSV
