#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "game/framework/CSV.h"
#include "game/framework/DataParser.h"
#include "game/framework/StaticDataTable.h"
#include "game/framework/TSingleton.h"
#include "game/framework/TypeNames.h"

namespace game {

// A static data table that cannot be loaded; the message names the table and, where there is one, the
// row and the column.
class StaticDataError : public std::runtime_error {
public:
    StaticDataError(const std::string& table, const std::string& detail)
        : std::runtime_error("static data table '" + table + "': " + detail), table_(table) {}
    const std::string& Table() const { return table_; }

private:
    std::string table_;
};

// Loads each table once, by name, from the text resource "CSV/" + name, and answers rows by row class
// and id. Main thread only (the instance itself is created under the singleton lock).
class StaticDataManager : public TSingleton<StaticDataManager> {
public:
    void Init();

    // The parsed text resource at `path` (separator ','). Throws StaticDataError when it is missing or
    // cannot be parsed.
    static CSV::Content LoadCSV(std::string_view path);

    // Loads "CSV/" + pathID into rows of T and registers them under pathID and under T. Throws
    // StaticDataError; nothing is registered then, except that a row class already registered under
    // another name keeps that name (its rows are added under the new one).
    template <class T>
    void LoadCSV(std::string_view pathID) {
        std::string name(pathID);
        if (_dictStaticData.contains(name)) throw StaticDataError(name, "the table is already loaded");
        StaticDataTable table =
            Parse(name, [](const CSV::Content& c) { return DataParser::ParseCSVToDict<T>(c); });
        Register(name, typeid(T), std::move(table));
    }

    bool HasTable(std::string_view name) const { return _dictStaticData.find(name) != _dictStaticData.end(); }

    // The rows of a registered table; an unregistered name throws StaticDataError.
    const StaticDataTable& getDict(std::string_view name) const;

    // The rows of row class T in table order, or none when no table was loaded for T.
    template <class T>
    std::optional<StaticDataDict<T>> getDict() const {
        const StaticDataTable* table = TableOf(typeid(T));
        if (!table) return std::nullopt;
        return StaticDataDict<T>(*table);
    }

    // The row of class T with key `id`, or none (a missing table logs at information level, a missing
    // id at error level).
    template <class T>
    std::shared_ptr<const T> getDictData(int id) const {
        return std::static_pointer_cast<const T>(FindRow(typeid(T), id));
    }

    // Drops every table (tests).
    void Clear();

private:
    friend class TSingleton<StaticDataManager>;
    StaticDataManager();

    template <class F>
    static StaticDataTable Parse(const std::string& name, F toTable) {
        CSV::Content content = LoadCSV("CSV/" + name);
        try {
            return toTable(content);
        } catch (const CSV::ParseError& e) {
            throw StaticDataError(name, e.what());
        }
    }
    void Register(const std::string& name, std::type_index type, StaticDataTable table);
    const StaticDataTable* TableOf(std::type_index type) const;
    std::shared_ptr<const StaticData> FindRow(std::type_index type, int id) const;

    std::map<std::string, StaticDataTable, std::less<>> _dictStaticData;
    std::unordered_map<std::type_index, std::string> tablePath;
    bool inited = false;
};

}  // namespace game
