#pragma once

#include <functional>
#include <optional>

#include "game/net/CommonConfig.h"

namespace game {

// The configuration query and the one-time basic-info report, each refused while one is in flight.
class CommonConfigApi {
public:
    static inline bool IsQueryCommonConfig = false;
    static inline bool IsQueryBasicInfo = false;

    // On success the configuration is stored and its policy page fetched, then result(true, config); a
    // failure, an answer without data, or a query already in flight gives result(false, none).
    static void QueryCommonConfig(const CommonConfigReq& req,
                                  std::function<void(bool, std::optional<CommonConfig>)> result);
    static void QueryBasicInfo();
};

}  // namespace game
