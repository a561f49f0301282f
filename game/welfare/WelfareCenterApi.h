#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/welfare/WelfareCenterRecords.h"

namespace game {

// The six welfare-center server calls. Each keeps one in-flight flag: a call made while the same call
// runs sends nothing and its callback never runs. On success the flag is cleared, the answer merged into
// the caches, the callback called with (true, data), then the refresh events sent; on failure (a success
// without data too) the flag is cleared and the callback called with (false, none), nothing else.
class WelfareCenterApi {
public:
    template <class T>
    using Result = std::function<void(bool ok, std::optional<T> data)>;

    static inline bool IsQueryWelfareCenterInfo = false;
    static inline bool IsQueryWelfareCenterHotFragment = false;
    static inline bool IsWelfareCenterSignIn = false;
    static inline bool IsDoWelfareCenterTask = false;
    static inline bool IsGetWelfareCenterHotFragment = false;
    static inline bool IsWelfareCenterClaimProp = false;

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
    // Refresh "FRAGMENT".
    static void WelfareCenterClaimProp(Result<WelfareCenterClaimPropResp> onResult = nullptr);

    // Every flag cleared (a new run in tests).
    static void Reset();
};

}  // namespace game
