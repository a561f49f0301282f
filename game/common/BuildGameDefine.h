/*
 * Gathers fixed strings and numbers in one class without instance state, so that the code that
 * opens a dialog or sends an event and the code that answers it use the same text. The strings are
 * inline statics, defined here once for the whole program; the numbers are compile-time constants.
 * Only the two policy addresses are computed, in the .cpp file, from a PATH constant and the
 * configured host. What counts at run time is the text of a constant, which does not always follow
 * its name.
 */
#pragma once

#include <string>

namespace game {

// The names every feature shares: dialog template paths (under "UI/"), event names of the event bus,
// text ids of the text table "I18N", the policy pages, the agreement version and the tower's layout.
class BuildGameDefine {
public:
    // An object of this class carries no data; the members are static and are reached through the
    // class name.
    BuildGameDefine() = default;

    // Dialogs: "BuildGameUI/"
    static inline const std::string DIALOG_BUILD_GAME_RESULT = "BuildGameUI/BuildGameResultDialog";
    // The template is called "Selection" where the constant says CHOICE, so look for its uses by
    // the constant and for the template by the text.
    static inline const std::string DIALOG_BUILD_GAME_CHOICE = "BuildGameUI/BuildGameSelectionDialog";
    static inline const std::string DIALOG_BUILD_GAME_BONUS = "BuildGameUI/BuildGameBonusDialog";

    // Dialogs: "ALertUI/"
    static inline const std::string DIALOG_BUILD_GAME_RANKING_NEW = "ALertUI/RankingDialogNew";
    // The capital L of "ALertUI" belongs to each path of this group; "AlertUI" would be a
    // different string.
    static inline const std::string DIALOG_MERGE_GAME_WORKER_DISCOVER = "ALertUI/WorkerDiscoverAlertUI";
    // A template of its own, not the previous one with a flag: a change to the layout of one does
    // not reach the other.
    static inline const std::string DIALOG_MERGE_GAME_WORKER_DISCOVER_AD = "ALertUI/WorkerDiscoverAlertUIAd";
    static inline const std::string DIALOG_OFFLINE = "ALertUI/OfflineAlertUI";
    static inline const std::string ALERT_UI_UPGRADER_WORKER = "ALertUI/WorkerUpgradeAlertUI";
    // Leads to the "FreeWorker" template. The gift reward dialog and the gift box of the welfare
    // center have their own constants further down.
    static inline const std::string ALERT_UI_GIFT_BOX = "ALertUI/FreeWorkerAlertUI";
    static inline const std::string ALERT_UI_ACHIEVEMENT = "ALertUI/AchievementAlertUI";
    // COM stands for "Complete" in the path; the constant above, without it, opens a different
    // template.
    static inline const std::string ALERT_UI_ACHIEVEMENT_COM = "ALertUI/AchievementCompleteAlertUI";
    static inline const std::string DIALOG_RED_PACKET = "ALertUI/RedPacketDialog";
    // Exists beside DIALOG_RED_PACKET and does not replace it: the two paths differ, so pick the
    // one whose template is meant.
    static inline const std::string DIALOG_RED_PACKET_NEW = "ALertUI/RedPacketNewDialog";
    static inline const std::string DIALOG_RED_PACKET_COIN = "ALertUI/RedPacketCoinDialog";
    static inline const std::string DIALOG_RED_PACKET_BOX_ANIMATE = "ALertUI/RedPacketBoxAnimateDialog";
    static inline const std::string DIALOG_SIGN_IN_LIST_NEW = "ALertUI/SignInListNewDialog";
    static inline const std::string DIALOG_SIGN_IN_REMIND_CLOSE = "ALertUI/SignInRemindCloseDialog";
    static inline const std::string DIALOG_PERMISSION_DENIED = "ALertUI/PermissionDeniedDialog";
    static inline const std::string DIALOG_GIFT_REWARD = "ALertUI/GiftRewardAlertUI";
    // The path says "RankingChange", not reward; the result of a bought ranking reward is
    // DIALOG_BUILD_GAME_RANKING_BUYED_REWARD_RESULT.
    static inline const std::string DIALOG_RANKING_REWARD = "ALertUI/RankingChangeAlertUI";
    // The path is taken letter for letter, so its spelling can change only together with the name
    // of the template.
    static inline const std::string DIALOG_SPAWN_NOCOIN = "ALertUI/SpawnCoinNotEnoutnAlertUI";
    static inline const std::string DIALOG_GAME_EVENT = "ALertUI/GameEventAlertUI";
    static inline const std::string DIALOG_BUILD_NO_WORKER = "ALertUI/BuildNoWorkerNoticeUI";
    static inline const std::string DIALOG_EXIT_TIP = "ALertUI/ExitTipAlertUI";
    // Separate from DIALOG_EXIT_TIP: the two exit tips have a template each.
    static inline const std::string DIALOG_EXIT_CASH_TIP = "ALertUI/ExitCashTipAlertUI";
    static inline const std::string DIALOG_BUILD_SPECIAL_AWARD = "ALertUI/BuildSpecialAwardAlertUI";
    // Opened by BuildSpecialAwardAlertUI::OpenResult once its wheel has stopped, with a ParamMap
    // that holds "table_reward" and "reward_num".
    static inline const std::string DIALOG_BUILD_SPECIAL_AWARD_RESULT =
        "ALertUI/BuildSpecialAwardResultAlertUI";
    static inline const std::string DIALOG_BUILD_GAME_RANKING_BUYED_REWARD_RESULT =
        "ALertUI/RankingBuyedRewardResultAlertUI";
    static inline const std::string DIALOG_FLOOR_LEVEL_UP = "ALertUI/FloorLevelUpAlertUI";
    // Second half of a pair with DIALOG_FLOOR_LEVEL_UP; the "Result" in the path is the only
    // difference between the two.
    static inline const std::string DIALOG_FLOOR_LEVEL_UP_RESULT = "ALertUI/FloorLevelUpResultAlertUI";
    static inline const std::string DIALOG_INVESTMENT_ALTET_UI = "ALertUI/InvestmentAlertUI";
    // ALTET occurs only in the names of this constant and the one above; both paths say "Alert".
    static inline const std::string DIALOG_INVESTMENT_REWARD_ALTET_UI = "ALertUI/InvestmentRewardAlertUI";

    // Dialogs: "SettingUI/"
    static inline const std::string DIALOG_MY_SETTING_NEW = "SettingUI/MySettingDialogNew";
    static inline const std::string DIALOG_MY_SETTING_SWITCH = "SettingUI/SettingSwitchView";
    static inline const std::string DIALOG_REALNAME_CERTIFICATION = "SettingUI/RealnameCertificationDialog";
    static inline const std::string DIALOG_FEEDBACK = "SettingUI/FeedbackDialog";
    // A dialog template inside the game, not to be mixed up with PATH_USER_AGREEMENT, which is a
    // page on the content host.
    static inline const std::string DIALOG_POLICY_AGREE = "SettingUI/UserPolicyAgreement";

    // Dialogs: "CashProfit/"
    static inline const std::string CASH_PROFIT_MAIN_PAGE = "CashProfit/CashProfitMainPage";
    static inline const std::string DIALOG_CASH_PROFIT_MERGE_RESULT =
        "CashProfit/CashProfitMergeResultAlertUI";
    static inline const std::string DIALOG_CASH_PROFIT_CAT_CONVERT = "CashProfit/CashProfitCatConvertDialog";
    // The limit has three templates, Locked, Unlock and Result; the first two differ by only two
    // letters at the end, in the constant as in the path.
    static inline const std::string DIALOG_CASH_PROFIT_LIMIT_LOCKED =
        "CashProfit/CashProfitLimitLockedDialog";
    static inline const std::string DIALOG_CASH_PROFIT_LIMIT_UNLOCK =
        "CashProfit/CashProfitLimitUnlockDialog";
    static inline const std::string DIALOG_CASH_PROFIT_LIMIT_RESULT =
        "CashProfit/CashProfitLimitResultDialog";
    static inline const std::string DIALOG_CASH_PROFIT_INTRO = "CashProfit/CashProfitIntroDialog";

    // Dialogs: "Lottery/"
    static inline const std::string DIALOG_LOTTERY_VIEW = "Lottery/LotteryView";
    static inline const std::string DIALOG_LOTTERY_EXCHANGE = "Lottery/LotteryExchangeDialog";
    static inline const std::string DIALOG_LOTTERY_TIP = "Lottery/LotteryTipDialog";
    static inline const std::string DIALOG_LOTTERY_GET_REWARD = "Lottery/LotteryGetRewardDialog";
    // "DrawReward" and the "GetReward" of the line above are two templates; neither stands in for
    // the other.
    static inline const std::string DIALOG_LOTTERY_DRAW_REWARD = "Lottery/LotteryDrawRewardDialog";

    // Dialogs: "Cash/"
    static inline const std::string DIALOG_WITHDRAW_CASH_PAGE = "Cash/WithdrawCashPage";
    // From here CASH_WITHDRAW and WITHDRAW_CASH both occur, and the paths keep the same word order
    // as their constants, so swapping the words gives a name that does not exist.
    static inline const std::string DIALOG_CASH_WITHDRAW_INFO = "Cash/CashWithdrawInfoDialog";
    static inline const std::string DIALOG_CASH_WITHDRAW_RECORD = "Cash/CashWithdrawRecordDialog";
    static inline const std::string DIALOG_CASH_WITHDRAW_TIP = "Cash/CashWithdrawTipDialog";
    static inline const std::string DIALOG_CASH_WITHDRAW_ACTIVE_TIP = "Cash/CashWithdrawActiveTipDialog";
    // This is the page; the constant above, with the words the other way round, is the tip dialog
    // for "Active".
    static inline const std::string DIALOG_WITHDRAW_CASH_ACTIVE_PAGE = "Cash/WithdrawCashActivePage";
    static inline const std::string DIALOG_RED_CASH_VALUE_PAGE = "Cash/RedCashValuePage";
    // Differs from the constant above only in its last word, yet the path says "RedCashPacket" and
    // not "RedCashValue".
    static inline const std::string DIALOG_RED_CASH_VALUE_DIALOG = "Cash/RedCashPacketDialog";

    // Dialogs: "WelfareCenter/"
    static inline const std::string DIALOG_WELFARE_CENTER = "WelfareCenter/WelfareCenter";
    static inline const std::string DIALOG_WELFARE_FRAGMENT_NOT_ENOUGH =
        "WelfareCenter/WelfareFragmentNotEnoughDialog";
    static inline const std::string DIALOG_WELFARE_FRAGMENT_GET = "WelfareCenter/WelfareFragmentGetDialog";
    static inline const std::string DIALOG_WELFARE_GIFT_BOX = "WelfareCenter/WelfareGiftBoxDialog";
    static inline const std::string DIALOG_WELFARE_SIGN_SUCCESS = "WelfareCenter/WelfareSignSuccessDialog";
    static inline const std::string DIALOG_WELFARE_NEWER_REWARD = "WelfareCenter/WelfareNewerRewardDialog";
    // The constant above names the "NewerReward" template, this one the "NewerGetReward" template.
    static inline const std::string DIALOG_WELFARE_NEWER_GET_REWARD =
        "WelfareCenter/WelfareNewerGetRewardDialog";
    // The path is spelled "Record", unlike the constant.
    static inline const std::string DIALOG_WELFARE_RECROD = "WelfareCenter/WelfareRecordDialog";

    // Dialogs: other folders
    static inline const std::string DIALOG_NOTICE = "NoticeUI";
    // The folder has a capital T ("OverTurn") and the template a small one ("Overturn"); both are
    // part of the path.
    static inline const std::string DIALOG_OVER_TURN_CARD = "OverTurn/OverturnCardView";

    // Policy pages on the content host (configuration "server.content").
    static std::string URL_PRIVACY_POLICY();
    // Like the privacy address, a function and not a constant: the host comes from the
    // configuration, which is read when the address is asked for.
    static std::string URL_USER_AGREEMENT();
    // The leading "/" is needed, since ContentPage appends the path directly to the host.
    static inline const std::string PATH_PRIVACY_POLICY = "/Jolvo/stackora/privacypolicy.html";
    static inline const std::string PATH_USER_AGREEMENT = "/Jolvo/stackora/useragreement.html";
    // The agreement version built into the game.
    static constexpr int agreeVerson = 4;

    // Text ids of "I18N".
    static constexpr int TEXT_ID_NO_SLOT_FOR_NEW_WORKER = 10006;
    // The ids have gaps (10007 is followed by 10010), so the id of a new text comes from the table
    // and not from adding 1 to the last one.
    static constexpr int TEXT_ID_TIMER = 10007;
    static constexpr int TEXT_ID_ALREADY_CONSTRUCTION = 10010;
    static constexpr int TEXT_ID_WORKER_LEVEL = 10011;
    static constexpr int TEXT_ID_NOTICE_TITLE = 10012;
    // A different text from TEXT_ID_TIMER, 10007; the two are not neighbours in the table.
    static constexpr int TEXT_ID_TIMER_PAUSE_DES = 10014;
    static constexpr int TEXT_ID_NO_RANKING = 10016;
    static constexpr int TEXT_ID_VIDEO_NOT_READY_TITLE = 10019;
    // Belongs with 10019 above: the title and the text of one notice are two ids.
    static constexpr int TEXT_ID_VIDEO_NOT_READY = 10020;
    static constexpr int TEXT_ID_WORKER_LEVEL_TOO_LOW = 10021;
    static constexpr int TEXT_ID_OFFLINE_TIME = 10022;
    static constexpr int TEXT_ID_REALNAME_CERTIFICATE = 10036;
    static constexpr int TEXT_ID_WORKER_DISCOVER_CONTENT = 10037;
    // Three texts tell the failures apart: 10038 in general, 10039 for the name and 10040 for the
    // id.
    static constexpr int TEXT_ID_REALNAME_CERTIFICATE_FAILED = 10038;
    static constexpr int TEXT_ID_REALNAME_CERTIFICATE_INVALID_NAME = 10039;
    static constexpr int TEXT_ID_REALNAME_CERTIFICATE_INVALID_ID = 10040;
    static constexpr int TEXT_ID_OVERTURN_CARD_PIECE = 10041;
    static constexpr int TEXT_ID_OVERTURN_CARD_NO_PIECE = 10042;

    // Tower layout.
    static constexpr float SPRITE_FLOOR_HEIGHT = 5.22f;
    static constexpr float BUILDING_INCOME_CYCLE_TIME = 2.0f;
    // With SPRITE_FLOOR_HEIGHT this bounds the height of a stack of floors: 25 * 5.22 = 130.5.
    static constexpr int BUILDING_BUILD_MAX_FLOOR = 25;

    // Event names.
    static inline const std::string EVENT_BUILDGAME_Floor_DONE = "Building:FloorDone";
    static inline const std::string EVENT_BUILDGAME_WORKER_CHANGED = "Building:WorkerChanged";
    // The previous event name is the beginning of this one, so the two can be told apart only by
    // comparing whole names.
    static inline const std::string EVENT_BUILDGAME_WORKER_CHANGED_MOVED = "Building:WorkerChangedMoved";
    static inline const std::string EVENT_BUILDGAME_FLOOR_LEVEL_UP = "Building:FloorLevelUp";
    // Several event constants start with EVEENT_; a search for "EVENT_" does not find them.
    static inline const std::string EVEENT_BUY_WORKER = "Event:BuyWorker";
    static inline const std::string EVEENT_TIP_NEW_BUILDING_FINGER = "Event:NewBuildingFinger";
    // The part before the colon is plain text within the name: besides "Building:" and "Event:"
    // there are "App:", "Rank:" and "RealnameCertification:".
    static inline const std::string EVEENT_APP_START = "App:Start";
    // CurrencyManager does not send this event: its methods change and store the amounts and leave
    // telling others to the caller.
    static inline const std::string EVENT_BUILDGAME_COIN_CHANGE = "Building:CoinChange";
    static inline const std::string EVENT_BUILDGAME_WORKER_WAKE_UP = "Building:WorkerWakeUp";
    // BuildSpecialAwardAlertUI sends this when the player gives up with its close button, but not
    // when it closes to make way for its result.
    static inline const std::string EVENT_BUILDGAME_FLOOR_CLOUD_MOVE = "Building:FloorCloudMove";
    static inline const std::string EVENT_CASH_PROFIT_REFRESH_INFO = "Event:CashProfitRefreshInfo";
    static inline const std::string EVENT_CASH_PROFIT_CHANGE_USER_EXP = "Event:CashProfitChangeUserExp";
    static inline const std::string EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO = "Event:CashProfitChangeLimitInfo";
    static inline const std::string EVENT_REFRESH_SIGN_IN_CALENDAR_TOGGLE =
        "Event:RefreshSignInCalendarToggle";
    static inline const std::string EVEENT_RANK_UPDATED = "Rank:RankUpdated";
    static inline const std::string EVEENT_REALNAME_CERTIFICATION_SUCC =
        "RealnameCertification:CertificateSucc";
    static inline const std::string EVEENT_REFRESH_CASH_WITHDRAW_INFO = "Event:RefreshCashWithdrawInfo";
    static inline const std::string EVEENT_REFRESH_CASH_AMOUNT = "Event:RefreshCashAmount";
    static inline const std::string EVENT_REFRESH_CASH_TICKET_NUM = "Event:RefreshCashTicketNum";
    static inline const std::string EVEENT_ACHIEVEMENT_REWARDED = "Event:AchievementRewarded";
    static inline const std::string EVENT_QUERY_COMMON_INFO_COMPLETE = "Event:QueryCommonInfoComplete";
    static inline const std::string EVENT_GOT_RED_PACKET_SUCCESS = "Event:GotRedPacketSuccess";
    // The red dots have one event for each subject, four in all, so a listener registers for the
    // subject it shows. Their texts contain underscores, unlike most names here.
    static inline const std::string EVENT_MAINUI_REDDOT_AUTOMERGE = "Event:MainUI_RedDot_AutoMerge";
    static inline const std::string EVENT_MAINUI_REDDOT_DOUBLE = "Event:MainUI_RedDot_Double";
    static inline const std::string EVENT_MAINUI_REDDOT_MARKET = "Event:MainUI_RedDot_Market";
    static inline const std::string EVENT_MAINUI_REDDOT_SIGN_IN = "Event:MainUI_RedDot_SignIn";
    static inline const std::string EVENT_MAINUI_NO_DIALOG = "Event:MainUI_No_Dialog";
    static inline const std::string EVENT_LOTTERY_DRAW = "Event:LotteryDraw";
    static inline const std::string EVENT_LOTTERY_INFO_REFRESH = "Event:LotteryInfoRefresh";
    static inline const std::string EVENT_GUIDE_BUILD_COM_CLICK = "Event:GuideBuildComClick";
    static inline const std::string EVENT_GUIDE_FINISH = "Event:GuideFinish";
    // The text says "ClickSendWorker" and lacks the word Guide; the event of the next line adds
    // "Finish" to it.
    static inline const std::string EVENT_GUIDE_CLICKWORKER = "Event:ClickSendWorker";
    static inline const std::string EVENT_GUIDE_CLICKWORKER_FINISH = "Event:ClickSendWorkerFinish";
    static inline const std::string EVENT_BOARD_WORKER_CHANGE = "Event:BoardWorkerChange";
    static inline const std::string EVENT_REWARD_ADS_ACTION = "Event:RewardAdsAction";
    static inline const std::string EVENT_LOTTERY_CLICK = "Event:LotteryClick";
    static inline const std::string EVENT_OVERTURN_CARD_CLOSE = "Event:OverTurnCardClose";
    // The text says "RankingRewarded", not buy; the event below is the same text with "Income"
    // added.
    static inline const std::string EVENT_RANKING_BUY_REWARD = "Event:RankingRewarded";
    static inline const std::string EVENT_RANKING_BUY_REWARD_INCOME = "Event:RankingRewardedIncome";
    static inline const std::string EVENT_LOTTERY_TIP_BUTTON_CLICK = "Event:LotteryTipButtonClick";
    static inline const std::string EVENT_LOTTERY_CARD_BUTTON_CLICK = "Event:LotteryCardButtonClick";
    static inline const std::string EVENT_LOTTERY_DIALOG_DISMISS = "Event:LotteryDialogDismiss";
    static inline const std::string EVENT_RED_PACKET_ENERGY_CHANGE = "Event:RedPacketEnergyChange";
    // Change and Anim are two events, so a listener for one is not told of the other.
    static inline const std::string EVENT_RED_PACKET_ENERGY_ANIM = "Event:RedPacketEnergyAnim";
    static inline const std::string EVENT_AUTO_MERGE_BUFF_CHANGE = "Event:AutoMergeBuffChange";
    static inline const std::string EVENT_GUIDE_STEP_LEVEL_RED = "Event:GuideStepLevelRed";
    static inline const std::string EVENT_DOUBLE_INCOME_BUFF_CHANGE = "Event:DoubleIncomeBuffChange";
    static inline const std::string EVENT_CASH_PAGE_BACK = "Event:CashPageBack";
    static inline const std::string EVENT_CASH_ACTIVE_CHANGE = "Event:CashActiveChange";
    static inline const std::string EVENT_INVESTMENT_GET_REWARD = "Event:InvestmentGetReward";
    static inline const std::string EVENT_REFRESH_WELFARE_CENTER_INFO = "Event:RefreshWelfareCenterInfo";
    static inline const std::string EVENT_REFRESH_WELFARE_CENTER_HOT_TASK =
        "Event:RefreshWelfareCenterHotTask";
    // Starts with "Building:" although the constant lacks BUILDGAME, so the prefix of a name
    // cannot be derived from its constant.
    static inline const std::string EVENT_REDCASH_GET_EVENT = "Building:RedCashGetEvent";
};

}  // namespace game
