#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/EventArgs.h"

namespace game {

// One new-user gift bubble of the lottery page: the server task it claims and the name of its taken flag.
class LotteryNewUserGiftTask {
public:
    LotteryNewUserGiftTask(std::string taskId, std::string taskName)
        : taskId(std::move(taskId)), taskName(std::move(taskName)) {}

    std::string taskId;
    std::string taskName;

    // The gift is still open (LotteryController's flag of taskName).
    bool enable() const;
    void enable(bool value);
};

// The lucky draw's constants: tip and result-dialog types, server error codes, refresh actions and the
// built-in new-user gifts.
class LotteryConst {
public:
    // "type" of the tip dialog.
    static inline const std::string TIPS_NO_CHANCE = "TIPS_NO_CHANCE";
    static inline const std::string TIPS_TASK_GUIDE = "TIPS_TASK_GUIDE";
    static inline const std::string TIPS_RESULT_THANKS = "TIPS_RESULT_THANKS";
    static inline const std::string TIPS_FRAGMENT_LACK = "TIPS_FRAGMENT_LACK";
    static inline const std::string TIPS_LOTTERY_MAINTAIN = "TIPS_LOTTERY_MAINTAIN";
    static inline const std::string TIPS_LOTTERY_MAINTAIN_CAN_CANCEL = "TIPS_LOTTERY_MAINTAIN_CAN_CANCEL";

    // "type" of the get-reward dialog for sign-in results.
    static inline const std::string REWARD_DIALOG_SIGN_RESULT = "REWARD_DIALOG_SIGN_RESULT";
    static inline const std::string REWARD_DIALOG_SIGN_RESULT_TO_GET_AWARD =
        "REWARD_DIALOG_SIGN_RESULT_TO_GET_AWARD";
    static inline const std::string REWARD_DIALOG_SIGN_AWARD = "REWARD_DIALOG_SIGN_AWARD";

    // Server error codes (ApiException::errorCode).
    static constexpr int32_t ERR_FREE_DRAW_NOT_ENOUGH = 2040;
    static constexpr int32_t ERR_SIGN_IN_ENOUGH = 2041;
    static constexpr int32_t ERR_SIGN_AWARD_TYPE_NOT_EXIST = 2042;
    static constexpr int32_t ERR_FRAGMENT_NOT_ENOUGH = 2043;
    static constexpr int32_t ERR_TASKS_NOT_SHOW = 2044;
    static constexpr int32_t ERR_NOT_SIGN_IN = 2045;
    static constexpr int32_t ERR_AWARD_HAS_GOT = 2046;

    // Actions of "Event:LotteryInfoRefresh".
    static inline const std::string REFRESH_ACTION_ALL = "REFRESH_ACTION_ALL";
    static inline const std::string REFRESH_ACTION_PLAY = "REFRESH_ACTION_PLAY";
    static inline const std::string REFRESH_ACTION_REDEEM = "REFRESH_ACTION_REDEEM";
    static inline const std::string REFRESH_ACTION_NEW_USER_TASK = "REFRESH_ACTION_NEW_USER_TASK";
    static inline const std::string REFRESH_ACTION_DAILY_TASK = "REFRESH_ACTION_DAILY_TASK";
    static inline const std::string REFRESH_ACTION_SIGN = "REFRESH_ACTION_SIGN";
    static inline const std::string REFRESH_ACTION_SIGN_AWARD = "REFRESH_ACTION_SIGN_AWARD";

    // The five gift bubbles, in page order (a new list on every call).
    static std::vector<LotteryNewUserGiftTask> newUserGifts();
};

// "Event:LotteryTipButtonClick": which button of the tip or get-reward dialog was pressed.
class LotteryTipClickEventArgs : public EventArgs {
public:
    LotteryTipClickEventArgs() = default;
    explicit LotteryTipClickEventArgs(std::string type) : type(std::move(type)) {}
    std::string type;
};

// "Event:LotteryCardButtonClick": the lucky-card dialog's answer.
class LotteryCardClickEventArgs : public EventArgs {
public:
    LotteryCardClickEventArgs() = default;
    LotteryCardClickEventArgs(bool usingCard, int32_t probability)
        : usingCard(usingCard), probability(probability) {}
    bool usingCard = false;
    int32_t probability = 0;
};

}  // namespace game
