#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/CSV.h"
#include "game/framework/StaticData.h"
#include "game/framework/StaticDataTable.h"

namespace game {

// Turns parsed table rows into row objects by header name. Failures throw CSV::ParseError naming the
// row and the column.
class DataParser {
public:
    // One T per data row, keyed by the "id" column when the first header is exactly "id", else by the
    // row's position. A repeated key logs "重复的key = " + key and keeps the first row.
    template <std::derived_from<StaticData> T>
    static StaticDataTable ParseCSVToDict(const CSV::Content& csvCon) {
        std::vector<std::string> headers = FirstRowHeaders(csvCon);
        const bool keyedById = IsKeyedById(headers);
        StaticDataTable table(typeid(T));
        for (int i = 0; i < csvCon.Length(); ++i) {
            const CSV::Collection& csvData = csvCon[i];
            int key = keyedById ? RowKey(csvData, i) : i;
            auto row = std::make_shared<T>();
            ParseCSVData(*row, csvData, &headers, i);
            if (!table.Add(key, std::move(row))) LogDuplicate(key);
        }
        return table;
    }

    // One T per data row, in text order, without keys.
    template <std::derived_from<StaticData> T>
    static std::vector<std::shared_ptr<StaticData>> ParseCSVToList(const CSV::Content& csvCon) {
        std::vector<std::string> headers = FirstRowHeaders(csvCon);
        std::vector<std::shared_ptr<StaticData>> out;
        for (int i = 0; i < csvCon.Length(); ++i) {
            auto row = std::make_shared<T>();
            ParseCSVData(*row, csvCon[i], &headers, i);
            out.push_back(std::move(row));
        }
        return out;
    }

    // Sets each field of `row` from the cell under the header of its name; cells whose header names no
    // field are skipped. `headers` none: the row's own. `dataRow` (0-based) only names the row in errors.
    static void ParseCSVData(StaticData& row, const CSV::Collection& csvData,
                             const std::vector<std::string>* headers = nullptr, int dataRow = -1);

private:
    static std::vector<std::string> FirstRowHeaders(const CSV::Content& csvCon);
    static bool IsKeyedById(const std::vector<std::string>& headers);
    static int RowKey(const CSV::Collection& csvData, int dataRow);
    static void LogDuplicate(int key);
};

}  // namespace game
