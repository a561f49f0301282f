#pragma once

#include <string>

namespace game {

// The welfare center's cached state ("KEY_WELFARE_CENTER_INFO"), read afresh on each question. A lazily
// created singleton; main thread.
class WelfareCenterController {
public:
    static inline const std::string KEY_WELFARE_CENTER_INFO = "KEY_WELFARE_CENTER_INFO";
    static inline const std::string NEWBIE = "newbie";

    static WelfareCenterController& GetInstance();

    // The cached information has the task "newbie" and it can still be done.
    bool HasNewUserTask() const;

private:
    WelfareCenterController() = default;
};

}  // namespace game
