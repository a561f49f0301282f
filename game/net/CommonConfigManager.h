#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/net/CommonConfig.h"

namespace game {

// Keeps the latest common configuration in the stored setting "KEY_COMMON_REMOTE_CONFIG" (a built-in
// fallback while none was fetched) and each version's privacy-policy page in a file under
// <data>/RemoteConfigCache/, fetched once over https and written only after a complete 2xx download.
class CommonConfigManager {
public:
    static constexpr const char* KEY_COMMON_REMOTE_CONFIG = "KEY_COMMON_REMOTE_CONFIG";

    static CommonConfigManager& GetInstance();

    // Offline: `action` at once with the configuration or the fallback. Otherwise the query, and then
    // `action` with the configuration (or fallback) as it is after the answer, whatever the answer was.
    void FetchConfig(std::function<void(const CommonConfig&)> action);

    // The stored configuration, or none (absent, empty or unreadable). Setting stores it.
    std::optional<CommonConfig> commonConfig() const;
    void SetCommonConfig(const std::optional<CommonConfig>& config);
    // The stored configuration, else the built-in one: the privacy-policy page on the maker's content
    // host (BuildGameDefine::URL_PRIVACY_POLICY) and the agreement version built into the game
    // (BuildGameDefine::agreeVerson).
    CommonConfig commonConfigWithFallback() const;

    bool isLocalPrivacyPolicyAvailable() const;
    // The page file of the stored version, or "" when nothing is stored.
    std::string localPrivacyPolicyPath() const;
    static std::string GetPrivacyPolicyFilePath(int32_t version);
    // <persistent data>/RemoteConfigCache/
    static std::string remoteConfigCachePath();

    // Fetches the page of that version once (when its file is missing), on the persistent routine host.
    void DownloadFileAsync(const std::string& url, int32_t version);
    // When a page file of the stored version exists, reads it without blocking and passes its text (when
    // not empty); otherwise does nothing and never calls `action`.
    void LoadLocalPrivacyPolicyFile(std::function<void(const std::string&)> action);

private:
    CommonConfigManager() = default;
    static engine::Routine DownloadFile(std::string url, std::string filePath);
    static engine::Routine LoadFile(std::string fileUrl, std::function<void(const std::string&)> action);
};

}  // namespace game
