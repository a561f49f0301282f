#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/KeyValuePairExt.h"

namespace game {

// The server's base address and the usage events of every call.
class ServerUtils {
public:
    // The base address (the beta server's while isBetaService(), else the production server's)
    // followed by the suffix, through UrlWrap.
    static std::string GetUrlWithSuffix(std::string_view url);
    // The text as it is when it contains "http" anywhere, else "https://" in front.
    static std::string UrlWrap(std::string_view text);
    // "Net_Req": "api" = the URL, "body_string" = the body with personal fields masked.
    static void NetReq(std::string_view url, std::string_view bodyString);
    // "Net_Resp_Failed": "qel_resp_code", "qel_resp_msg", "api", "body_string" (masked).
    static void NetRespFailed(int32_t code, std::string_view msg, std::string_view url,
                              std::string_view bodyString);

    // A configured host as an address: "https://" + host, no trailing "/". A value with a scheme keeps it
    // only for https, or for http to a loopback host (the local server); plain http elsewhere becomes
    // https.
    static std::string SecureAddress(std::string_view configured);
    // isBetaService(); false (with a warning) when the platform cannot tell.
    static bool IsBetaServer();
    // The configured base address of one server ("server.beta" or "server.production").
    static std::string BaseAddress(bool beta);
};

}  // namespace game
