#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program's configuration: assets/config.json, overridden by <data dir>/config.json, overridden by
// command-line pairs. Objects merge key by key; anything else replaces. Keys are dotted paths into the
// JSON ("server.production"). Loaded at start-up on the main thread; read-only afterwards except Set.
class Config {
public:
    // The assets file must exist; the user file may be absent (an empty path skips it). A malformed file
    // (or one whose top level is not an object) throws ConfigError naming the file. Override values are
    // strings as given on the command line; the typed getters convert them.
    static void Load(const std::filesystem::path& assetsConfig, const std::filesystem::path& userConfig,
                     const std::map<std::string, std::string>& overrides = {});
    static bool Has(std::string_view key);
    // A value of another kind converts where that is exact ("42" reads as 42, 7 as "7", "true" as true);
    // otherwise the default.
    static std::string GetString(std::string_view key, std::string def = {});
    static int64_t GetInt(std::string_view key, int64_t def = 0);
    static double GetDouble(std::string_view key, double def = 0);
    static bool GetBool(std::string_view key, bool def = false);
    static const nlohmann::json* Find(std::string_view key);      // nullptr when absent
    static void Set(std::string_view key, nlohmann::json value);  // creates the objects on the way
    static const nlohmann::json& Root();
    static void Reset();  // empty configuration
};

}  // namespace engine
