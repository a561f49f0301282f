#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/net/InFlightFlag.h"
#include "game/welfare/WelfareCenterRecords.h"

namespace game {

// The six welfare-center server calls, on the one server-call road (ServerCall). Each keeps one in-flight
// flag: a call made while the same call runs sends nothing and its callback never runs. On success (an
// answer holding every field its record requires) the flag is cleared, the answer merged into the
// caches, the callback called with (true, data), then the refresh events sent; on failure the flag is
// cleared and the callback called with (false, none), nothing else. The four claims carry a request id
// and ask the server again when no answer comes.
class WelfareCenterApi {
public:
    template <class T>
    using Result = std::function<void(bool ok, std::optional<T> data)>;

    static inline InFlightFlag IsQueryWelfareCenterInfo{"WelfareCenterApi.IsQueryWelfareCenterInfo"};
    static inline InFlightFlag IsQueryWelfareCenterHotFragment{
        "WelfareCenterApi.IsQueryWelfareCenterHotFragment"};
    static inline InFlightFlag IsWelfareCenterSignIn{"WelfareCenterApi.IsWelfareCenterSignIn"};
    static inline InFlightFlag IsDoWelfareCenterTask{"WelfareCenterApi.IsDoWelfareCenterTask"};
    static inline InFlightFlag IsGetWelfareCenterHotFragment{
        "WelfareCenterApi.IsGetWelfareCenterHotFragment"};
    static inline InFlightFlag IsWelfareCenterClaimProp{"WelfareCenterApi.IsWelfareCenterClaimProp"};

    // Refresh "ALL".
    static void QueryWelfareCenterInfo(Result<WelfareCenterInfo> onResult = nullptr);
    // The hot-task event only.
    static void QueryWelfareCenterHotFragment(Result<WelfareCenterHotTaskInfo> onResult = nullptr);
    // Refresh "SIGN_IN_FRAGMENT".
    static void WelfareCenterSignIn(Result<WelfareCenterSignInResp> onResult = nullptr);
    // Refresh "TASK_FRAGMENT".
    static void DoWelfareCenterTask(const std::string& taskId,
                                    Result<WelfareCenterTaskResp> onResult = nullptr);
    // Refresh "FRAGMENT", then the hot-task event.
    static void GetWelfareCenterHotFragment(const std::string& type,
                                            Result<WelfareCenterHotTaskResp> onResult = nullptr);
    // Redeems the full set of that award type; an answer that redeemed another set is a failure.
    // Refresh "FRAGMENT".
    static void WelfareCenterClaimProp(const std::string& awardType,
                                       Result<WelfareCenterClaimPropResp> onResult = nullptr);
};

}  // namespace game
