#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sim::android {

// What the simulated Android side answers: outcomes chosen by tests (this API) or by the program (a JSON
// file, "sim.androidScript" in the configuration). Keys are dotted paths into one JSON document; a key that
// is not set means the class's desktop default. Thread-safe.
//
// File form (every member optional):
//   { "token": "…" | null,
//     "serverLocator": { "beta": false, "address": "https://…" | null },
//     "launchIntent": { "action": "…", "extras": { "name": "text" | 1 | true } },
//     "queues": { "some.key": [ answer, answer ] } }
// Each class documents its keys; later classes add their own.
class Script {
public:
    static void Reset();  // nothing scripted
    // Merges a script (objects key by key; "queues" appended). Throws std::invalid_argument when it is not an
    // object. A launch intent in it is applied to the current activity.
    static void Load(const nlohmann::json& script);
    // Throws std::runtime_error naming the file when it cannot be read or is not a JSON object.
    static void LoadFile(const std::filesystem::path& file);

    static void Set(std::string_view key, nlohmann::json value);
    static std::optional<nlohmann::json> Get(std::string_view key);  // none when not set (null is a value)
    static void Remove(std::string_view key);
    // One-time answers: Next takes the oldest pushed answer of a key, else none.
    static void Push(std::string_view key, nlohmann::json value);
    static std::optional<nlohmann::json> Next(std::string_view key);

    // The login token that DravoCore hands out: "token" (none: null), else ConfiguredToken().
    static void SetToken(std::optional<std::string> token);
    // The token of the configuration ("sim.token"), which the local game server also knows.
    static std::string ConfiguredToken();
    // Whether the server locator reports the beta address ("serverLocator.beta").
    static void SetBetaServer(bool beta);
    // An address the locator reports instead of either configured one; none reports null.
    static void SetServerAddress(std::optional<std::string> address);
    // The intent the app was started with ("launchIntent"); applied to the current activity now and at
    // every Install.
    static void SetLaunchIntent(const std::string& action,
                                const nlohmann::json& extras = nlohmann::json::object());
    static void ApplyLaunchIntent();
};

}  // namespace sim::android
