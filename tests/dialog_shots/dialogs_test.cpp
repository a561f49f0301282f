// Every dialog and page of the game, opened in the running game scene as the game opens it: each text
// and button lies on the screen, no text overflows its box, and a tap on every button a player can tap
// changes what a player sees; with TOWER_SHOTS=<folder> each is also written as <folder>/<name>.png.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/cash/CashProfitDialogs.h"
#include "game/cash/CashProfitLimitDialogs.h"
#include "game/cash/CashRecords.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/cash/WithdrawCashActivePage.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/GameEventManager.h"
#include "game/features/InvestmentManager.h"
#include "game/features/MySettingNew.h"
#include "game/features/NoticeUI.h"
#include "game/features/TurntableReward.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIWindow.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryController.h"
#include "game/lottery/LotteryView.h"
#include "game/merge/MergeGameLogic.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/platform/PolicyWebView.h"
#include "game/platform/RealnameCertification.h"
#include "game/redpacket/RedPacketBoxAnimateDialog.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/tower/GameManager.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/SignInListDialog.h"
#include "game/welfare/SignInRemindCloseDialog.h"
#include "game/welfare/WelfareCenter.h"
#include "game/welfare/WelfareCenterRecords.h"
#include "game/welfare/WelfareNewerRewardDialog.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "sim/server/PlayerState.h"
#include "tests/dialog_shots/ShotsFixture.h"
#include "tests/support/Probes.h"

namespace shots {
namespace {

using game::BuildGameDefine;
using game::ParamMap;
using game::UIManager;
using RedPacketType = game::RedPacketController::RedPacketType;

// Opens each dialog of a table in the live game scene and checks it in two passes. The layout test
// inspects a window shortly after it opens and again once its answers are in, then takes its
// picture. The tap test lists the tappable buttons of the settled window, taps them one by one and
// asks WhatATapChanges whether anything visible came of it, reopening the window when a tap has
// disturbed it. Both passes share the running game, so windows are closed between cases and a case
// must be able to open more than once. The helpers before the table supply the data that the game
// or server would otherwise hand to a dialog.
void Open(const std::string& id, std::any param = {}) {
    UIManager::GetInstance().ShowDialog(id, std::move(param), true);
}

// The shared pointer goes into a std::any as it is. A std::any gives its value back just for the
// exact type stored, so changing this return type, even its const, changes what the dialogs are
// handed.
std::shared_ptr<const game::MergeItemSData> Worker(int level) {
    return game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(level);
}

// The top floor of the tower, in business (one is built when there is none).
std::shared_ptr<game::FloorData> Floor() {
    // The fixture saves a tower with one floor, so the building branch is a fallback for an empty
    // tower. Null comes back when the tower is empty and no floor content is available, or when
    // building adds no floor.
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    if (tower.Stroreys().empty()) {
        auto contents = tower.GetAvailableFloorContent();
        if (contents.empty()) return nullptr;
        auto floor = tower.NewFloor(contents[0]->id);
        if (floor) floor->status = game::BuildingStatus::InBusiness;
    }
    // The list is read again after building instead of returning the new floor directly, so the
    // caller gets what the tower itself holds as its top floor.
    return tower.Stroreys().empty() ? nullptr : tower.Stroreys().back();
}

// Two prizes of different kinds and numbers, so that the prize dialogs have to lay out more than a
// single entry.
std::vector<game::WelfareCenterPrize> Prizes() {
    return {{"Prop", 2}, {"P40", 3}};
}

// A draw result made by hand, so the result dialog can be opened without making a draw and shows
// the same prize and toast on every run.
game::LotteryPlayResult FragmentDraw() {
    game::LotteryPlayResult result;
    game::LotteryPrize prize;
    prize.award_num = 2;
    prize.award_type = "mobile";
    prize.kind = game::LotteryPrize::KIND_FRAGMENT;
    prize.intro = "手机碎片";
    result.prize = prize;
    result.toast = game::LotteryToast{"", "集齐30个手机碎片即可兑换手机", "手机碎片 x2"};
    result.free_draw = 2;
    return result;
}

// A withdrawal offer made by hand for the info dialog. The limits of one in total and one a day
// agree with its type, which allows it once.
game::CashWithdrawGood Good() {
    game::CashWithdrawGood good;
    good.show = true;
    good.goods_id = 1;
    good.bank = game::CashWithdrawGood::BANK_YUN_WECHAT;
    good.amount = 30;
    good.goods_type = game::CashWithdrawGood::GOODS_TYPE_ONCE;
    good.max_withdraw_num = 1;
    good.day_max_withdraw_num = 1;
    return good;
}

// The name does more than label the picture: joined to a button's path it is the key of the
// exception tables, so renaming a case orphans its entries. It must also be unique where the path
// need not be, as with the two gift reward cases that share one dialog path.
struct DialogCase {
    std::string name;  // the picture's name
    std::string id;    // the window's dialog path
    std::function<void()> open;
};

// The server's sign-in week with its first six days missed and the seventh today, so that each day before
// today may be made up.
void MissSixDays(sim::server::GameServer& server) {
    // The edit is made on the simulated server's account, not on the game's copy, so the game
    // learns of it through the server's answers.
    server.UpdateAccountState(sim::android::Script::ConfiguredToken(), [](nlohmann::ordered_json& account) {
        auto& signIn = account["common_info"]["sign_in"];
        auto& days = signIn["sign_in_days"];
        // Taken as a string of its own before the loop rewrites the days, so that every date is
        // counted from the same fixed day.
        const std::string today = signIn["today"].get<std::string>();
        for (size_t i = 0; i < days.size(); ++i) {
            // The dates are laid around today: index 0 becomes six days ago, index 6 today itself,
            // and an index 7, if there is one, tomorrow.
            days[i]["day"] = sim::server::DayAfter(today, static_cast<int>(i) - 6);
            days[i]["is_today"] = i == 6;
            // Three groups come out of this: indices 0 to 5 get 1 as missed days, index 6 gets 0
            // as the day still to sign, and later ones get 3.
            days[i]["status"] = i < 6 ? 1 : i == 6 ? 0 : 3;
        }
        // The week's start has to move with its first day, or the account would hold a start date
        // that disagrees with the days listed.
        signIn["sign_in_start_day"] = days[0]["day"];
    });
}

// The lambdas run when a case is opened, not when the table is built, so each looks up floors,
// rankings or events as they stand at that moment. Where a lookup finds nothing, several of them
// open no window, and the layout test then reports the case as one that does not open. The sign-in
// case keeps a reference to `server`, which must outlive the table.
std::vector<DialogCase> Cases(sim::server::GameServer& server) {
    return {
        {"BuildGameResultDialog", BuildGameDefine::DIALOG_BUILD_GAME_RESULT,
         [] {
             // With no content available the dialog is still opened, with 1 as its ID.
             auto contents = game::BuildGameLogic::Instance().GetAvailableFloorContent();
             Open(BuildGameDefine::DIALOG_BUILD_GAME_RESULT,
                  ParamMap{{"ID", contents.empty() ? 1 : contents[0]->id}});
         }},
        {"BuildGameSelectionDialog", BuildGameDefine::DIALOG_BUILD_GAME_CHOICE,
         [] {
             auto contents = game::BuildGameLogic::Instance().GetAvailableFloorContent();
             ParamMap param{{"isEnter", true}};
             if (!contents.empty()) param["selection_a"] = contents[0];
             // The second key is set in every case, with an empty std::any when there are fewer
             // than two contents, while the first is left out when there are none. With a single
             // content, selection_a holds it and selection_b is present but empty.
             param["selection_b"] = contents.size() >= 2 ? std::any(contents[1]) : std::any();
             Open(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE, param);
         }},
        {"BuildGameBonusDialog", BuildGameDefine::DIALOG_BUILD_GAME_BONUS,
         [] { Open(BuildGameDefine::DIALOG_BUILD_GAME_BONUS); }},
        {"RankingDialogNew", BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW,
         [] { Open(BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW, ParamMap{}); }},
        {"RankingChangeAlertUI", BuildGameDefine::DIALOG_RANKING_REWARD,
         [] { Open(BuildGameDefine::DIALOG_RANKING_REWARD); }},
        {"RankingBuyedRewardResultAlertUI", BuildGameDefine::DIALOG_BUILD_GAME_RANKING_BUYED_REWARD_RESULT,
         [] {
             const auto& list = game::BuildGameLogic::Instance().ranking.GetRanking();
             if (!list.empty())
                 Open(BuildGameDefine::DIALOG_BUILD_GAME_RANKING_BUYED_REWARD_RESULT, list.front());
         }},
        {"WorkerDiscoverAlertUI", BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER,
         [] { Open(BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER, Worker(4)); }},
        {"WorkerDiscoverAlertUIAd", BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD,
         [] { Open(BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD, Worker(4)); }},
        {"OfflineAlertUI", BuildGameDefine::DIALOG_OFFLINE, [] { Open(BuildGameDefine::DIALOG_OFFLINE); }},
        {"WorkerUpgradeAlertUI", BuildGameDefine::ALERT_UI_UPGRADER_WORKER,
         [] {
             game::GameManager* game = game::GameManager::Instance();
             ParamMap param{{"OriginLevel", 3}, {"ObjectLevel", 4}, {"ItemIndex", 0}};
             // Without a game manager the two sprite keys are left out and the dialog opens with
             // the levels alone.
             if (game) {
                 param["OriginSprite"] = game->GetWorkerIconWithLevel(3);
                 param["ObjectSprite"] = game->GetWorkerIconWithLevel(4);
             }
             Open(BuildGameDefine::ALERT_UI_UPGRADER_WORKER, param);
         }},
        {"FreeWorkerAlertUI", BuildGameDefine::ALERT_UI_GIFT_BOX,
         [] {
             // The callbacks are wrapped in std::function before they are stored. A bare lambda
             // would be kept under its own closure type, and a cast to std::function<void()> would
             // not find it.
             Open(BuildGameDefine::ALERT_UI_GIFT_BOX,
                  ParamMap{{"item", Worker(3)},
                           {"succ_callback", std::function<void()>([] {})},
                           {"close_callback", std::function<void()>([] {})}});
         }},
        {"GiftRewardAlertUI-coins", BuildGameDefine::DIALOG_GIFT_REWARD,
         [] {
             // The values are built as std::string because a plain literal would be stored as a
             // const char pointer, which is another type to whoever casts it back.
             Open(BuildGameDefine::DIALOG_GIFT_REWARD,
                  ParamMap{{"giftType", std::string("0")},
                           {"price", std::string("120000")},
                           {"succ_callback", std::function<void()>([] {})},
                           {"close_callback", std::function<void()>([] {})}});
         }},
        {"GiftRewardAlertUI-redpacket", BuildGameDefine::DIALOG_GIFT_REWARD,
         [] {
             // The same dialog as the case before with another gift type. Its amount travels under
             // "redpacket_price" instead of "price", so the type and the key have to be changed
             // together.
             Open(BuildGameDefine::DIALOG_GIFT_REWARD,
                  ParamMap{{"giftType", std::string("3")},
                           {"redpacket_price", std::string("0.3")},
                           {"succ_callback", std::function<void()>([] {})},
                           {"close_callback", std::function<void()>([] {})}});
         }},
        {"AchievementAlertUI", BuildGameDefine::ALERT_UI_ACHIEVEMENT,
         [] { game::AchievementAlertUI::Show("main_entry"); }},
        {"AchievementCompleteAlertUI", BuildGameDefine::ALERT_UI_ACHIEVEMENT_COM,
         [] {
             // Both the current achievement and its task list may be empty, and front() on an
             // empty list is undefined, hence the two checks before the window is opened.
             auto current = game::AchievemrntManager::Instance().GetCurrentAchiModel();
             if (current && !current->achiTasks.empty())
                 Open(BuildGameDefine::ALERT_UI_ACHIEVEMENT_COM, current->achiTasks.front());
         }},
        {"TaskCompleteAlertUI", UIManager::TaskCompleteUI, [] { Open(UIManager::TaskCompleteUI); }},
        {"RedPacketDialog", BuildGameDefine::DIALOG_RED_PACKET,
         [] {
             // The amount is raised to size 100 inside the rich text and a second line follows it,
             // so the overflow check has to deal with lines of mixed height here.
             game::RedPacketController::GetInstance().ShowRedPacketDialog(
                 RedPacketType::Grade, "恭喜获得红包",
                 "最高可领取<color=#ffe84d><size=100><b>0.5</b></size></color>元\n可提现", 3, std::nullopt,
                 false, true, 50, true, std::nullopt, 0);
         }},
        {"RedPacketNewDialog", BuildGameDefine::DIALOG_RED_PACKET_NEW,
         [] {
             // Apart from the red packet type these are the arguments of the case before, so both
             // designs of the dialog are measured with the same text.
             game::RedPacketController::GetInstance().ShowRedPacketNewDialog(
                 RedPacketType::FloorLevel, "恭喜获得红包",
                 "最高可领取<color=#ffe84d><size=100><b>0.5</b></size></color>元\n可提现", 3, std::nullopt,
                 false, true, 50, true, std::nullopt, 0);
         }},
        {"RedPacketCoinDialog", BuildGameDefine::DIALOG_RED_PACKET_COIN,
         [] {
             using C = game::RedPacketController;
             // The type is cast to int because the map would otherwise hold the enum itself, and a
             // cast back to int would fail. Day and amount are numbers written as strings.
             Open(BuildGameDefine::DIALOG_RED_PACKET_COIN,
                  ParamMap{{C::EXTRA_TYPE, static_cast<int>(RedPacketType::SignInCoin)},
                           {C::EXTRA_DAY, std::string("2")},
                           {C::EXTRA_IS_RESIGN, false},
                           {C::EXTRA_AMOUNT, std::string("50000")}});
         }},
        {"RedPacketBoxAnimateDialog", BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE,
         [] { game::RedPacketBoxAnimateDialog::Show(false); }},
        {"UserRedEnvelopeUI", UIManager::UserRedEnvelopeUI,
         [] { Open(UIManager::UserRedEnvelopeUI, std::string("1")); }},
        {"SignInListNewDialog", BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW,
         [&server] {
             // Done at every opening and before the dialog is shown. A day that a tap has signed
             // or made up is thus missed again when the tap test reopens the window, and the next
             // button finds the same week.
             MissSixDays(server);
             game::SignInListDialog::Show("main_entry");
         }},
        {"SignInRemindCloseDialog", BuildGameDefine::DIALOG_SIGN_IN_REMIND_CLOSE,
         [] { game::SignInRemindCloseDialog::Show(); }},
        {"PermissionDeniedDialog", BuildGameDefine::DIALOG_PERMISSION_DENIED,
         [] { game::PermissionDeniedDialog::Show("需要存储权限", "请在设置中打开存储权限后再试"); }},
        {"SpawnCoinNotEnoutnAlertUI", BuildGameDefine::DIALOG_SPAWN_NOCOIN,
         [] { Open(BuildGameDefine::DIALOG_SPAWN_NOCOIN); }},
        {"GameEventAlertUI", BuildGameDefine::DIALOG_GAME_EVENT,
         [] {
             game::GameEventManager* events = game::GameEventManager::Instance();
             if (events && !events->eventList.empty())
                 Open(BuildGameDefine::DIALOG_GAME_EVENT,
                      ParamMap{{"eventModel", events->eventList.front()}});
         }},
        {"BuildNoWorkerNoticeUI", BuildGameDefine::DIALOG_BUILD_NO_WORKER,
         [] { Open(BuildGameDefine::DIALOG_BUILD_NO_WORKER, 6); }},
        {"ExitTipAlertUI", BuildGameDefine::DIALOG_EXIT_TIP, [] { Open(BuildGameDefine::DIALOG_EXIT_TIP); }},
        {"ExitCashTipAlertUI", BuildGameDefine::DIALOG_EXIT_CASH_TIP,
         [] { Open(BuildGameDefine::DIALOG_EXIT_CASH_TIP); }},
        {"BuildSpecialAwardAlertUI", BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD,
         [] { game::BuildSpecialAwardAlertUI::Show(false); }},
        {"BuildSpecialAwardResultAlertUI", BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD_RESULT,
         [] {
             // The reward stays an enum value here and the number is a float. Writing 2 instead of
             // 2.0f would store an int, which a cast to float does not accept.
             Open(BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD_RESULT,
                  ParamMap{{"table_reward", game::SpecialTableReward::huaweiP40Fragment},
                           {"reward_num", 2.0f}});
         }},
        {"FloorLevelUpAlertUI", BuildGameDefine::DIALOG_FLOOR_LEVEL_UP,
         [] { Open(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP, Floor()); }},
        {"FloorLevelUpResultAlertUI", BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT,
         [] {
             // Floor() can yield a null pointer. The key then still holds a value, a shared
             // pointer that is null, which is not the same as an empty std::any.
             Open(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT,
                  ParamMap{{"floor_data", Floor()}, {"is_video", false}});
         }},
        {"InvestmentAlertUI", BuildGameDefine::DIALOG_INVESTMENT_ALTET_UI,
         [] { Open(BuildGameDefine::DIALOG_INVESTMENT_ALTET_UI); }},
        {"InvestmentRewardAlertUI", BuildGameDefine::DIALOG_INVESTMENT_REWARD_ALTET_UI,
         [] {
             const auto& models = game::InvestmentManager::Instance().investmentModels;
             if (!models.empty()) Open(BuildGameDefine::DIALOG_INVESTMENT_REWARD_ALTET_UI, models.back());
         }},
        {"MySettingDialogNew", BuildGameDefine::DIALOG_MY_SETTING_NEW,
         [] { game::MySettingNew::ShowSettingPage(ParamMap{}); }},
        {"SettingSwitchView", BuildGameDefine::DIALOG_MY_SETTING_SWITCH,
         [] { Open(BuildGameDefine::DIALOG_MY_SETTING_SWITCH); }},
        {"RealnameCertificationDialog", BuildGameDefine::DIALOG_REALNAME_CERTIFICATION,
         [] { game::RealnameCertification::ShowCertificationUI(); }},
        {"FeedbackDialog", BuildGameDefine::DIALOG_FEEDBACK, [] { Open(BuildGameDefine::DIALOG_FEEDBACK); }},
        {"UserPolicyAgreement", BuildGameDefine::DIALOG_POLICY_AGREE,
         [] { Open(BuildGameDefine::DIALOG_POLICY_AGREE); }},
        {"CashProfitMainPage", BuildGameDefine::CASH_PROFIT_MAIN_PAGE,
         [] { game::CashProfitController::GetInstance().ShowCashProfitMainPage("main_entry"); }},
        {"CashProfitMergeResultAlertUI", BuildGameDefine::DIALOG_CASH_PROFIT_MERGE_RESULT,
         [] {
             game::CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(false, "coin", 1.5f, "12.5万", 5);
         }},
        {"CashProfitCatConvertDialog", BuildGameDefine::DIALOG_CASH_PROFIT_CAT_CONVERT,
         [] { game::CashProfitCatConvertDialog::ShowProfitCatConvertDialog("main_entry"); }},
        {"CashProfitIntroDialog", BuildGameDefine::DIALOG_CASH_PROFIT_INTRO,
         [] { game::CashProfitIntroDialog::ShowIntroDialog("main_entry"); }},
        {"CashProfitLimitLockedDialog", BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_LOCKED,
         [] { game::CashProfitLimitLockedDialog::ShowDialog(3); }},
        {"CashProfitLimitUnlockDialog", BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_UNLOCK,
         [] {
             // Level 3 is also the level given to the locked dialog above, so the two cases show
             // the locked and the unlocked side of one level.
             game::LimitLevelAward award;
             award.level = 3;
             award.amount = 30;
             award.minute = 10;
             game::CashProfitLimitUnlockDialog::ShowDialog(true, award);
         }},
        {"CashProfitLimitResultDialog", BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_RESULT,
         [] { game::CashProfitLimitResultDialog::ShowDialog(0.3f, false, 4, 3); }},
        {"LotteryView", BuildGameDefine::DIALOG_LOTTERY_VIEW,
         [] { game::LotteryView::ShowPage("main_entry"); }},
        {"LotteryTipDialog", BuildGameDefine::DIALOG_LOTTERY_TIP,
         [] {
             game::LotteryController::GetInstance().ShowTipsDialog(
                 "main_entry", game::LotteryConst::TIPS_NO_CHANCE, 0, "", true);
         }},
        {"LotteryGetRewardDialog", BuildGameDefine::DIALOG_LOTTERY_GET_REWARD,
         [] { game::LotteryController::GetInstance().ShowPlayResultDialog("main_entry", FragmentDraw()); }},
        {"LotteryDrawRewardDialog", BuildGameDefine::DIALOG_LOTTERY_DRAW_REWARD,
         [] { game::LotteryController::GetInstance().ShowCardDialog("main_entry"); }},
        {"LotteryExchangeDialog", BuildGameDefine::DIALOG_LOTTERY_EXCHANGE,
         [] {
             game::LotteryFragment fragment;
             fragment.award_type = "mobile";
             fragment.intro = "手机";
             // 30 fragments held against the 30 needed is the exact limit at which the exchange
             // may be made.
             fragment.min_claim_num = 30;
             fragment.user_get_num = 30;
             game::LotteryController::GetInstance().ShowLotteryRedeemPage("main_entry", fragment);
         }},
        {"WithdrawCashPage", BuildGameDefine::DIALOG_WITHDRAW_CASH_PAGE,
         [] { game::WithdrawCashPage::ShowWithdrawCashPage(); }},
        {"WithdrawCashActivePage", BuildGameDefine::DIALOG_WITHDRAW_CASH_ACTIVE_PAGE,
         [] { game::WithdrawCashActivePage::ShowPage("main_entry"); }},
        {"CashWithdrawInfoDialog", BuildGameDefine::DIALOG_CASH_WITHDRAW_INFO,
         [] { game::CashWithdrawInfoDialog::ShowDialog(Good()); }},
        {"CashWithdrawRecordDialog", BuildGameDefine::DIALOG_CASH_WITHDRAW_RECORD,
         [] { game::CashController::GetInstance().OpenCashHistory(); }},
        {"CashWithdrawTipDialog", BuildGameDefine::DIALOG_CASH_WITHDRAW_TIP,
         [] {
             game::CashWithdrawTipDialog::ShowDialog(
                 "提现条件未达成", "50元在向你招手，继续玩游戏很快就能提现啦！", "好的", [] {});
         }},
        {"CashWithdrawActiveTipDialog", BuildGameDefine::DIALOG_CASH_WITHDRAW_ACTIVE_TIP,
         [] { Open(BuildGameDefine::DIALOG_CASH_WITHDRAW_ACTIVE_TIP); }},
        {"RedCashValuePage", BuildGameDefine::DIALOG_RED_CASH_VALUE_PAGE,
         [] { Open(BuildGameDefine::DIALOG_RED_CASH_VALUE_PAGE); }},
        {"RedCashPacketDialog", BuildGameDefine::DIALOG_RED_CASH_VALUE_DIALOG,
         [] { Open(BuildGameDefine::DIALOG_RED_CASH_VALUE_DIALOG); }},
        {"WelfareCenter", BuildGameDefine::DIALOG_WELFARE_CENTER,
         [] { game::WelfareCenter::ShowWelfareCenter(); }},
        {"WelfareFragmentNotEnoughDialog", BuildGameDefine::DIALOG_WELFARE_FRAGMENT_NOT_ENOUGH,
         [] {
             game::WelfareCenterFragment fragment;
             fragment.award_type = "P40";
             fragment.intro = "华为P40";
             // 12 fragments held of the 30 needed leaves the player 18 short, which is the state
             // this dialog is for.
             fragment.min_claim_num = 30;
             fragment.user_get_num = 12;
             game::WelfareFragmentNotEnoughDialog::ShowDialog(fragment);
         }},
        {"WelfareFragmentGetDialog", BuildGameDefine::DIALOG_WELFARE_FRAGMENT_GET,
         [] { game::WelfareFragmentGetDialog::ShowDialog(Prizes()); }},
        {"WelfareGiftBoxDialog", BuildGameDefine::DIALOG_WELFARE_GIFT_BOX,
         [] { game::WelfareGiftBoxDialog::ShowDialog(Prizes()); }},
        {"WelfareSignSuccessDialog", BuildGameDefine::DIALOG_WELFARE_SIGN_SUCCESS,
         [] { game::WelfareSignSuccessDialog::ShowDialog(Prizes()); }},
        {"WelfareNewerRewardDialog", BuildGameDefine::DIALOG_WELFARE_NEWER_REWARD,
         [] { game::WelfareNewerRewardDialog::ShowDialog(); }},
        {"WelfareNewerGetRewardDialog", BuildGameDefine::DIALOG_WELFARE_NEWER_GET_REWARD,
         [] { game::WelfareNewerGetRewardDialog::ShowDialog(Prizes()); }},
        {"WelfareRecordDialog", BuildGameDefine::DIALOG_WELFARE_RECROD,
         [] { Open(BuildGameDefine::DIALOG_WELFARE_RECROD); }},
        {"NoticeUI", BuildGameDefine::DIALOG_NOTICE,
         [] { game::NoticeUI::ShowNotice("温馨提示", "需要5级工人才能建造这层楼，快去合成吧"); }},
        {"OverturnCardView", BuildGameDefine::DIALOG_OVER_TURN_CARD,
         [] { UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_OVER_TURN_CARD, {}, false); }},
        {"WorkerShopAlertUI", UIManager::WorkerShopAlertUI,
         [] { Open(UIManager::WorkerShopAlertUI, ParamMap{}); }},
        {"AutoMergeAlertUI", UIManager::AutoMergeAlertUI,
         [] { Open(UIManager::AutoMergeAlertUI, ParamMap{}); }},
        {"DoubleInComeAlertUI", UIManager::DoubleInComeAlertUI,
         [] { Open(UIManager::DoubleInComeAlertUI, ParamMap{}); }},
        {"SupermanAlertUI", UIManager::SupermanAlertUI, [] { Open(UIManager::SupermanAlertUI, ParamMap{}); }},
    };
}

// Failures inside the loop do not end the test, so one bad dialog does not keep the others from
// being checked. The window is looked up again after each wait because a dialog may have closed
// itself, and a pointer kept across the wait could then be stale.
TEST_F(ShotsTest, EveryDialogIsOnScreenReadableAndAnswersEveryTap) {
    for (const DialogCase& c : Cases(*h->Server())) {
        SCOPED_TRACE(c.name);
        c.open();
        // Showing is polled for up to five seconds, since a dialog need not be up as soon as its
        // open call returns. On failure whatever did open is closed before the next case.
        if (!RunUntil([&] { return ShowingWindow(c.id) != nullptr; }, 5)) {
            ADD_FAILURE() << c.name << " does not open";
            CloseAll();
            continue;
        }
        // Once opened, and again once its answers are in when it is still up (some close themselves); a
        // frame more each time, so that widgets shown by the last frame have had their first frame. A
        // button may wait for the window's answer before it does anything, so only the second look
        // asks that every button answers.
        h->Step(0.4);
        h->Frames(1);
        if (game::UIWindow* window = ShowingWindow(c.id)) {
            Findings opened = Inspect(window->Owner());
            opened.deadButton.clear();
            ExpectClean(c.name, opened);
        }
        Settle();
        h->Frames(1);
        // A fault seen in both looks is reported once, because ExpectClean remembers each pair of
        // screen and finding.
        if (game::UIWindow* window = ShowingWindow(c.id)) ExpectClean(c.name, Inspect(window->Owner()));
        // Without TOWER_SHOTS nothing is written and the result is true, so this fails just when a
        // picture was asked for and could not be written. A dialog that has closed itself by now
        // is not in its picture.
        EXPECT_TRUE(Shot(c.name));
        CloseAll();
    }
}

// Adds to the settled game scene what tapping needs: a way to bring a window back to its first
// state, and a way to address a button that survives the window being opened again.
class DialogsTest : public ShotsTest {
protected:
    // Opens the case's window afresh once what the taps before started has ended, and lets its answers
    // come in; none when it is not showing then.
    game::UIWindow* Reopen(const DialogCase& c) {
        // Running effects must end before the windows are closed. Otherwise a spin begun by the
        // last tap could still bring up its result over the window opened next.
        LetTapsEnd();
        CloseAll();
        c.open();
        if (!RunUntil([&] { return ShowingWindow(c.id) != nullptr; }, 5)) return nullptr;
        Settle();
        h->Frames(1);
        // Asked again instead of kept from the wait above, because the window may have closed
        // itself while its answers came in.
        return ShowingWindow(c.id);
    }

    // What a tap started and the player cannot stop (a spinning wheel that ends in its result) runs to
    // its end: until every showing window lets the back key close it, at most ten seconds of game time.
    void LetTapsEnd() {
        // The outcome of the wait is not looked at: when the time runs out the caller simply goes
        // on. Without a dialog root the loop has nothing to visit and the wait is over at once.
        test::StepUntil(*h, [] {
            engine::SceneObject* root = UIManager::GetInstance().DialogRoot.Get();
            for (int i = 0; root && i < root->ChildCount(); ++i)
                if (auto* w = root->Child(i)->GetComponent<game::UIWindow>();
                    w && w->windowShowing && !w->canBack)
                    return false;
            return true;
        });
    }

    // Taps each button a player can tap on the settled window. The window is opened again before a tap
    // when the tap before closed it, opened another or set the window up for the next tap.
    void ExpectEveryTapSeen(const DialogCase& c, game::UIWindow* window) {
        // Buttons are remembered by path and number, not by pointer, since opening the window
        // again may replace the objects. Three rows sharing the path "Row/Btn" are stored with the
        // numbers 0, 1 and 2, and `count` ends at 3 for that path.
        std::vector<std::pair<std::string, int>> taps;  // path, and which of the buttons of that path
        std::map<std::string, int> count, inert;
        for (engine::Button* button : TappableButtons(window->Owner())) {
            std::string path = PathBelow(window->Owner(), button->Owner());
            taps.emplace_back(path, count[path]++);
        }
        // Changes are looked for on the whole canvas, as the effect of a tap often lies outside
        // its own window, in a toast or another dialog.
        engine::SceneObject* canvas = h->Find("Canvas");
        bool setUp = false;
        for (const auto& [path, nth] : taps) {
            SCOPED_TRACE(path);
            const std::string key = c.name + ":" + path;
            auto first = TapsThatActAfter().find(key);
            // The window must be showing and be the only one, or the next tap would meet a screen
            // left by the last. A button that needs another tapped first gets a fresh window in
            // any case, so that earlier taps cannot have done that step already.
            window = ShowingWindow(c.id);
            if (setUp || first != TapsThatActAfter().end() || !window ||
                UIManager::GetInstance().GetShowingWindowsCount() != 1)
                window = Reopen(c);
            setUp = false;
            engine::Button* button = window ? Nth(window->Owner(), path, nth) : nullptr;
            if (!button) continue;  // an earlier tap took it away (a prize taken, a day signed)
            if (first != TapsThatActAfter().end()) {
                // The button under test is passed as the one to skip. Among rows sharing a path,
                // "tap first" then means a different row and not the same button twice.
                engine::Button* before = Nth(window->Owner(), first->second, 0, button);
                if (!before) {
                    ADD_FAILURE() << key << ": no " << first->second << " to tap first";
                    continue;
                }
                before->Press();
                LetTapsEnd();
                Settle();
                // Set before the check below, so that the window is opened again for the next
                // button even when this one is given up.
                setUp = true;
                // The preparing tap must leave this very window as the only one showing. `button`
                // was found in it, and a window closed or replaced would leave that pointer
                // without a meaning.
                if (ShowingWindow(c.id) != window || UIManager::GetInstance().GetShowingWindowsCount() != 1) {
                    ADD_FAILURE() << key << ": tapping " << first->second << " first leaves the window";
                    continue;
                }
            }
            if (!WhatATapChanges(*h, *button, canvas).empty()) continue;
            // Counted before the exceptions are consulted, so excused rows still enter the rule
            // for rows of one template. Of three buttons on a path, two inert ones pass that rule
            // and three fail it. A button that was gone or given up is not counted, which keeps
            // the number below the total.
            ++inert[path];
            // Either table excuses the tap: one lists taps that show nothing in this state of the
            // dialog, the other buttons that nothing answers. Both use the case name and path as
            // their key.
            if (!InertTapExceptions().count(key) && !DeadButtonExceptions().count(key))
                ADD_FAILURE() << c.name << ": tapping " << path << " changes nothing a player sees";
        }
        // Rows made from one template: those whose state gives the tap nothing to do are excused, but one
        // of them at least answers.
        for (const auto& [path, n] : inert)
            if (count[path] > 1 && n == count[path])
                ADD_FAILURE() << c.name << ": none of the " << n << " buttons " << path
                              << " changes what a player sees";
    }

private:
    // The `nth` button at `path` below `root` that is not `other`.
    static engine::Button* Nth(engine::SceneObject* root, const std::string& path, int nth,
                               const engine::Button* other = nullptr) {
        // The order of the conditions matters: `nth` is lowered just for a button that has the
        // right path and is not `other`. With nth 1 the first match lowers it to 0 and is passed
        // over, and the second is returned. The walk follows the same hierarchy order in which the
        // paths were numbered.
        for (engine::Button* button : TappableButtons(root))
            if (button != other && PathBelow(root, button->Owner()) == path && nth-- == 0) return button;
        // Reached when fewer buttons match than asked for, for instance after a tap has removed
        // one, and callers have to expect it.
        return nullptr;
    }
};

// A listener is not an answer: each button a player can tap on each settled dialog changes what a player
// sees (see WhatATapChanges).
TEST_F(DialogsTest, EveryTapOnEveryDialogChangesWhatAPlayerSees) {
    for (const DialogCase& c : Cases(*h->Server())) {
        SCOPED_TRACE(c.name);
        // The layout test above reports a window that does not open; one that closes itself (the red-packet
        // box) has no taps to answer.
        if (game::UIWindow* window = Reopen(c)) ExpectEveryTapSeen(c, window);
        // Done for every case, also when the window did not open, so that no late result or
        // leftover window runs into the next dialog.
        LetTapsEnd();
        CloseAll();
    }
}

TEST_F(ShotsTest, ThePolicyPageIsOnScreenAndItsBackButtonAnswers) {
    // This page is not in the table because it is shown and found through its own class, not by a
    // dialog path, so the waiting and closing used for the dialogs does not fit it.
    game::PolicyWebView::ShowUserAgreement(
        game::PolicyWebView::LoadPolicyText(game::PolicyWebView::USER_AGREEMENT_TEXT));
    // An ASSERT, since the lines below use the page's instance, and going on without a page could
    // mean following a null pointer.
    ASSERT_TRUE(RunUntil([] { return game::PolicyWebView::IsShowing(); }, 5));
    Settle();
    // The back button is judged here through the dead button list, that is by whether something is
    // wired to it. No tap is made.
    ExpectClean("PolicyWebView", Inspect(game::PolicyWebView::Instance()->Owner()));
    EXPECT_TRUE(Shot("PolicyWebView"));
}

}  // namespace
}  // namespace shots
