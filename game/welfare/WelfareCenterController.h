#pragma once

#include <optional>
#include <string>

#include "game/welfare/WelfareCenterRecords.h"

namespace game {

// The last server state of the welfare center. It keeps no copy in memory: each read parses the stored
// setting afresh and a change survives only when the record is set back. Text that does not read as the
// record counts as absent (and is logged). A lazily created singleton; main thread.
class WelfareCenterController {
public:
    static inline const std::string KEY_WELFARE_CENTER_INFO = "KEY_WELFARE_CENTER_INFO";
    static inline const std::string KEY_WELFARE_CENTER_HOT_TASK_INFO = "KEY_WELFARE_CENTER_HOT_TASK_INFO";

    static WelfareCenterController& GetInstance();

    std::optional<WelfareCenterInfo> welfareCenterInfo() const;
    void welfareCenterInfo(const std::optional<WelfareCenterInfo>& info);  // none: unchanged
    std::optional<WelfareCenterHotTaskInfo> welfareCenterHotTaskInfo() const;
    void welfareCenterHotTaskInfo(const std::optional<WelfareCenterHotTaskInfo>& info);  // none: unchanged

    // Merge an answer into the caches; nothing is stored into a cache that is absent.
    void UpdateInfo(const WelfareCenterSignInResp& resp);
    void UpdateInfo(const WelfareCenterTaskResp& resp);
    void UpdateInfo(const WelfareCenterHotTaskResp& resp);
    void UpdateInfo(const WelfareCenterClaimPropResp& resp);

    // The cached information has the task "newbie" and it can still be done.
    bool HasNewUserTask() const;

private:
    WelfareCenterController() = default;
};

}  // namespace game
