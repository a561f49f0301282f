// The guide's level red packet when the server fails: the common information asked again, the player
// told, and the guide never left waiting; a claim answered without its amounts pays nothing.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Config.h"
#include "engine/ui/Button.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/framework/InfoView.h"
#include "game/framework/TextConst.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/guide/GuideFixture.h"

namespace guidetest {
namespace {

using S = GuideStep;
using sim::server::Answer;
using Json = nlohmann::ordered_json;

const std::string kLevelPacket = "ALertUI/RedPacketNewDialog";

class GuideServerTest : public GuideTest {
protected:
    GuideServerTest() : GuideTest(true) {}

    sim::server::GameServer& Server() { return *h.Server(); }
    size_t Requests(std::string_view path) {
        size_t n = 0;
        for (const auto& r : Server().Requests()) n += r.path == path;
        return n;
    }
    static bool Showing(const std::string& id) { return game::UIManager::GetInstance().IsWindowShowing(id); }
    void TapWhenShown(const std::string& path) {
        ASSERT_TRUE(test::RunUntil(h, [&] { return Active(path); })) << path;
        h.Step(0.4);  // the window's opening animation
        h.Tap(path);
        h.Step(0.2);
    }

    // A new player whose common information never arrived hires two workers and merges them; the next
    // common-information requests get `answers`. Ends with the new-worker dialog closed by its button.
    void MergeWithoutCommonInfo(const std::vector<Answer>& answers) {
        Boot();
        h.Step(0.6);
        ASSERT_TRUE(test::RunUntil(h, [] { return !game::RedPacketApi::IsQueryCommonInfo; }));
        engine::Settings::DeleteKey(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO);
        for (const Answer& a : answers) Server().ScriptNext(sim::server::kCommonInfoPath, a);
        MergeTwoWorkers();
    }
    // A new player whose common information came at the start; `onServer` changes the account then.
    void MergeWithCommonInfo(const std::function<void(Json& account)>& onServer) {
        Boot();
        h.Step(0.6);
        ASSERT_TRUE(test::RunUntil(h, [] { return !game::RedPacketApi::IsQueryCommonInfo; }));
        ASSERT_TRUE(game::RedPacketController::GetInstance().commonInfo());
        if (onServer) {
            ASSERT_TRUE(Server().UpdateAccountState(Script::ConfiguredToken(), onServer));
        }
        MergeTwoWorkers();
    }
    void MergeTwoWorkers() {
        Server().ClearRequests();
        for (int i = 0; i < 2; ++i) {
            h.Tap("Canvas/MainUI/BottomBar/SpawnButton");
            h.Step(0.5);
        }
        ASSERT_EQ(Current(), S::mergeWorker);
        h.DragPoints(SlotCentre(0).x, SlotCentre(0).y, SlotCentre(1).x, SlotCentre(1).y);
        h.Step(0.5);
        TapWhenShown("Canvas/DialogRoot/WorkerDiscoverAlertUI/Panel/BtnComfirm");
    }
};

TEST_F(GuideServerTest, TheLevelRedPacketOpensOnceTheCommonInformationComesAfterFailures) {
    MergeWithoutCommonInfo({Answer::Error(5, "busy"), Answer::Malformed(), Answer::Empty()});
    ASSERT_TRUE(test::RunUntil(h, [] { return test::LastToast() == game::TextConst::NETWORK_ERROR; }))
        << "the player hears of the failure";
    ASSERT_TRUE(test::RunUntil(h, [] { return Showing(kLevelPacket); })) << "asked again until it came";
    EXPECT_EQ(Requests(sim::server::kCommonInfoPath), 4u);
    EXPECT_EQ(Current(), S::mergeWorker);

    // A success whose data lacks the amounts pays nothing: the failure toast, no balance, still open.
    const int balance = game::CashController::GetInstance().cashAmountCache();
    const std::string stored =
        engine::Settings::GetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO);
    Server().ScriptNext(sim::server::kUnlockWorkerPath, Answer::Data(Json::object()));
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen");
    ASSERT_TRUE(
        test::RunUntil(h, [] { return test::LastToast() == game::TextConst::RED_PACKET_OPEN_ERROR; }));
    EXPECT_EQ(Requests(sim::server::kUnlockWorkerPath), 1u);
    EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), balance);
    EXPECT_EQ(engine::Settings::GetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO), stored);
    EXPECT_TRUE(Showing(kLevelPacket));
    EXPECT_EQ(Current(), S::mergeWorker);

    // The next try is paid and the guide goes on.
    EXPECT_FALSE(Active("Canvas/DialogRoot/RedPacketNewDialog/DetailContainer"));
    h.Step(1.1);
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen");
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/DetailContainer/VideoContainer/BtnVideo");
    ASSERT_TRUE(test::RunUntil(h, [] { return Current() == S::propertyTip; }));
    EXPECT_GT(game::CashController::GetInstance().cashAmountCache(), balance);
}

TEST_F(GuideServerTest, WhenTheCommonInformationNeverComesTheGuideSkipsTheRedPacket) {
    MergeWithoutCommonInfo({Answer::Error(5, "busy"), Answer::Malformed(), Answer::Empty(), Answer::Close()});
    ASSERT_TRUE(test::RunUntil(h, [] { return Current() == S::propertyTip; })) << "the guide goes on";
    EXPECT_EQ(Requests(sim::server::kCommonInfoPath), 1u + game::RedPacketApi::kCommonInfoRetries);
    EXPECT_EQ(test::LastToast(), game::TextConst::NETWORK_ERROR);
    EXPECT_FALSE(Showing(kLevelPacket));
}

// The level packet of level 2 was paid on the server (an earlier try whose answer never came): the
// claim is answered "already claimed", which reads as claimed.
TEST_F(GuideServerTest, AnAlreadyClaimedLevelPacketClosesShowsTheServersBalanceAndTheGuideGoesOn) {
    MergeWithCommonInfo([](Json& account) {
        account["cash_fen"] = 52;
        for (Json& row : account["common_info"]["unlock_worker"]["reward_list"])
            if (row.value("unlock_num", 0) == 2) row["user_get_amount"] = 52;
    });
    ASSERT_TRUE(test::RunUntil(h, [] { return Showing(kLevelPacket); }));
    ASSERT_EQ(game::CashController::GetInstance().cashAmountCache(), 0);

    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen");
    ASSERT_TRUE(test::RunUntil(h, [] { return !Showing(kLevelPacket); })) << test::LastToast();
    EXPECT_EQ(test::LastToast(), "红包已领取");
    ASSERT_TRUE(test::RunUntil(h, [] { return Current() == S::propertyTip; })) << "the guide goes on";
    ASSERT_TRUE(test::RunUntil(h, [] { return game::CashController::GetInstance().cashAmountCache() == 52; }))
        << "the cash bar shows the server's balance";
    EXPECT_EQ(Requests(sim::server::kUnlockWorkerPath), 1u);
    EXPECT_EQ(Server().AccountState(Script::ConfiguredToken())->value("cash_fen", 0), 52) << "paid once";
}

TEST_F(GuideServerTest, ALevelPacketTheServerRefusesForGoodDoesNotHoldTheGuide) {
    MergeWithCommonInfo({});
    ASSERT_TRUE(test::RunUntil(h, [] { return Showing(kLevelPacket); }));
    Server().ScriptNext(sim::server::kUnlockWorkerPath,
                        Answer::Error(sim::server::kRedPacketActivityOff, "活动未开启"));
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen");
    ASSERT_TRUE(test::RunUntil(h, [] { return Current() == S::propertyTip; }))
        << "the guide goes on without it";
    EXPECT_FALSE(Showing(kLevelPacket));
    EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), 0);
}

// In the game scene: the loading mask covers a withdraw in flight, and one the server paid but answered
// after the time-out is asked about and shown as paid.
TEST_F(GuideServerTest, AWithdrawAnsweredAfterTheTimeOutShowsTheMaskThenThePayout) {
    test::StoreGuideFinished();
    engine::Config::Set("net.timeoutSeconds", 2);
    struct Restore {
        ~Restore() { engine::Config::Set("net.timeoutSeconds", 30); }
    } restore;
    // The balance is the server's before the game starts, so every answer the game caches holds it.
    ASSERT_TRUE(Server().UpdateAccountState(Script::ConfiguredToken(),
                                            [](Json& account) { account["cash_fen"] = 5000; }));
    Boot();
    h.Step(0.6);
    auto& cash = game::CashController::GetInstance();
    cash.OpenDrawCach();
    auto* page = dynamic_cast<game::WithdrawCashPage*>(
        game::UIManager::GetInstance().uiCache[game::WithdrawCashPage::DialogId].Get());
    ASSERT_TRUE(page);
    ASSERT_TRUE(
        test::RunUntil(h, [page] { return page->cashWithdrawInfo && !game::CashApi::IsQueryWithdrawInfo; }));
    h.Step(0.5);
    ASSERT_TRUE(page->currentGood);
    ASSERT_EQ(cash.cashAmountCache(), 5000);

    Server().ScriptNext(sim::server::kDealWithdrawPath, Answer::Normal().Hold(4));
    page->withdrawButton->Press();  // the free option: a WeChat login first, then the withdraw
    ASSERT_TRUE(test::RunUntil(h, []() -> bool { return game::CashApi::IsDealWithdraw; }));
    auto& ui = game::UIManager::GetInstance();
    EXPECT_TRUE(ui.LoadingView && ui.LoadingView->ActiveInHierarchy()) << "the mask covers the request";
    ASSERT_TRUE(test::RunUntil(h, [&ui] {
        return ui.IsWindowShowing(game::CashWithdrawTipDialog::DialogId);
    })) << test::LastToast();
    auto* tip =
        dynamic_cast<game::CashWithdrawTipDialog*>(ui.uiCache[game::CashWithdrawTipDialog::DialogId].Get());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->titleStr, "0.30元提现成功啦");
    EXPECT_FALSE(ui.LoadingView->ActiveInHierarchy());
    EXPECT_EQ(Server().AccountState(Script::ConfiguredToken())->value("cash_fen", 0), 4970);
    EXPECT_TRUE(test::RunUntil(h, [&cash] { return cash.cashAmountCache() == 4970; }))
        << "the balance follows";
    EXPECT_EQ(Requests(sim::server::kDealWithdrawPath), 2u) << "asked about once, with the same request id";
}

}  // namespace
}  // namespace guidetest
