/*
 * Fills row objects from parsed table rows by matching header names to the fields a row describes.
 * The templates in the header take the names once from FirstRowHeaders, ask IsKeyedById how rows
 * are keyed, and call ParseCSVData for each row. A cell's value must already have the field's
 * type; the one conversion made here is that of the id.
 */
#include "game/framework/DataParser.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"

namespace game {

namespace {

// Data rows follow the header, type and note rows.
int TextRow(int dataRow) {
    // Data row 0 is text row 3; a negative row stays -1, meaning no row.
    return dataRow < 0 ? -1 : dataRow + 3;
}

// The member pointer has lost its type, so `type` decides the cast. It points into the row object
// and is good only while that row lives.
struct Field {
    std::string_view name;
    void* member;
    CSV::ColumnType type;
};

class FieldCollector : public ColumnVisitor {
public:
    std::vector<Field> fields;

protected:
    void Visit(std::string_view name, void* field, CSV::ColumnType type) override {
        fields.push_back({name, field, type});
    }
};

// The alternative must be exactly V: an int32 cell does not fill an int64 field, and an empty cell
// fills none. `member` must really point to a V, as the cast is unchecked.
template <class V>
bool Assign(void* member, const CSV::CellValue& value) {
    const V* v = std::get_if<V>(&value);
    if (!v) return false;
    *static_cast<V*>(member) = *v;
    return true;
}

bool AssignField(const Field& field, const CSV::CellValue& value) {
    switch (field.type) {
        case CSV::ColumnType::Int:
            return Assign<int32_t>(field.member, value);
        case CSV::ColumnType::UInt:
            return Assign<uint32_t>(field.member, value);
        case CSV::ColumnType::Float:
            return Assign<float>(field.member, value);
        case CSV::ColumnType::Double:
            return Assign<double>(field.member, value);
        case CSV::ColumnType::Bool:
            return Assign<bool>(field.member, value);
        case CSV::ColumnType::String:
            return Assign<std::string>(field.member, value);
        case CSV::ColumnType::Long:
            return Assign<int64_t>(field.member, value);
    }
    return false;
}

// Decimal int32 with surrounding white space and a sign.
std::optional<int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed here; the second test stops
    // "+-5" from reading as -5.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    int32_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one number in range: "12a" and "2147483648" both give none.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

void DataParser::ParseCSVData(StaticData& row, const CSV::Collection& csvData,
                              const std::vector<std::string>* headers, int dataRow) {
    std::vector<std::string> own;
    if (!headers) {
        own = csvData.GetHeaders();
        headers = &own;
    }
    FieldCollector collector;
    row.Describe(collector);
    for (int i = 0; i < csvData.Length(); ++i) {
        // Too many cells is an error, but a shorter row is accepted and leaves its remaining
        // fields at their defaults.
        if (i >= static_cast<int>(headers->size()))
            throw CSV::ParseError("more cells than the header row has", TextRow(dataRow), i);
        const std::string& name = (*headers)[i];
        for (const Field& field : collector.fields) {
            if (field.name != name) continue;
            const CSV::Item& cell = csvData.m_Items[i];
            if (!AssignField(field, cell.m_Object))
                throw CSV::ParseError("column of type " + cell.TypeOfValue() + " for a " +
                                          std::string(CSV::ColumnTypeName(field.type)) + " field",
                                      TextRow(dataRow), i, name);
            break;
        }
    }
}

std::vector<std::string> DataParser::FirstRowHeaders(const CSV::Content& csvCon) {
    // The headers are reached through the first data row, so one must exist even when the text has
    // a header row.
    if (csvCon.Length() == 0) throw CSV::ParseError("the table has no data rows");
    std::vector<std::string> headers = csvCon[0].GetHeaders();
    if (headers.empty()) throw CSV::ParseError("the header row has no cells", 0);
    return headers;
}

bool DataParser::IsKeyedById(const std::vector<std::string>& headers) {
    // Reads the first header unchecked; FirstRowHeaders has already refused an empty list.
    return headers[0] == "id";
}

int DataParser::RowKey(const CSV::Collection& csvData, int dataRow) {
    if (csvData.Length() == 0)
        throw CSV::ParseError("a row without cells in a table keyed by id", TextRow(dataRow));
    // Going through text lets the id column have another type than int: a string cell " 7" gives
    // key 7.
    std::string text = csvData.m_Items[0].ToText();
    auto key = ParseInt32(text);
    if (!key) throw CSV::ParseError("cannot read the id '" + text + "' as int", TextRow(dataRow), 0, "id");
    return *key;
}

void DataParser::LogDuplicate(int key) {
    engine::Log::Error("重复的key = " + std::to_string(key));
}

}  // namespace game
