#pragma once

#include "sim/server/RouteTable.h"

namespace sim::server {

// The messaging-app openid exchange: POST "/zuv/building/wechat/code-openid" with {"code"}. A code of the
// simulated login ("simwx-" and 32 lowercase hexadecimal digits) is taken once; the answer's openid is
// the account's own, the same at every exchange. A malformed code answers kInvalidAuthCode, a code used
// before kAuthCodeUsed.
void InstallWeChatRoutes(RouteTable& table);

inline constexpr int32_t kInvalidAuthCode = 40029;
inline constexpr int32_t kAuthCodeUsed = 40163;

}  // namespace sim::server
