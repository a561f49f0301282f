#pragma once

#include <functional>
#include <optional>

#include "game/net/CommonConfig.h"
#include "game/net/InFlightFlag.h"

namespace game {

// The configuration query and the one-time basic-info report (whose answer is not read), each refused
// while one is in flight; both on the server-call road (ServerCall).
class CommonConfigApi {
public:
    static inline InFlightFlag IsQueryCommonConfig{"CommonConfigApi.IsQueryCommonConfig"};
    static inline InFlightFlag IsQueryBasicInfo{"CommonConfigApi.IsQueryBasicInfo"};

    // On success the configuration is stored and its policy page fetched, then result(true, config); a
    // failure, an answer without data, or a query already in flight gives result(false, none).
    static void QueryCommonConfig(const CommonConfigReq& req,
                                  std::function<void(bool, std::optional<CommonConfig>)> result);
    static void QueryBasicInfo();
};

}  // namespace game
