/*
 * Drives the cash controller singleton against a scripted game server and a simulated Android
 * side, then checks the stored settings, the events raised and the requests sent. Answers arrive
 * asynchronously, so a test scripts the answer first, makes the call, and lets Settle or RunUntil
 * finish the work before it looks at results. The settings store is the shared state behind most
 * checks: it outlives DestroyInstance, which lets a test imitate a new run of the app on the same
 * or another day.
 */
#include "engine/core/Clock.h"
#include "engine/java/JavaRegistry.h"
#include "game/framework/EventManager.h"
#include "game/redpacket/RedPacketController.h"
#include "tests/cash/CashFixture.h"

namespace cash_test {
namespace {

using sim::server::Answer;

class ControllerTest : public CashTest {
protected:
    // Records the three refresh events, in order, while alive.
    struct EventLog {
        // Tests compare the whole vector, so a repeated, extra or misplaced event fails as surely
        // as a missing one.
        std::vector<std::string> heard;
        // The lambdas keep `this`, so a log has to stay where it was built and must not be copied
        // or moved. The name `e` points to a string literal and stays valid after the loop.
        EventLog() {
            for (const char* e : {"Event:RefreshCashWithdrawInfo", "Event:RefreshCashAmount",
                                  "Event:RefreshCashTicketNum", "Event:CashPageBack"})
                game::EventManager::Instance().AddEventListener(
                    e, [this, e] { heard.push_back(e); }, this);
        }
        // Listeners are dropped by owner, so one call ends all subscriptions. Without it the event
        // manager, which outlives the log, would call into a dead stack object.
        ~EventLog() { game::EventManager::Instance().RemoveEventListeners(this); }
    };
};

TEST_F(ControllerTest, CacheStartsEmptyAndEachUpdateWritesOneFieldWithItsEvent) {
    // Reading with nothing stored gives empty or zero values and is no error.
    EXPECT_FALSE(cash().cashWithdrawInfoCache());
    EXPECT_EQ(cash().cashAmountCache(), 0);
    EXPECT_EQ(cash().ticketNumCache(), 0.0f);
    EXPECT_EQ(cash().wxOpenId(), "");

    EventLog log;
    cash().UpdateCashAmountCache(1234);
    EXPECT_EQ(log.heard, std::vector<std::string>{"Event:RefreshCashAmount"});
    // The cache is one JSON string in the settings. Updating a single field of an absent record
    // writes a full record, with defaults for the other fields.
    Json stored = Json::parse(engine::Settings::GetString("KEY_CASH_WITHDRAW_INFO_CACHE"));
    EXPECT_EQ(stored, Json::parse(R"({"amount":1234,"ticket_num":0.0,"rules":"","goods":[],"notice":[],
                                     "wechat":{"open_id":""},"uid":""})"));

    cash().UpdateTicketNumCache(30.5f);
    // Storing the open id raises no event: after this call the log still holds just the amount and
    // ticket entries.
    cash().UpdateWXOpenId("oOPEN");
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Event:RefreshCashAmount", "Event:RefreshCashTicketNum"}));
    // The amount survives the two later updates, which shows that an update reads the record,
    // changes its own field and writes the rest back.
    EXPECT_EQ(cash().cashAmountCache(), 1234);
    EXPECT_FLOAT_EQ(cash().ticketNumCache(), 30.5f);
    EXPECT_EQ(cash().wxOpenId(), "oOPEN");

    // A damaged cache reads as none, and the next update starts a new record.
    engine::Settings::SetString("KEY_CASH_WITHDRAW_INFO_CACHE", "{not json");
    EXPECT_EQ(cash().cashAmountCache(), 0);
    cash().UpdateCashAmountCache(7);
    EXPECT_EQ(cash().cashAmountCache(), 7);
}

TEST_F(ControllerTest, WithdrawInfoIsCachedAndAnnouncedOnceAndFailuresLeaveTheCache) {
    // Server amounts are whole numbers: 5678 fen is passed on as it is, while a score of 3050
    // reaches the client as 3050 / 100 = 30.5.
    Account([](Json& account, Json& c) {
        account["cash_fen"] = 5678;
        c["active_score"] = 3050;
    });
    EventLog log;
    // Both calls must come before Settle; once the first answer is in, a second call would be a
    // new request rather than a dropped one.
    cash().QueryCashWithdrawInfo();
    cash().QueryCashWithdrawInfo();  // dropped while the first runs
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(sim::server::kWithdrawInfoPath), 1u);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Event:RefreshCashWithdrawInfo", "Event:RefreshCashAmount",
                                                   "Event:RefreshCashTicketNum"}));
    EXPECT_EQ(cash().cashAmountCache(), 5678);
    EXPECT_FLOAT_EQ(cash().ticketNumCache(), 30.5f);
    auto info = cash().cashWithdrawInfoCache();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->goods.size(), sim::server::DefaultCashGoods().size());
    EXPECT_EQ(info->notice.size(), 4u);
    // The same answer also hands the account's uid to the red packet controller.
    EXPECT_EQ(game::RedPacketController::GetInstance().userId(), *server().AccountUid(Token()));
    auto request = server().LastRequest(sim::server::kWithdrawInfoPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(Json::parse(request->body), Json::parse(R"({"data":"","sign_type":"aes"})"));
    // Starts false so that a request without the `tests` parameter fails too, not just one with
    // the wrong content.
    bool testsSent = false;
    for (const auto& [k, v] : request->QueryParams())
        if (k == "tests")
            testsSent = Json::parse(v) == Json::parse(R"([{"name":"DIV_BUILDING_ACTIVE_SCORE_AWARD","val":2},
                                                          {"name":"DIV_BUILDING_WITHDRAW_GOODS_BY_AD","val":4}])");
    EXPECT_TRUE(testsSent);

    // A refusal, and a success without data, are failures: no event, the cache as it was.
    const std::string before = engine::Settings::GetString("KEY_CASH_WITHDRAW_INFO_CACHE");
    // Four kinds of failure: a refusal, null data, an empty object and a body that cannot be
    // parsed.
    for (Answer answer : {Answer::Error(1500, "服务器错误"), Answer::Data(nullptr),
                          Answer::Data(Json::object()), Answer::Malformed()}) {
        log.heard.clear();
        server().ScriptNext(sim::server::kWithdrawInfoPath, answer);
        cash().QueryCashWithdrawInfo();
        // Each round has to finish before the next begins, or the next query would be dropped as a
        // duplicate and its scripted answer left unused.
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(log.heard.empty());
        // Compared as raw text, so even a rewrite of the same values in another form would show.
        EXPECT_EQ(engine::Settings::GetString("KEY_CASH_WITHDRAW_INFO_CACHE"), before);
    }
}

TEST_F(ControllerTest, QueuedTaskReportsGoOutOneAfterAnotherAsAnswersArrive) {
    // The first answer is held back, so the next reports wait in the queue.
    server().ScriptNext(sim::server::kCashTaskPath, Answer::Normal().Delay(0.3));
    for (int i = 0; i < 3; ++i) cash().AddDoCashTask(TaskType::compound_worker);
    // The first report leaves at once and is no longer queued; 3 added minus 1 sent leaves 2.
    EXPECT_EQ(cash().cashTaskQueue.size(), 2u);
    // True while a task request is under way; the wait below also needs it false, so that the last
    // answer has been handled.
    EXPECT_TRUE(game::CashApi::CheckQueryCashTask());
    // No later report comes, yet all three are sent, one request at a time.
    ASSERT_TRUE(RunUntil(
        [&] { return Requests(sim::server::kCashTaskPath) == 3 && !game::CashApi::CheckQueryCashTask(); }));
    EXPECT_TRUE(cash().cashTaskQueue.empty());
    for (const auto& r : server().Requests()) {
        if (r.path == sim::server::kCashTaskPath) {
            EXPECT_EQ(Json::parse(r.body), Json::parse(R"({"task_id":"compound_worker"})"));
        }
    }
    // Each report raised the active value; the client shows the server's score / 100.
    EXPECT_FLOAT_EQ(cash().ticketNumCache(), 1.5f);

    // A scripted score replaces the client's value instead of adding to it: 3050 / 100 gives 30.5,
    // not 1.5 + 30.5.
    server().ScriptNext(sim::server::kCashTaskPath, Answer::Data(Json{{"score", 3050}}));
    cash().AddDoCashTask(TaskType::build_new_floor);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(cash().ticketNumCache(), 30.5f);

    // A success without its score raised nothing: the active value stays.
    std::optional<bool> ok;
    server().ScriptNext(sim::server::kCashTaskPath, Answer::Data(Json::object()));
    // Called directly, past the controller's queue, because the queue gives no way to see the
    // result of one report.
    game::CashApi::DoCashTask("build_new_floor", [&](bool success, int) { ok = success; });
    ASSERT_TRUE(Settle());
    // `ok` is optional, so a callback that never ran fails here as well; an empty optional is not
    // equal to false.
    EXPECT_EQ(ok, false);
    EXPECT_FLOAT_EQ(cash().ticketNumCache(), 30.5f);
}

TEST_F(ControllerTest, DoneForTodayIsKeptUntilTheDayChangesEvenInTheSameRun) {
    // Code 74006 is the refusal that marks a task type as done for the day.
    server().ScriptNext(sim::server::kCashTaskPath, Answer::Error(74006, "今日任务已完成"));
    cash().AddDoCashTask(TaskType::watch_ad);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(cash().CheckCashTask(TaskType::watch_ad));
    // The state is stored under a key per task type, next to one date shared by all types.
    EXPECT_EQ(engine::Settings::GetInt("key_cash_task_type_state_2_watch_ad"), 1);
    EXPECT_EQ(engine::Settings::GetString("key_cash_task_time"), "20260101");

    cash().AddDoCashTask(TaskType::watch_ad);
    Settle();
    EXPECT_EQ(Requests(sim::server::kCashTaskPath), 1u) << "a type done today is dropped";

    // Another failure leaves the type open.
    server().ScriptNext(sim::server::kCashTaskPath, Answer::Error(1500, "服务器错误"));
    // This report does reach the server, so it is the second of the three requests counted at the
    // end.
    cash().AddDoCashTask(TaskType::do_guide_task);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(cash().CheckCashTask(TaskType::do_guide_task));

    // Past midnight, in the same run: the states start again and the report goes out.
    engine::Clock::Advance(24LL * 3600 * 1000);
    cash().AddDoCashTask(TaskType::watch_ad);
    ASSERT_TRUE(Settle());
    // The guide task and two watch_ad reports, one on each day, make three.
    EXPECT_EQ(Requests(sim::server::kCashTaskPath), 3u);
    EXPECT_EQ(engine::Settings::GetString("key_cash_task_time"), "20260102");
    EXPECT_EQ(engine::Settings::GetInt("key_cash_task_type_state_2_watch_ad"), 0);

    // A new run on a new day resets all six states; the same day keeps them.
    cash().SetCashTaskTypeData(TaskType::build_new_floor, 1);
    // The next cash() call builds a new controller from the settings. The stored date is still
    // today's, so the state set above is kept.
    CashController::DestroyInstance();
    EXPECT_FALSE(cash().CheckCashTask(TaskType::build_new_floor));
    // The date must be changed before the instance is destroyed and rebuilt, since the new
    // controller compares it with the clock.
    engine::Settings::SetString("key_cash_task_time", "20251231");
    CashController::DestroyInstance();
    EXPECT_TRUE(cash().CheckCashTask(TaskType::build_new_floor));
    for (TaskType t : CashController::AllCashTaskTypes) EXPECT_FALSE(cash().GetCashTaskTypeData(t));
}

TEST_F(ControllerTest, TheServerCountsTaskReportsAndRefusesPastTheDailyCap) {
    for (int i = 0; i < 2; ++i) {
        cash().AddDoCashTask(TaskType::daily_use_app);
        ASSERT_TRUE(Settle());
    }
    EXPECT_FALSE(cash().CheckCashTask(TaskType::daily_use_app)) << "the second report of the day got 74006";
    // The first report earned 300 and the refused one added nothing; 300 / 100 is the 3.0 the
    // client shows.
    EXPECT_EQ(AccountState()["cash"]["active_score"], 300);
    EXPECT_FLOAT_EQ(cash().ticketNumCache(), 3.0f);
}

TEST_F(ControllerTest, NativeControllerGetsTheCallbackAndItsAnswersRunOnTheMainThread) {
    // Merely touching the singleton builds it, and that registers the callback and sets the ad id.
    cash();
    EXPECT_TRUE(sim::android::CashSim::HasCallback());
    EXPECT_EQ(PlatformRecord::Count("setCashPemloNativeAdId"), 1u);

    EventLog log;
    Script::Set("cash.webPageSeconds", -1);
    const std::string url = CashController::CashWidthdraw_URL();
    EXPECT_EQ(url, "https://cash.example.com/game/webpage/building-withdraw-v2/index.html");
    // The history is a hash route within the same web page, so the two addresses differ in their
    // ending alone.
    EXPECT_EQ(CashController::CashWidthdrawHistory_URL(), url + "#/cash-out-record");
    cash().OpenWithdrawPage(url, "test", false);
    Step();
    EXPECT_EQ(sim::android::CashSim::OpenPageUrl(), url);
    EXPECT_EQ(PlatformRecord::Count("setCallback"), 1u) << "a registered callback is not replaced";

    // Closing raises the page-back event first; the query it starts then brings the three refresh
    // events, which makes the four awaited.
    sim::android::CashSim::CloseWithdrawPage();
    ASSERT_TRUE(RunUntil([&] { return log.heard.size() == 4; }));
    EXPECT_EQ(Requests(sim::server::kWithdrawInfoPath), 1u) << "the page's stop asks for the withdraw info";
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Event:CashPageBack", "Event:RefreshCashWithdrawInfo",
                                                   "Event:RefreshCashAmount", "Event:RefreshCashTicketNum"}));

    // Device report and cipher.
    Script::Set("cash.deviceState",
                Json{{"is_root", true}, {"is_xposed_exist", false}, {"is_emulator", true}});
    EXPECT_EQ(nlohmann::json::parse(cash().GetDeviceState()),
              nlohmann::json::parse(R"({"is_root":true,"is_xposed_exist":false,
                                                                    "is_emulator":true})"));
    std::string sealed = cash().Encrypt("秘密");
    EXPECT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find("秘密"), std::string::npos);
    EXPECT_NE(cash().Encrypt("秘密"), sealed) << "a fresh nonce each time";
    // Looks through the arguments recorded for the native cipher calls, because a record could
    // hold the text even when the result does not.
    for (const auto& call : PlatformRecord::Calls("encrypt"))
        for (const auto& arg : call.args)
            EXPECT_NE(arg.ToString(), "秘密") << "the plain text is not recorded";
}

TEST_F(ControllerTest, WithoutTheNativeControllerTheCipherAndReportAreEmpty) {
    engine::java::Registry::Unregister("com.Pelto.games.android.cash.CashController");
    // The class is unregistered first, so that the controller rebuilt by the next cash() call
    // finds no native side.
    CashController::DestroyInstance();
    EXPECT_TRUE(cash().mCashController.IsNull());
    EXPECT_EQ(cash().Encrypt("x"), "");
    EXPECT_EQ(cash().GetDeviceState(), "");
    // Task states come from the settings and work without the native controller.
    EXPECT_TRUE(cash().CheckCashTask(TaskType::watch_ad));
    cash().OpenWithdrawPage("https://cash.example.com/", "test", false);  // only the debug switches
}

TEST_F(ControllerTest, OpenDrawCachOpensThePageThenStoresTheFlag) {
    cash().OpenDrawCach();
    EXPECT_TRUE(Showing("Cash/WithdrawCashPage")) << testing::PrintToString(harness->Logs().Errors());
    EXPECT_EQ(engine::Settings::GetString("HasOpenDrawCash"), "1");
    EXPECT_TRUE(cash().hasEnterCashPageInLifecycle);
    // Lets the work started by the opened page finish before the test ends.
    Settle();
}

}  // namespace
}  // namespace cash_test
