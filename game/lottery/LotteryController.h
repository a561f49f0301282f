#pragma once

#include <optional>
#include <string>

#include "game/common/BuildGameDefine.h"
#include "game/lottery/LotteryRecords.h"

namespace game {

// The lottery page's state between server calls, and the opener of the lottery dialogs. The page info
// lives only as JSON text in stored settings: each read parses it afresh (text that does not read counts
// as absent), and a merge of a server answer does nothing without a stored page info. A lazily created
// singleton; main thread.
class LotteryController {
public:
    static inline const std::string KEY_LOTTERY_PAGE_INFO = "KEY_LOTTERY_PAGE_INFO";
    static inline const std::string KEY_LAST_USE_LOTTERY_CARD = "last_use_lottery_card";
    static inline const std::string KEY_NEW_USER_GIFT_PREFIX = "new_user_gift_";

    // The lottery dialogs' templates.
    static inline const std::string& DIALOG_LOTTERY_TIP = BuildGameDefine::DIALOG_LOTTERY_TIP;
    static inline const std::string& DIALOG_LOTTERY_GET_REWARD = BuildGameDefine::DIALOG_LOTTERY_GET_REWARD;
    static inline const std::string& DIALOG_LOTTERY_DRAW_REWARD = BuildGameDefine::DIALOG_LOTTERY_DRAW_REWARD;
    static inline const std::string& DIALOG_LOTTERY_EXCHANGE = BuildGameDefine::DIALOG_LOTTERY_EXCHANGE;

    static LotteryController& GetInstance();

    bool isShowingPage = false;  // the lottery page is open (set and cleared by the page)

    std::optional<LotteryPageInfo> lotteryPageInfo() const;
    void lotteryPageInfo(const std::optional<LotteryPageInfo>& info);  // none: unchanged

    // The lucky card was used today (local date).
    bool usedCardToday() const;
    void usedCardToday(bool);  // stores today's date, whatever the value

    bool isNewUserGiftEnable(const std::string& taskName) const;
    void setNewUserGiftEnable(const std::string& taskName, bool enable);

    // Merges a server answer into the stored page info.
    void UpdatePageInfo(const LotteryPlayResult& result);
    void UpdatePageInfo(const LotterySignResult& result);
    void UpdatePageInfo(const LotterySignAwardResult& result);
    void UpdatePageInfo(const LotteryRedeemResult& result);
    void UpdatePageInfo(const LotteryTaskResult& result);

    // The dialogs (each opened cached through UIManager). "title" and "sub_title" go only when both are
    // given.
    void ShowTipsDialog(const std::string& source, const std::string& type, int num,
                        const std::string& imageUrl, bool btnBack,
                        const std::optional<std::string>& title = std::nullopt,
                        const std::optional<std::string>& subtitle = std::nullopt);
    // A notice's maintenance tip; counts its showings.
    void ShowNotifyDialog(const std::string& source, const std::optional<LotteryNotify>& notice);
    void ShowCardDialog(const std::string& source);
    // The get-reward dialog for fragment, amount and thanks prizes; the usage event for every prize.
    void ShowPlayResultDialog(const std::string& source, const std::optional<LotteryPlayResult>& playResult,
                              bool isFromNewUserBubble = false, const std::string& taskId = {});
    void ShowRewardDialog(const std::string& source, const std::optional<LotteryPlayResult>& playResult);
    void ShowSignInResultDialog(const std::string& source,
                                const std::optional<LotterySignResult>& signResult);
    void ShowSignAwardResultDialog(const std::string& source,
                                   const std::optional<LotterySignAwardResult>& signAwardResult);
    // The exchange form when enough fragments are held, else the lacking-fragments tip; nothing once claimed.
    void ShowLotteryRedeemPage(const std::string& source, const std::optional<LotteryFragment>& fragment);

    // Back to a new run (tests).
    void Reset() { isShowingPage = false; }

private:
    LotteryController() = default;
};

}  // namespace game
