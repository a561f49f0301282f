#include "game/net/JsonMapper.h"

#include "engine/text/Format.h"
#include "game/framework/TypeNames.h"

namespace game {

namespace detail {

std::string TypeNameOf(const std::type_info& type) {
    return SimpleTypeName(type);
}

std::string Describe(const nlohmann::ordered_json& value) {
    if (value.is_null()) return "{null}";
    std::string text = value.dump();
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

std::string ConvertError(const nlohmann::ordered_json& value, std::string_view type,
                         const std::string& path) {
    return "Error converting value " + Describe(value) + " to type '" + std::string(type) + "'. Path '" +
           path + "'.";
}

std::string KindError(const nlohmann::ordered_json& value, std::string_view type, const std::string& path) {
    return "Unexpected JSON " + std::string(value.type_name()) + " for type '" + std::string(type) +
           "'. Path '" + path + "'.";
}

std::string JoinPath(const std::string& path, std::string_view key) {
    if (path.empty()) return std::string(key);
    return path + "." + std::string(key);
}

std::string IndexPath(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

double FloatToDouble(float v) {
    return engine::Format::FloatAsDouble(v);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return engine::Format::ParseInt(text);
}

std::optional<double> ParseReal(std::string_view text) {
    return engine::Format::ParseDouble(text);
}

}  // namespace detail

std::optional<nlohmann::ordered_json> JsonMapper::ParseText(std::string_view text, JsonErrors& errors) {
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        errors.Add(e.what());
    }
    return std::nullopt;
}

}  // namespace game
