/*
 * Keeps the configuration as one JSON tree in memory: Load layers the assets file, the user file
 * and the overrides into it, and the getters read it by dotted path. Lookups go through Find,
 * which walks the tree one key segment at a time; the typed getters then convert what it found or
 * fall back to the caller's default. The tree has no lock, so Load, Set and Reset must not overlap
 * reads on another thread.
 */
#include "engine/core/Config.h"

#include <fstream>
#include <sstream>

#include "engine/text/Format.h"

namespace engine {

namespace {

nlohmann::json& RootRef() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}

// Splits "a.b.c"; empty segments make the key invalid.
bool SplitKey(std::string_view key, std::vector<std::string>& parts) {
    parts.clear();
    if (key.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string_view part =
            key.substr(start, dot == std::string_view::npos ? key.size() - start : dot - start);
        // Catches "", ".a", "a..b" and "a.". For "a." the second round starts at 2, the end of the
        // key, where substr still gives an empty view instead of throwing.
        if (part.empty()) return false;
        parts.emplace_back(part);
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// Recurses where both sides are objects: {"a":{"x":1,"y":2}} merged with {"a":{"y":3}} keeps x and
// gives y the value 3. Arrays are replaced whole, and a null in the later file overwrites the
// value instead of removing the key.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
    if (into.is_object() && from.is_object()) {
        for (auto it = from.begin(); it != from.end(); ++it) {
            auto found = into.find(it.key());
            if (found != into.end()) {
                Merge(*found, it.value());
            } else {
                into[it.key()] = it.value();
            }
        }
    } else {
        into = from;
    }
}

nlohmann::json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ConfigError("configuration file " + file.string() + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ConfigError("configuration file " + file.string() + " is malformed: " + e.what());
    }
    // Merge would replace the whole root with a non-object, so it is stopped here.
    if (!parsed.is_object())
        throw ConfigError("configuration file " + file.string() + ": top level is not an object");
    return parsed;
}

}  // namespace

// Starts from an empty tree, so nothing from an earlier Load or Set carries over. The tree is
// built in a local and moved in at the end: a ConfigError from a file or a key leaves the previous
// configuration in place.
void Config::Load(const std::filesystem::path& assetsConfig, const std::filesystem::path& userConfig,
                  const std::map<std::string, std::string>& overrides) {
    nlohmann::json root = nlohmann::json::object();
    if (!assetsConfig.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(assetsConfig, ec))
            throw ConfigError("configuration file " + assetsConfig.string() + " not found");
        Merge(root, ReadFile(assetsConfig));
    }
    if (!userConfig.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(userConfig, ec)) Merge(root, ReadFile(userConfig));
    }
    std::vector<std::string> parts;
    for (auto& [key, value] : overrides) {
        // Checked before the new tree goes live, since Set would throw on the same keys halfway
        // through.
        if (!SplitKey(key, parts)) throw ConfigError("configuration override: bad key \"" + key + "\"");
    }
    RootRef() = std::move(root);
    // The map gives the keys in sorted order, so "a" is set before "a.b"; if both are given, the
    // object made for "a.b" replaces the string at "a".
    for (auto& [key, value] : overrides) Set(key, value);
}

// The pointer leads into the live tree, so don't hold it across Set, Load or Reset. Arrays are not
// entered: "list.0" is absent even if list has elements. A key holding JSON null is found, so Has
// is true while the typed getters return their default.
const nlohmann::json* Config::Find(std::string_view key) {
    std::vector<std::string> parts;
    if (!SplitKey(key, parts)) return nullptr;
    const nlohmann::json* node = &RootRef();
    for (auto& part : parts) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

bool Config::Has(std::string_view key) {
    return Find(key) != nullptr;
}

std::string Config::GetString(std::string_view key, std::string def) {
    const auto* v = Find(key);
    if (!v) return def;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number_integer()) return v->dump();
    if (v->is_number_float()) return Format::General(v->get<double>());
    if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
    return def;
}

int64_t Config::GetInt(std::string_view key, int64_t def) {
    const auto* v = Find(key);
    if (!v) return def;
    // Must come before the is_number_integer test, which is true for unsigned values as well; a
    // value above INT64_MAX gives the default instead of wrapping to a negative.
    if (v->is_number_unsigned()) {
        auto u = v->get<uint64_t>();
        return u <= uint64_t(INT64_MAX) ? int64_t(u) : def;
    }
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (d == double(int64_t(d)) && d > -9.2e18 && d < 9.2e18) return int64_t(d);
        return def;
    }
    if (v->is_string()) return Format::ParseInt(v->get<std::string>()).value_or(def);
    return def;
}

double Config::GetDouble(std::string_view key, double def) {
    const auto* v = Find(key);
    if (!v) return def;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return Format::ParseDouble(v->get<std::string>()).value_or(def);
    return def;
}

bool Config::GetBool(std::string_view key, bool def) {
    const auto* v = Find(key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) {
        auto i = v->get<int64_t>();
        return i == 0 ? false : i == 1 ? true : def;
    }
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0") return false;
    }
    return def;
}

void Config::Set(std::string_view key, nlohmann::json value) {
    std::vector<std::string> parts;
    if (!SplitKey(key, parts)) throw ConfigError("configuration: bad key \"" + std::string(key) + "\"");
    nlohmann::json* node = &RootRef();
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // A missing step comes out of operator[] as null and becomes an object here. A scalar or
        // array in the way is discarded: with a = 5, Set("a.b", 1) leaves {"a":{"b":1}}.
        if (!node->is_object()) *node = nlohmann::json::object();
        node = &(*node)[parts[i]];
    }
    if (!node->is_object()) *node = nlohmann::json::object();
    (*node)[parts.back()] = std::move(value);
}

const nlohmann::json& Config::Root() {
    return RootRef();
}

void Config::Reset() {
    RootRef() = nlohmann::json::object();
}

}  // namespace engine
