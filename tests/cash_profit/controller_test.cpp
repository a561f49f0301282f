/*
 * Boots the game scene against the local server, then drives the profit-cat controller and its API
 * calls and checks three things: the requests the server received, the client's caches and the
 * tasks still queued. Boot leaves 300 progress and cat_use_app done for the day, and later totals
 * build on both. Reports added with AddDoTask go out while frames run, so checks first wait
 * through Settle, RunUntil or Step. Failures are produced by scripting the server's next answer on
 * a path, by switching reachability off, or by deleting or breaking a stored cache key.
 */
#include "game/cash/CashController.h"
#include "sim/server/Envelope.h"
#include "tests/cash_profit/CashProfitFixture.h"

namespace cashprofit {
namespace {

using sim::server::Answer;

class ControllerTest : public CashProfitTest {};

TEST_F(ControllerTest, StartUpFillsTheCachesAndReportsTheDailyTask) {
    std::vector<std::string> events;
    // The listeners go in before Boot because the events come from the start-up calls, which are
    // over by the time Boot returns.
    for (const char* e :
         {"Event:CashProfitRefreshInfo", "Event:CashProfitChangeUserExp", "Event:CashProfitChangeLimitInfo"})
        game::EventManager::Instance().AddEventListener(e, [&events, e] { events.push_back(e); });
    Boot();
    EXPECT_EQ(Requests(sim::server::kProfitInfoPath), 1u);
    EXPECT_EQ(TaskRequests(), std::vector<std::string>{"cat_use_app"});
    for (const auto& r : server().Requests()) {
        if (r.path == sim::server::kProfitInfoPath) {
            EXPECT_NE(r.query.find("DIV_BUILDING_PFC_TASK_AWARD"), std::string::npos) << r.query;
        }
    }

    // The task's answer raised the progress and replaced the cached task.
    EXPECT_EQ(cat().userExpCache(), 300);
    auto tasks = cat().cashProfitTasks();
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->size(), 6u);
    EXPECT_EQ((*tasks)[0].task_id, "cat_use_app");
    // The list from the info query was fetched before the report, so a count of 1 shows that the
    // report's answer was merged into the stored task.
    EXPECT_EQ((*tasks)[0].today_do_num, 1);
    EXPECT_FALSE((*tasks)[0].EnableDo());
    ASSERT_TRUE(cat().cashProfitDetailCache());
    EXPECT_EQ(cat().cashProfitDetailCache()->award_today_amount, 88);
    ASSERT_TRUE(cat().cashProfitFuCats());
    EXPECT_EQ(cat().cashProfitFuCats()->size(), 5u);
    auto limit = cat().cashProfitLimitInfo();
    ASSERT_TRUE(limit && limit->level_award);
    EXPECT_EQ(limit->level_award->size(), 3u);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Event:CashProfitRefreshInfo", "Event:CashProfitChangeUserExp",
                                        "Event:CashProfitChangeLimitInfo", "Event:CashProfitChangeUserExp"}))
        << "the info query's three events, then the task's";
}

TEST_F(ControllerTest, QueuedTasksGoOneAtATimeInOrderAndSkipTheDoneOnes) {
    Boot();
    // Drops the start-up's own requests, or its cat_use_app report would head the lists compared
    // below.
    server().ClearRequests();
    // Each answer comes late: the next report waits for it.
    server().ScriptNext(sim::server::kProfitDoTaskPath, Answer::Normal().Delay(0.2));
    cat().AddDoTask("cat_new_floor");
    cat().AddDoTask("cat_use_app");  // done today: no request, the queue moves on
    cat().AddDoTask("cat_new_worker");
    cat().AddDoTask("cat_watch_ad");
    // No frame has run since the four calls, so the done task is still listed: it is skipped when
    // its turn comes, not when it is added.
    EXPECT_EQ(cat().QueuedTasks(),
              (std::vector<std::string>{"cat_new_floor", "cat_use_app", "cat_new_worker", "cat_watch_ad"}));
    ASSERT_TRUE(RunUntil([&] { return TaskRequests().size() == 1; }));
    // 0.1 s is shorter than the scripted 0.2 s delay, so the first answer is still outstanding and
    // a second request now would break the one-at-a-time rule.
    h->Step(0.1);
    EXPECT_EQ(TaskRequests().size(), 1u) << "the second report waits for the first answer";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TaskRequests(), (std::vector<std::string>{"cat_new_floor", "cat_new_worker", "cat_watch_ad"}));
    // The first 300 is the start-up's cat_use_app, then floor 300, worker 300 and ad 100 make
    // 1000. The skipped task adds nothing, and the client's cache must reach the same sum.
    EXPECT_EQ(AccountState()["profit_cat"]["user_exp"], 300 + 300 + 300 + 100);
    EXPECT_EQ(cat().userExpCache(), 1000);
}

TEST_F(ControllerTest, ARefusedReportIsDroppedAndTheQueueGoesOn) {
    Boot();
    server().ClearRequests();
    // The scripted error is used up by the first report, so the second gets a normal answer.
    // Progress ends at 300 + 300 = 600, and cat_new_floor appears once in the requests because a
    // refusal is not retried.
    server().ScriptNext(sim::server::kProfitDoTaskPath,
                        Answer::Error(sim::server::kProfitTaskDone, "任务已完成"));
    cat().AddDoTask("cat_new_floor");
    cat().AddDoTask("cat_new_worker");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TaskRequests(), (std::vector<std::string>{"cat_new_floor", "cat_new_worker"}));
    EXPECT_EQ(cat().userExpCache(), 600);
}

TEST_F(ControllerTest, AReportThatFailsOnTheNetworkIsSentAgainOnceItIsBack) {
    Boot();
    server().ClearRequests();
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    cat().AddDoTask("cat_new_floor");
    cat().AddDoTask("cat_new_worker");
    // Twelve seconds offline must not use up the reports' retries: both have to be in the queue
    // afterwards, whereas a server that closes the connection does lead to a drop further down.
    h->Step(12);
    EXPECT_TRUE(TaskRequests().empty());
    EXPECT_EQ(cat().QueuedTasks(), (std::vector<std::string>{"cat_new_floor", "cat_new_worker"}))
        << "kept, in order";
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Steps just past the retry delay, so that the waiting retry falls due now that the network is
    // back.
    h->Step(game::CashProfitController::kRetryDelaySeconds + 0.1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TaskRequests(), (std::vector<std::string>{"cat_new_floor", "cat_new_worker"}));
    EXPECT_EQ(cat().userExpCache(), 900);

    // A server that does not answer counts as the network too, a few times.
    server().ClearRequests();
    for (int i = 0; i < 10; ++i) server().ScriptNext(sim::server::kProfitDoTaskPath, Answer::Close());
    cat().AddDoTask("cat_new_floor");
    cat().AddDoTask("cat_new_worker");
    // Each pass lets one retry delay go by and then waits for the call in flight. The loop ends
    // once the queue is empty, and the limit of 8 keeps a report that is never dropped from
    // hanging the test.
    for (int i = 0; i < 8 && !cat().QueuedTasks().empty(); ++i) {
        h->Step(game::CashProfitController::kRetryDelaySeconds);
        RunUntil([] { return !CashProfitApi::IsDoTask; });
    }
    ASSERT_TRUE(Settle());
    // TaskRequests returns a new vector on each call, so one copy is kept for begin and end to
    // belong to the same vector.
    const auto sent = TaskRequests();
    // An attempt reaches the server twice, and a report gets its first attempt plus
    // kMaxTransportRetries more, hence twice the sum.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "cat_new_floor"),
              2 * (game::CashProfitController::kMaxTransportRetries + 1))
        << "each report asks the server once more, then it is dropped";
}

TEST_F(ControllerTest, WithoutCachedTasksAReportAsksForTheInfoFirst) {
    Boot();
    // With the stored list gone, the controller cannot tell whether a task may still be done, so
    // it has to query the info before it reports.
    engine::Settings::DeleteKey(CashProfitController::KEY_CASH_PROFIT_TASKS);
    server().ClearRequests();
    cat().AddDoTask("cat_new_floor");
    ASSERT_TRUE(Settle());
    std::vector<std::string> paths;
    for (const auto& r : server().Requests()) paths.push_back(r.path);
    EXPECT_EQ(paths,
              (std::vector<std::string>{sim::server::kProfitInfoPath, sim::server::kProfitDoTaskPath}));

    // A task the fresh info does not allow fails with "unable do" and sends nothing more.
    engine::Settings::DeleteKey(CashProfitController::KEY_CASH_PROFIT_TASKS);
    server().ClearRequests();
    std::optional<bool> ok;
    int code = 0;
    // Calls TryDoTask directly, because the queue would swallow the outcome. Boot already did
    // cat_use_app, so the fresh info refuses it on the client and no do-task request goes out.
    cat().TryDoTask(
        "cat_use_app", [&](bool success, const auto&) { ok = success; },
        [&](const game::Rx::Error& e) {
            // The code stays 0 unless the error really is an ApiException, so the check for -1
            // covers the error's type as well.
            if (auto* api = e.As<game::ApiException>()) code = api->errorCode;
        });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ok, false);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(Requests(sim::server::kProfitDoTaskPath), 0u);

    // An info query the server fails, online, refuses nothing: the report stays queued and goes later.
    engine::Settings::DeleteKey(CashProfitController::KEY_CASH_PROFIT_TASKS);
    server().ClearRequests();
    server().ScriptNext(sim::server::kProfitInfoPath, Answer::Error(sim::server::kInternal, "busy"));
    cat().AddDoTask("cat_new_floor");
    // Settle does not fit here: it waits for an empty queue and would run on through the retry,
    // while this check needs the moment just after the failed query.
    ASSERT_TRUE(
        RunUntil([&] { return Requests(sim::server::kProfitInfoPath) == 1 && !CashProfitApi::IsQueryInfo; }));
    // Gives the controller frames to handle the failure, so that a report wrongly dropped would be
    // gone by the next check.
    h->Frames(2);
    EXPECT_EQ(cat().QueuedTasks(), std::vector<std::string>{"cat_new_floor"});
    h->Step(game::CashProfitController::kRetryDelaySeconds + 0.1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TaskRequests(), std::vector<std::string>{"cat_new_floor"});
}

TEST_F(ControllerTest, ASuccessWithoutDataIsAFailureAndChangesNoCache) {
    Boot();
    // Keeps the raw stored text, so that any rewrite of the task list shows up, not just a change
    // in its size.
    const std::string tasks = engine::Settings::GetString(CashProfitController::KEY_CASH_PROFIT_TASKS);
    // Pairs a server path with the API call that uses it. The call stores its success flag in the
    // optional, which stays empty until the callback has run.
    struct Case {
        const char* path;
        std::function<void(std::optional<bool>&)> call;
    };
    const std::vector<Case> cases = {
        {sim::server::kProfitInfoPath,
         [](std::optional<bool>& ok) { CashProfitApi::QueryInfo([&ok](bool s, const auto&) { ok = s; }); }},
        {sim::server::kProfitDoTaskPath,
         [](std::optional<bool>& ok) {
             CashProfitApi::DoTask(
                 "cat_new_floor", [&ok](bool s, const auto&) { ok = s; }, nullptr);
         }},
        {sim::server::kProfitCompoundPath,
         [](std::optional<bool>& ok) { CashProfitApi::GetFuCat([&ok](bool s, const auto&) { ok = s; }); }},
        {sim::server::kProfitLimitAwardPath,
         [](std::optional<bool>& ok) {
             CashProfitApi::GetLimitAward(3, false, [&ok](bool s, const auto&) { ok = s; });
         }},
    };
    const int balance = game::CashController::GetInstance().cashAmountCache();
    for (const auto& c : cases) {
        // Both forms of "no data" are tried, a JSON null and an empty object, which makes eight
        // calls over the four paths.
        for (const Json& empty : {Json(nullptr), Json::object()}) {
            SCOPED_TRACE(std::string(c.path) + " " + empty.dump());
            server().ScriptNext(c.path, Answer::Data(empty));
            std::optional<bool> ok;
            c.call(ok);
            // The callback writes to ok by reference, so the wait also keeps the variable alive
            // until the answer has arrived.
            ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
            EXPECT_FALSE(*ok);
        }
    }
    EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), balance) << "no balance of 0 written";
    EXPECT_EQ(cat().userExpCache(), 300);
    EXPECT_EQ(engine::Settings::GetString(CashProfitController::KEY_CASH_PROFIT_TASKS), tasks);
    EXPECT_FALSE(cat().cashProfitLimitInfo()->level_award->front().award);

    // The turn-in ignores its data: an empty answer is a success.
    server().ScriptNext(sim::server::kProfitConvertPath, Answer::Data(nullptr));
    std::optional<bool> converted;
    CashProfitApi::ConvertProfitCat("user_exp", [&](bool s) { converted = s; });
    ASSERT_TRUE(RunUntil([&] { return converted.has_value(); }));
    EXPECT_TRUE(*converted);
}

TEST_F(ControllerTest, CachesKeepTheirStoredCopyWhenGivenNothingAndUpsertByKey) {
    Boot();
    const std::string detail =
        engine::Settings::GetString(CashProfitController::KEY_CASH_PROFIT_DETAIL_CACHE);
    // An empty optional means "nothing to store" and not "clear the cache", so the stored text
    // must come out unchanged.
    cat().SetCashProfitDetailCache(std::nullopt);
    cat().SetCashProfitTasks(std::nullopt);
    EXPECT_EQ(engine::Settings::GetString(CashProfitController::KEY_CASH_PROFIT_DETAIL_CACHE), detail);
    EXPECT_EQ(cat().cashProfitTasks()->size(), 6u);

    game::CashProfitFuCat cat5;
    cat5.cat_type = "xu";
    cat5.get_num = 4;
    // Entries are matched by cat_type. "xu" is already there and is replaced in its place at index
    // 0, while "new" matches nothing and is appended, so the five start-up entries become six.
    cat().UpdateCashProfitFuCat(cat5);
    cat5.cat_type = "new";
    cat().UpdateCashProfitFuCat(cat5);
    auto cats = cat().cashProfitFuCats();
    ASSERT_EQ(cats->size(), 6u);
    EXPECT_EQ((*cats)[0].cat_type, "xu");
    EXPECT_EQ((*cats)[0].get_num, 4);
    EXPECT_EQ(cats->back().cat_type, "new");

    // A broken stored copy reads as none.
    engine::Settings::SetString(CashProfitController::KEY_CASH_PROFIT_FU_CATS, "{oops");
    EXPECT_FALSE(cat().cashProfitFuCats());
    // With no readable list to merge into, the update starts a new one. It holds just this entry,
    // and the unreadable text is overwritten.
    cat().UpdateCashProfitFuCat(cat5);
    EXPECT_EQ(cat().cashProfitFuCats()->size(), 1u);
}

}  // namespace
}  // namespace cashprofit
