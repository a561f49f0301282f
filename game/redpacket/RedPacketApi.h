#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/framework/EventArgs.h"
#include "game/redpacket/CommonInfo.h"

namespace game {

// The payload of "Event:QueryCommonInfoComplete".
class QueryCommonInfoCompleteEventArgs : public EventArgs {
public:
    bool success = false;
};

// The red packets' server calls. A call while the same one is in flight is dropped without a callback.
class RedPacketApi {
public:
    static inline const std::string EVENT_QUERY_COMMON_INFO_COMPLETE = "Event:QueryCommonInfoComplete";

    static inline bool IsQueryCommonInfo = false;

    // Refreshes the stored common information and the user id; then onResult and
    // "Event:QueryCommonInfoComplete" (also after a failure, which leaves the stored record).
    static void QueryCommonInfo(std::function<void(bool, std::optional<CommonInfo>)> onResult = {});
};

}  // namespace game
