#pragma once

#include <cstdint>
#include <string>

#include "game/net/JsonMapper.h"

namespace game {

// The openid exchange's request: the messaging app's one-time authorisation code.
struct WXOpenIdReq {
    std::string code;

    template <class V>
    void Describe(V& v) {
        v("code", code);
    }
};

// The openid exchange's answer; the game reads `openid` only.
struct WXOpenIdResp {
    std::string access_token;
    int32_t expires_in = 0;
    std::string openid;
    std::string refresh_token;
    std::string scope;
    std::string unionid;

    template <class V>
    void Describe(V& v) {
        v("access_token", access_token);
        v("expires_in", expires_in);
        v("openid", openid, kRequired);
        v("refresh_token", refresh_token);
        v("scope", scope);
        v("unionid", unionid);
    }
};

// The player's openid as the cached withdraw information keeps it.
struct WechatInfo {
    std::string open_id;

    template <class V>
    void Describe(V& v) {
        v("open_id", open_id);
    }
};

}  // namespace game
