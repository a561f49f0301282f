#pragma once

#include <cstdint>
#include <string>

namespace game {

// The server's common configuration: the privacy-policy page and its version.
struct CommonConfig {
    std::string url;
    int32_t version = 0;

    CommonConfig() = default;
    CommonConfig(std::string url, int32_t version) : url(std::move(url)), version(version) {}

    template <class V>
    void Describe(V& v) {
        v("url", url);
        v("version", version);
    }
};

// Which app asks: its package identifier and its version text with every "." removed ("1.2.3" is "123").
struct CommonConfigReqSource {
    std::string app_name;
    std::string version;

    // Filled from the configuration ("app.packageName", "app.version").
    CommonConfigReqSource();
    CommonConfigReqSource(std::string appName, const std::string& appVersion);

    template <class V>
    void Describe(V& v) {
        v("app_name", app_name);
        v("version", version);
    }
};

struct CommonConfigReq {
    CommonConfigReqSource source;
    std::string key;
    int32_t group = 0;

    template <class V>
    void Describe(V& v) {
        v("source", source);
        v("key", key);
        v("group", group);
    }
};

// The one-time basic-info report: an empty object.
struct BasicInfoReq {
    template <class V>
    void Describe(V&) {}
};

}  // namespace game
