/*
 * Turns text resources into parsed tables and keeps two maps: tables by name, and the table name
 * by row class. Lookups by class go through both, from class to name and from name to table, so
 * Register fills both and Clear empties both. A missing resource or a parse error leaves as a
 * StaticDataError that carries the table's name.
 */
#include "game/framework/StaticDataManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace game {

StaticDataManager::StaticDataManager() {
    Init();
}

void StaticDataManager::Init() {
    if (inited) return;
    _dictStaticData.clear();
    tablePath.clear();
    inited = true;
}

CSV::Content StaticDataManager::LoadCSV(std::string_view path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    std::string name(path);
    // Errors name the table as it is registered, not its resource path: "CSV/item" is reported as
    // "item".
    if (name.rfind("CSV/", 0) == 0) name = name.substr(4);
    if (!asset) throw StaticDataError(name, "resource '" + std::string(path) + "' not found");
    std::string_view text = asset->text;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.remove_prefix(3);  // a byte-order mark is no part of the text
    try {
        return CSV::Parser::Run(text, ',');
    } catch (const CSV::ParseError& e) {
        throw StaticDataError(name, e.what());
    }
}

void StaticDataManager::Register(const std::string& name, std::type_index type, StaticDataTable table) {
    _dictStaticData.emplace(name, std::move(table));
    // emplace does not overwrite, so lookups by class keep answering from the table registered
    // first.
    auto [it, added] = tablePath.emplace(type, name);
    if (!added)
        throw StaticDataError(name, "row class " + SimpleTypeName(type) +
                                        " is already registered for table '" + it->second + "'");
}

const StaticDataTable& StaticDataManager::getDict(std::string_view name) const {
    auto it = _dictStaticData.find(name);
    if (it == _dictStaticData.end()) throw StaticDataError(std::string(name), "no such table is loaded");
    return it->second;
}

const StaticDataTable* StaticDataManager::TableOf(std::type_index type) const {
    auto path = tablePath.find(type);
    if (path == tablePath.end()) return nullptr;
    auto it = _dictStaticData.find(path->second);
    // Map nodes do not move, so this pointer stays valid while more tables are registered; Clear
    // ends it.
    return it == _dictStaticData.end() ? nullptr : &it->second;
}

std::shared_ptr<const StaticData> StaticDataManager::FindRow(std::type_index type, int id) const {
    auto path = tablePath.find(type);
    if (path == tablePath.end()) {
        engine::Log::Info("找不到表：" + SimpleTypeName(type));
        return nullptr;
    }
    const StaticDataTable* table = TableOf(type);
    // The row is shared, so a caller that holds it keeps it alive even after Clear.
    std::shared_ptr<const StaticData> row = table ? table->Find(id) : nullptr;
    if (!row) engine::Log::Error("找不到表：" + path->second + "中的key：" + std::to_string(id));
    return row;
}

void StaticDataManager::Clear() {
    _dictStaticData.clear();
    tablePath.clear();
}

}  // namespace game
