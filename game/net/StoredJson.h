#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/net/JsonMapper.h"

namespace game {

// A record kept as JSON text under a stored key. None when nothing is stored; a text that reads badly is
// logged (naming `owner` and the key) and gives what could be read.
template <class T>
std::optional<T> ReadStoredJson(const std::string& key, std::string_view owner) {
    std::string text = engine::Settings::GetString(key);
    if (text.empty()) return std::nullopt;
    JsonErrors errors;
    auto value = JsonMapper::Parse<T>(text, errors);
    if (errors.Any())
        engine::Log::Warning(std::string(owner) + ": the cache " + key +
                             " reads badly: " + errors.lastMessage);
    return value;
}

// Stores the record as JSON text; none leaves the stored text alone.
template <class T>
void WriteStoredJson(const std::string& key, const std::optional<T>& value) {
    if (value) engine::Settings::SetString(key, JsonMapper::Write(*value).dump());
}

}  // namespace game
