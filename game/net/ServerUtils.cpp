#include "game/net/ServerUtils.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "game/net/DravoUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/Orvane/Orvane.h"
#include "game/net/Orvane/Usage.h"
#include "game/net/PrivacyMask.h"

namespace game {

namespace {

// Through the maker SDK's usage bridge: the two events of the server client are recorded during the guide
// too, so they skip Usager's guide filter. A failure is logged and ignored.
void RecordUsage(const std::string& path, const std::vector<KeyValuePair>& pairs) {
    try {
        Orvane::Orvane::Instance().Usage().record(path, pairs);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Usage Record Method Failed!, ") + e.what());
    }
}

}  // namespace

std::string ServerUtils::SecureAddress(std::string_view configured) {
    std::string value(configured);
    while (!value.empty() && (value.back() == '/' || value.back() == ' ')) value.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(value.begin());
    size_t sep = value.find("://");
    if (sep == std::string::npos) return "https://" + value;
    std::string scheme = value.substr(0, sep);
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string rest = value.substr(sep + 3);
    if (scheme == "https") return "https://" + rest;
    if (scheme == "http") {
        auto parts = engine::Url::Parse(value);
        if (parts && engine::Url::IsLoopbackHost(parts->host)) return "http://" + rest;
    }
    engine::Log::Warning("ServerUtils: " + std::string(configured) + " is not an https address; using https");
    return "https://" + rest;
}

std::string ServerUtils::BaseAddress(bool beta) {
    const char* key = beta ? "server.beta" : "server.production";
    std::string host = engine::Config::GetString(key);
    if (host.empty()) engine::Log::Error(std::string("ServerUtils: no server host configured (") + key + ")");
    return SecureAddress(host);
}

bool ServerUtils::IsBetaServer() {
    try {
        return DravoUtils::IsTestServer();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ServerUtils: the server locator cannot tell the server: ") +
                             e.what());
    }
    return false;
}

std::string ServerUtils::GetUrlWithSuffix(std::string_view url) {
    return UrlWrap(BaseAddress(IsBetaServer()) + std::string(url));
}

std::string ServerUtils::UrlWrap(std::string_view text) {
    if (text.find("http") != std::string_view::npos) return std::string(text);
    return "https://" + std::string(text);
}

void ServerUtils::NetReq(std::string_view url, std::string_view bodyString) {
    RecordUsage("Net_Req", {KeyValuePairExt::Paired("api", PrivacyMask::MaskUrl(url)),
                            KeyValuePairExt::Paired("body_string", PrivacyMask::MaskBody(bodyString))});
}

void ServerUtils::NetRespFailed(int32_t code, std::string_view msg, std::string_view url,
                                std::string_view bodyString) {
    RecordUsage("Net_Resp_Failed",
                {KeyValuePairExt::Paired("qel_resp_code", std::to_string(code)),
                 KeyValuePairExt::Paired("qel_resp_msg", std::string(msg)),
                 KeyValuePairExt::Paired("api", PrivacyMask::MaskUrl(url)),
                 KeyValuePairExt::Paired("body_string", PrivacyMask::MaskBody(bodyString))});
}

}  // namespace game
