// The messaging-app openid exchange of the local game server.

#include "sim/server/WeChatRoutes.h"

#include <openssl/evp.h>

#include <algorithm>

namespace sim::server {

namespace {

constexpr size_t kCodeDigits = 32;
constexpr size_t kKeptCodes = 50;  // codes remembered per account to refuse a second use

bool IsSimulatedCode(const std::string& code) {
    const std::string prefix = "simwx-";
    if (code.size() != prefix.size() + kCodeDigits || code.rfind(prefix, 0) != 0) return false;
    return std::all_of(code.begin() + static_cast<std::ptrdiff_t>(prefix.size()), code.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Lowercase hexadecimal SHA-256 of the text.
std::string Digest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

nlohmann::ordered_json CodeToOpenId(RouteContext& ctx) {
    std::string code = ctx.RequireString("code");
    if (!IsSimulatedCode(code)) throw RouteError(kInvalidAuthCode, "无效的授权码");
    auto& state = ctx.State();
    auto& used = state["wx_used_codes"];
    if (!used.is_array()) used = nlohmann::ordered_json::array();
    std::string codeDigest = Digest(code);  // the code itself is not kept
    for (const auto& c : used)
        if (c == codeDigest) throw RouteError(kAuthCodeUsed, "授权码已被使用");
    used.push_back(codeDigest);
    while (used.size() > kKeptCodes) used.erase(used.begin());
    std::string openid = std::string("o").append(Digest("openid:" + ctx.Uid()).substr(0, 27));
    state["wx_openid"] = openid;
    ctx.MarkChanged();

    // The local server hands out no messaging-app tokens: the game needs the openid only.
    nlohmann::ordered_json data;
    data["access_token"] = "";
    data["expires_in"] = 7200;
    data["openid"] = openid;
    data["refresh_token"] = "";
    data["scope"] = "snsapi_userinfo";
    data["unionid"] = std::string("u").append(Digest("unionid:" + ctx.Uid()).substr(0, 27));
    return data;
}

}  // namespace

void InstallWeChatRoutes(RouteTable& table) {
    table.Add({"POST", "/zuv/building/wechat/code-openid", BodyKind::JsonObject, CodeToOpenId});
}

}  // namespace sim::server
