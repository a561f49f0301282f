#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/redpacket/CommonInfo.h"

namespace game {

// Whether a red packet of a kind may be offered now, and the launches of the red-packet dialogs.
// Every answer is computed from the stored common information ("KEY_RED_PACKET_COMMON_INFO"), parsed
// again whenever the stored text differs from the one parsed last. A single instance; main thread.
class RedPacketController {
public:
    enum class RedPacketType {
        NewUser = 0,
        Grade = 1,
        FloorLevel = 2,
        SignIn = 3,
        SignInCoin = 4,
        Bubble = 5,
        Rain = 6,
        Countdown = 7,
        FloorLevelCloud = 8,
        FloorLevelS1 = 9,
        FloorLevelS2 = 10,
        Energy = 11,
    };

    static inline const std::string KEY_RED_PACKET_COMMON_INFO = "KEY_RED_PACKET_COMMON_INFO";
    static inline const std::string KEY_USER_ID = "KEY_USER_ID";

    // The dialog parameter keys (a ParamMap).
    static inline const std::string EXTRA_TYPE = "extra_type";            // int, RedPacketType
    static inline const std::string EXTRA_MSG_TOP = "extra_msg_top";      // text
    static inline const std::string EXTRA_MSG = "extra_msg";              // rich text
    static inline const std::string EXTRA_GRADE = "extra_grade";          // int, 0 when none
    static inline const std::string EXTRA_DAY = "extra_day";              // text, or an empty any
    static inline const std::string EXTRA_IS_RESIGN = "extra_is_resign";  // bool
    static inline const std::string EXTRA_ENABLE_DOUBLE_VIEW = "extra_enable_double_view";  // bool
    // int fen (0: known only from the claim's answer); the coin dialog: the coins as decimal text.
    static inline const std::string EXTRA_AMOUNT = "extra_amount";
    static inline const std::string EXTRA_ENABLE_MY_PACKET_CLICK = "extra_enable_my_packet_click";  // bool
    static inline const std::string EXTRA_BTN_PACKET_TEXT = "extra_btn_packet_text";  // text, or an empty any
    static inline const std::string EXTRA_REWARD_AD_TU = "extra_reward_ad_tu";        // int, ad placement

    static RedPacketController& GetInstance();

    // The store. commonInfo(): the stored record, none when absent, empty or unreadable. CachedCommonInfo:
    // the same, kept until the stored text changes (valid until the next store call).
    // SetCommonInfo: none leaves the stored text alone; a record replaces the members it lists and keeps
    // any others of the stored text.
    std::optional<CommonInfo> commonInfo() const { return CachedCommonInfo(); }
    const std::optional<CommonInfo>& CachedCommonInfo() const;
    void SetCommonInfo(const std::optional<CommonInfo>& info);
    std::string userId() const;
    void SetUserId(const std::string& id);
    // continuous_num of the stored sign-in; 0 without one.
    int signInContinuousNum() const;

    // Availability tests: the record or row that makes the packet claimable, else none.
    // With no stored record: the new-user test always starts the common-info query; grade, floor and
    // stage tests only when asked to (forceUpdate / needQuery).
    std::optional<NewUserRewardInfo> QueryNewUserRedPacket();
    std::optional<ActRewardInfo> QueryGradeRedPacket(int level, bool forceUpdate);
    std::optional<ActRewardInfo> QueryFloorLevelRedPacket(int level, bool needQuery);
    // On the construction-stage rewards (row floor x 10 + stage).
    std::optional<ActRewardInfo> QueryFloorLevelSXRedPacket(int level, int sX, bool needQuery);
    std::optional<ActRewardInfo> QueryFloorLevelS1RedPacket(int level, bool needQuery) {
        return QueryFloorLevelSXRedPacket(level, 1, needQuery);
    }
    std::optional<ActRewardInfo> QueryFloorLevelS2RedPacket(int level, bool needQuery) {
        return QueryFloorLevelSXRedPacket(level, 2, needQuery);
    }
    std::optional<BubbleRewardInfo> QueryBubbleRedPacket() const;
    std::optional<CountdownInfo> QueryCountdownRedPacket() const;
    std::optional<EnergyInfo> QueryEnergyRedPacket() const;
    std::optional<GiftInfo> QueryGiftRedPacket() const;
    std::optional<FreeBoxInfo> QueryFreeBoxRedPacket() const;
    // The rain A/B switch, an unused allowance, and fewer than five offers today, tested in that order.
    std::optional<RainInfo> QueryRainRedPacket() const;
    // The shown sign-in week; none without a stored sign-in.
    std::optional<std::vector<SignInfoDetail>> QuerySignRedPacketDetailList() const;
    // Today's day of the shown sign-in week.
    std::optional<SignInfoDetail> QuerySignRedPacketTodayDetail() const;

    // Launches: each opens its dialog when its test finds a claimable packet and answers whether it did;
    // otherwise nothing happens.
    bool TryShowNewUserRedPacketDialog();  // older dialog
    // Newer dialog. Without the common information it is asked for on the player's behalf (retried,
    // RedPacketApi::QueryCommonInfoForPlayer) and the dialog opens once it comes; onUnavailable runs when
    // the packet cannot be shown: the level has none to claim, or the information never came.
    bool TryShowGradeRedPacketDialog(int level, std::function<void()> onUnavailable = {});
    // The lowest worker level up to the discovered one with an unclaimed packet; never starts a query.
    bool TryShowGradeRedPacketDialogByNotify();
    bool TryShowFloorLevelRedPacketDialog(int level, bool isDouble);  // older dialog
    bool TryShowFloorLevelCloudRedPacketDialog(int level);            // older dialog
    bool TryShowFloorLevelS1RedPacketDialog(int level);               // newer; never starts a query
    bool TryShowFloorLevelS2RedPacketDialog(int level);               // newer; never starts a query
    bool TryShowBubbleRedPacketDialog();
    bool TryShowCountdownRedPacketDialog();
    // Also counts the offer in today's rain task.
    bool TryShowRainRedPacketDialog();
    bool TryShowEnergyRedPacketDialog();
    // The day chosen in the sign-in list: a coin day opens "ALertUI/RedPacketCoinDialog", a cash day the
    // newer dialog. None opens nothing.
    bool TryShowSignInRedPacketDialog(const std::optional<SignInfoDetail>& detail);

    // The eleven dialog parameters, in this order, under their "extra_" keys: "ALertUI/RedPacketDialog"
    // (older) and "ALertUI/RedPacketNewDialog" (newer), cached.
    void ShowRedPacketDialog(RedPacketType type, const std::string& msgTop, const std::string& msg, int level,
                             const std::optional<std::string>& day, bool isResign, bool enableDoubleView,
                             int amount, bool enableMyPacketClick,
                             const std::optional<std::string>& btnPacketText, int adRewardTu);
    void ShowRedPacketNewDialog(RedPacketType type, const std::string& msgTop, const std::string& msg,
                                int level, const std::optional<std::string>& day, bool isResign,
                                bool enableDoubleView, int amount, bool enableMyPacketClick,
                                const std::optional<std::string>& btnPacketText, int adRewardTu);

    // The "extra_msg" lines with the maximum in whole yuan.
    static std::string FormatA(int yuan);
    static std::string FormatB(int yuan);
    static std::string FormatC(int yuan);

private:
    RedPacketController() = default;
    // The text CachedCommonInfo parsed last, and its record.
    mutable std::optional<std::string> parsedText_;
    mutable std::optional<CommonInfo> parsedInfo_;
    bool TryShowFloorLevelSXRedPacketDialog(int level, int sX);
    // The level's packet from the stored information, when it has one to claim.
    bool ShowGradeRedPacketDialog(int level);
};

}  // namespace game
