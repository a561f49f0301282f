/*
 * Supplies the parts of the mapper that need no template: the wording of error messages, the paths
 * they quote, number conversion and the guarded text parser. The templates in the header call
 * these while they walk a value.
 */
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
    // Keeps quoted values to 80 bytes: a text of 81 is cut to 77 plus three dots.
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

std::string RequiredError(std::string_view key, const std::string& path) {
    return "Required property '" + std::string(key) + "' not found in JSON. Path '" + path + "'.";
}

std::string JoinPath(const std::string& path, std::string_view key) {
    // At the root there is no leading dot: "data", then "data.list", and IndexPath makes
    // "data.list[2]".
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

namespace {

struct TooDeep {};

}  // namespace

std::optional<nlohmann::ordered_json> JsonMapper::ParseText(std::string_view text, JsonErrors& errors) {
    using Event = nlohmann::ordered_json::parse_event_t;
    // The parser keeps its own stack; the guard stops the tree before it is too deep for recursion.
    auto guard = [](int depth, Event event, nlohmann::ordered_json&) {
        // The root container starts at depth 0, so 256 nested containers pass and the 257th throws
        // before it is added to the tree.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth)
            throw TooDeep{};
        // True keeps the element; false would make the parser silently drop it.
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end(), guard);
    } catch (const nlohmann::json::parse_error& e) {
        errors.Add(e.what());
    } catch (const TooDeep&) {
        errors.Add(kTooDeepMessage);
    }
    return std::nullopt;
}

}  // namespace game
