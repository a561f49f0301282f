#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace game {

// Against the beta server, A/B switches read stored overrides ("DEBUG_" + parameter name) instead of
// the SDK. At each start the prefetch of the A/B service fills them for the known parameter names.
class DebugTessik {
public:
    struct Exp {
        std::string status, name, exp_name, exp_type, diversion;
        std::vector<std::pair<std::string, std::string>> config_params;
    };
    struct ExpConfig {
        std::vector<Exp> exps;
        std::vector<std::pair<std::string, std::string>> default_params;
        bool is_whitelist_user = false;
        // Every experiment's config_params, then default_params; a name seen twice gives none.
        std::optional<std::map<std::string, std::string>> ToDic() const;
    };
    struct FetchResp {
        std::optional<ExpConfig> result;
    };
    // The prefetch query (never sent).
    struct FetchQueryConfig {
        FetchQueryConfig(std::string app, std::string token, std::string devid, std::string app_version);
        std::string app, devid, _token, app_version, pid;
        std::string tessik_sdk_version = "1.2.18";
    };
    class BridgeHelper {
    public:
        // The SDK's device identifier.
        static std::string getIdentifier();
    };

    static DebugTessik& GetInstance();

    // The A/B service's access token (configuration "abtest.releaseToken").
    static std::string RELEASE_TOKEN();

    // Decided at the first read, then kept for the run: the beta server is in use, or the game server's
    // base address has the beta host.
    bool Enable();
    // Forgets that decision (a new run).
    void Reset() { _enable.reset(); }
    // Starts the prefetch on the persistent routine host when Enable() is true.
    void TryFetch();
    void Fetch();
    std::string GetParamStringValue(const std::string& paramName, const std::string& defaultValue);
    int GetParamIntValue(const std::string& paramName, int defaultValue);
    bool GetParamBoolValue(const std::string& paramName, bool defaultValue);
    static std::string GetMd5Identifier(const std::string& identifier);

    // The prefetch address: the configured host ("abtest.host", https unless it names a scheme) and
    // "/exp/v1/prefetch".
    static std::string PrefetchUrl();
    // Reads a prefetch answer; none for text that is not such a JSON object.
    static std::optional<FetchResp> ParseFetchResp(const std::string& text);

private:
    DebugTessik() = default;
    static engine::Routine TessikFetch();

    std::optional<bool> _enable;
};

}  // namespace game
