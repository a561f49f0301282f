/*
 * Keeps the server's configuration as JSON text in the settings and its policy page as one file
 * per version. FetchConfig starts the query; CommonConfigApi hands a good answer back through
 * SetCommonConfig and DownloadFileAsync before the action runs. No copy is held in memory: the
 * setting is parsed anew on each read, and the stored version picks the page file. Both page
 * routines run on StaticRoutine and report a failure at most by a log line.
 */
#include "game/net/CommonConfigManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/StaticRoutine.h"
#include "game/net/CommonConfigApi.h"
#include "game/net/JsonMapper.h"

namespace game {

namespace {

// https, or http to a loopback host (the local server).
bool IsSecureAddress(const std::string& url) {
    auto parts = engine::Url::Parse(url);
    if (!parts) return false;
    return parts->scheme == "https" || (parts->scheme == "http" && engine::Url::IsLoopbackHost(parts->host));
}

}  // namespace

CommonConfigManager& CommonConfigManager::GetInstance() {
    static CommonConfigManager instance;
    return instance;
}

void CommonConfigManager::FetchConfig(std::function<void(const CommonConfig&)> action) {
    if (engine::Network::Reachability() == engine::NetworkReachability::NotReachable) {
        if (action) action(commonConfigWithFallback());
        return;
    }
    CommonConfigReq req;
    req.source = CommonConfigReqSource();
    req.key = "policy";
    req.group = 1;
    // The answer's own arguments are ignored: a good one is already stored by now, and after a
    // failure the earlier stored configuration, or the fallback, still serves. The captured this
    // stays valid because the instance is a function-local static.
    CommonConfigApi::QueryCommonConfig(req, [this, action](bool, std::optional<CommonConfig>) {
        if (action) action(commonConfigWithFallback());
    });
}

std::optional<CommonConfig> CommonConfigManager::commonConfig() const {
    std::string text = engine::Settings::GetString(KEY_COMMON_REMOTE_CONFIG);
    // Nothing stored yet is a normal state and gets no warning, unlike text that fails to parse.
    if (text.empty()) return std::nullopt;
    JsonErrors errors;
    auto config = JsonMapper::Parse<CommonConfig>(text, errors);
    if (!config)
        engine::Log::Warning("CommonConfigManager: the stored configuration is unreadable: " +
                             errors.lastMessage);
    return config;
}

void CommonConfigManager::SetCommonConfig(const std::optional<CommonConfig>& config) {
    if (!config) return;
    engine::Settings::SetString(KEY_COMMON_REMOTE_CONFIG, JsonMapper::Write(*config).dump());
}

CommonConfig CommonConfigManager::commonConfigWithFallback() const {
    if (auto config = commonConfig()) return *config;
    // The fallback is not written to the settings, so while it is in use localPrivacyPolicyPath
    // stays empty and no local page counts as available.
    return CommonConfig(BuildGameDefine::URL_PRIVACY_POLICY(), BuildGameDefine::agreeVerson);
}

std::string CommonConfigManager::remoteConfigCachePath() {
    return (engine::Paths::PersistentData() / "RemoteConfigCache").string() + "/";
}

std::string CommonConfigManager::GetPrivacyPolicyFilePath(int32_t version) {
    // Version 3 gives "privacypolicy_3.html", so a page of one version does not overwrite that of
    // another.
    return remoteConfigCachePath() + "privacypolicy_" + std::to_string(version) + ".html";
}

std::string CommonConfigManager::localPrivacyPolicyPath() const {
    auto config = commonConfig();
    return config ? GetPrivacyPolicyFilePath(config->version) : std::string();
}

bool CommonConfigManager::isLocalPrivacyPolicyAvailable() const {
    auto config = commonConfig();
    return config && engine::File::Exists(GetPrivacyPolicyFilePath(config->version));
}

void CommonConfigManager::DownloadFileAsync(const std::string& url, int32_t version) {
    std::error_code ec;
    // With the error code passed, a folder that cannot be made does not throw here.
    std::filesystem::create_directories(remoteConfigCachePath(), ec);
    std::string path = GetPrivacyPolicyFilePath(version);
    // Existence alone is enough, as DownloadFile writes the page atomically; changed content under
    // the same version is not fetched again.
    if (engine::File::Exists(path)) return;
    if (!IsSecureAddress(url)) {
        engine::Log::Warning("CommonConfigManager: the policy page is fetched over https only, not " + url);
        return;
    }
    StaticRoutine::StartRoutine(DownloadFile(url, path));
}

// Takes its strings by value: they must live in the routine's own frame, since references to the
// caller's strings could dangle after the first co_await.
engine::Routine CommonConfigManager::DownloadFile(std::string url, std::string filePath) {
    auto request = engine::WebRequest::Get(url);
    co_await request->Send();
    long code = request->ResponseCode();
    // Leaving before the write keeps the file missing, so a later DownloadFileAsync for this
    // version tries again.
    if (request->Result() != engine::WebRequestResult::Success || code < 200 || code > 299) {
        engine::Log::Warning("CommonConfigManager: the policy page " + url + " was not fetched (" +
                             (request->Error().empty() ? "HTTP " + std::to_string(code) : request->Error()) +
                             ")");
        co_return;
    }
    try {
        engine::File::WriteAtomic(filePath, request->Text());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("CommonConfigManager: ") + e.what());
    }
}

void CommonConfigManager::LoadLocalPrivacyPolicyFile(std::function<void(const std::string&)> action) {
    if (!isLocalPrivacyPolicyAvailable()) return;
    StaticRoutine::StartRoutine(LoadFile("file:///" + localPrivacyPolicyPath(), std::move(action)));
}

engine::Routine CommonConfigManager::LoadFile(std::string fileUrl,
                                              std::function<void(const std::string&)> action) {
    auto request = engine::WebRequest::Get(fileUrl);
    co_await request->Send();
    const std::string& text = request->Text();
    if (!text.empty() && action) action(text);
}

}  // namespace game
