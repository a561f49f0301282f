/*
 * Calls the lottery API against the local server and checks each result in several places: the
 * callback, the cached page, the refresh events, the requests sent and the usage events.
 * Successful answers are merged into the cached page and announced by an action, while refused
 * ones must leave both alone. Other tests cover the decisions made before sending, such as
 * skipping a task that is hidden or complete, refusing a second redeem in flight and choosing the
 * route of a new-user gift. Server state is set through the account or a scripted answer, always
 * before the call that should meet it.
 */
#include <algorithm>

#include "game/net/ApiException.h"
#include "tests/lottery/LotteryFixture.h"

namespace lottery {
namespace {

using game::LotteryPageInfo;

class ApiTest : public LotteryTest {
protected:
    // Runs `call`, which reports through `done`, until it has reported.
    bool Await(const std::function<void(std::function<void(bool)> done)>& call, bool* okOut = nullptr) {
        // The return value says only that the call reported at all; whether it succeeded goes to
        // okOut. A timeout and a reported failure therefore stay distinct for the caller.
        bool reported = false;
        bool ok = false;
        call([&](bool result) {
            reported = true;
            ok = result;
        });
        bool answered = RunUntil([&] { return reported; });
        // One more frame passes before the caller compares, so work that follows the callback is
        // included.
        h->Frames(1);
        if (okOut) *okOut = ok;
        return answered;
    }
    // The pointer leads into `info`, so it is valid only as long as that page is. It is null when
    // the page has no fragment of this type.
    static const game::LotteryFragment* Fragment(const LotteryPageInfo& info, const std::string& type) {
        if (info.fragment)
            for (const auto& f : *info.fragment)
                if (f.award_type == type) return &f;
        return nullptr;
    }
    // A missing task gives -1, which cannot be mistaken for a task counted 0 times.
    static int TaskCount(const LotteryPageInfo& info, const std::string& id) {
        const game::LotteryTask* t = info.FindTask(id);
        return t ? t->user_current_num : -1;
    }
};

TEST_F(ApiTest, EachRouteMergesItsAnswerIntoTheCachedPageAndAnnouncesItsAction) {
    Boot();
    auto start = ctl().lotteryPageInfo();
    ASSERT_TRUE(start && start->site_maps && start->sign_in && start->sign_in->award);
    EXPECT_EQ(start->free_draw, sim::server::kLotteryStartChances);
    EXPECT_EQ(start->site_maps->size(), 8u);
    ListenToRefresh();

    // `call` reports through its argument, `action` names the one refresh expected, and `check`
    // sees the cached page after the merge.
    struct Case {
        const char* name;
        std::function<void(std::function<void(bool)>)> call;
        std::string action;  // empty: no refresh
        std::function<void(const LotteryPageInfo& info)> check;
    };
    // The cases share one account and build on each other, so their order matters. The chances run
    // 3, then 4 after the task, 3 after the draw, 3 after task and draw together, and 4 after the
    // sign-in, where they stay. A case added in between shifts the numbers of those after it.
    const std::vector<Case> cases = {
        {"a task claim gives a chance and counts the task",
         [](auto done) {
             LotteryApi::DoTask("watch_ad", [done](bool ok, auto r) { done(ok && r && r->task); });
         },
         LotteryConst::REFRESH_ACTION_DAILY_TASK,
         [](const LotteryPageInfo& i) {
             EXPECT_EQ(i.free_draw, 4);
             EXPECT_EQ(TaskCount(i, "watch_ad"), 1);
             EXPECT_EQ(test::Usage("reward_task_obtain_success").size(), 1u);
         }},
        {"a draw uses a chance and lands on the phone fragment",
         [](auto done) {
             LotteryApi::Play(
                 [done](bool ok, auto r, const auto&) { done(ok && r && r->prize && r->site_map); });
         },
         LotteryConst::REFRESH_ACTION_PLAY,
         [](const LotteryPageInfo& i) {
             EXPECT_EQ(i.free_draw, 3);
             EXPECT_FLOAT_EQ(Fragment(i, "mobile")->user_get_num, 1.0f);
         }},
        {"a task then a draw: the task counted, the chance used, the tv fragment",
         [](auto done) {
             LotteryApi::DoTaskThenPlay("watch_ad", [done](bool ok, auto r, const auto&) { done(ok && r); });
         },
         LotteryConst::REFRESH_ACTION_PLAY,
         [](const LotteryPageInfo& i) {
             // One chance comes from the task and one goes to the draw: 3 + 1 - 1 = 3. The task
             // count still rises from 1 to 2.
             EXPECT_EQ(i.free_draw, 3);
             EXPECT_EQ(TaskCount(i, "watch_ad"), 2);
             EXPECT_FLOAT_EQ(Fragment(i, "tv")->user_get_num, 0.0f) << "the second spot is thanks";
         }},
        {"the sign-in keeps the day row and waits for its award",
         [](auto done) { LotteryApi::Sign([done](bool ok, auto r) { done(ok && r); }); },
         LotteryConst::REFRESH_ACTION_SIGN,
         [](const LotteryPageInfo& i) {
             // Guards the reads below, which go through optionals. The fatal check leaves just
             // this lambda, and the loop goes on with the next case.
             ASSERT_TRUE(i.sign_in && i.sign_in->award);
             EXPECT_TRUE(i.sign_in->today_sign_in);
             EXPECT_EQ(i.sign_in->total_sign_in_num, 1);
             EXPECT_EQ(i.sign_in->award->size(), 7u);
             EXPECT_EQ(i.sign_in->getSignStatus(), game::SIGN_STATUS::WAIT_AWARD);
             EXPECT_EQ(i.free_draw, 4);
         }},
        {"the sign-in award marks the day taken",
         [](auto done) { LotteryApi::GetLotterySignAward([done](bool ok, auto r) { done(ok && r); }); },
         LotteryConst::REFRESH_ACTION_SIGN_AWARD,
         [](const LotteryPageInfo& i) {
             EXPECT_EQ(i.sign_in->getSignStatus(), game::SIGN_STATUS::HAS_SIGN);
             // The phone fragment had 1 from the first draw, and the award adds 1.
             EXPECT_FLOAT_EQ(Fragment(i, "mobile")->user_get_num, 2.0f);
         }},
        {"a new-user red packet clears its gift and leaves the page alone",
         [](auto done) {
             LotteryApi::DoNewUserGiftTask("new_user_redpacket", "new_user_redpacket_0",
                                           [done](bool ok, auto r, const auto&) { done(ok && r); });
         },
         LotteryConst::REFRESH_ACTION_NEW_USER_TASK,
         [](const LotteryPageInfo& i) {
             EXPECT_FALSE(ctl().isNewUserGiftEnable("new_user_redpacket_0"));
             EXPECT_TRUE(ctl().isNewUserGiftEnable("new_user_redpacket_1"));
             EXPECT_EQ(i.free_draw, 4);
         }},
        {"a redeem of a full set marks the prize claimed",
         [this](auto done) {
             // Raises the amount on the server alone, while the cached page still says 2. The 0.5
             // checked afterwards can therefore only come from the redeem's answer: 10.5 less the
             // 10 of a full set.
             Account([](Json& l) { l["fragment"][0]["user_get_num"] = 10.5; });
             LotteryApi::LotteryRedeem("mobile", "13800138000", "张三", "北京市某路1号", "110101199001011234",
                                       [done](bool ok, const auto&) { done(ok); });
         },
         LotteryConst::REFRESH_ACTION_REDEEM,
         [](const LotteryPageInfo& i) {
             EXPECT_EQ(Fragment(i, "mobile")->claim_prize_num, 1);
             EXPECT_FLOAT_EQ(Fragment(i, "mobile")->user_get_num, 0.5f);
             EXPECT_EQ(Fragment(i, "mobile")->getRedeemStatus(), game::REDEEM_STATUS::HAS_REDEEM);
         }},
        {"a notice is handed on without a refresh",
         [](auto done) {
             LotteryApi::GetLotteryNotify([done](bool ok, auto n) { done(ok && n && !n->enable); });
         },
         "", [](const LotteryPageInfo&) {}},
        {"the page query replaces the page whole",
         [](auto done) {
             LotteryApi::QueryInfo([done](bool ok, auto info, const auto&) { done(ok && info); });
         },
         LotteryConst::REFRESH_ACTION_ALL,
         [](const LotteryPageInfo& i) {
             EXPECT_EQ(i.free_draw, 4);
             // Two draws were made, one alone and one after a task. The gift, sign-in and redeem
             // cases do not count as draws.
             EXPECT_EQ(i.period_total_draw_num, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the events of earlier cases, so the comparison below demands exactly one action,
        // or none where `action` is empty.
        refreshes.clear();
        bool ok = false;
        ASSERT_TRUE(Await(c.call, &ok));
        EXPECT_TRUE(ok);
        EXPECT_EQ(refreshes,
                  c.action.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.action});
        auto info = ctl().lotteryPageInfo();
        ASSERT_TRUE(info);
        c.check(*info);
    }
}

TEST_F(ApiTest, AFailedCallLeavesThePageAndSendsNoRefresh) {
    Boot();
    ListenToRefresh();
    // Sets the chances to 0 on the server only, so the call is still sent and it is the server
    // that refuses it.
    Account([](Json& l) { l["free_draw"] = 0; });
    int32_t code = 0;
    bool reported = false;
    LotteryApi::Play([&](bool ok, auto r, const game::Rx::Error& e) {
        reported = !ok && !r;
        if (auto* api = e.As<game::ApiException>()) code = api->errorCode;
    });
    ASSERT_TRUE(RunUntil([&] { return reported; }));
    EXPECT_EQ(code, LotteryConst::ERR_FREE_DRAW_NOT_ENOUGH);
    // A success without data fails too, as "data is null".
    server().ScriptNext(sim::server::kLotteryPlayPath, Answer::Data(nullptr));
    // Both values are reset, or the result of the first failure would satisfy the wait for the
    // second.
    code = 0;
    reported = false;
    LotteryApi::Play([&](bool ok, auto, const game::Rx::Error& e) {
        reported = !ok;
        if (auto* api = e.As<game::ApiException>()) code = api->errorCode;
    });
    ASSERT_TRUE(RunUntil([&] { return reported; }));
    EXPECT_EQ(code, -1);
    // A sign-in refused reaches its callback as (false, none).
    bool signed_ = false, signFailed = false;
    LotteryApi::Sign([&](bool ok, auto) { signed_ = ok; });
    ASSERT_TRUE(RunUntil([&] { return signed_; }))
        << "the first sign-in's answer came before the second is sent";
    LotteryApi::Sign([&](bool ok, auto r) { signFailed = !ok && !r; });
    ASSERT_TRUE(RunUntil([&] { return signFailed; }));
    // The first sign-in succeeded and rightly sent its refresh. That action is taken out, and what
    // is left must be empty, since the two draws and the second sign-in failed.
    refreshes.erase(std::remove(refreshes.begin(), refreshes.end(), LotteryConst::REFRESH_ACTION_SIGN),
                    refreshes.end());
    EXPECT_TRUE(refreshes.empty());
    auto info = ctl().lotteryPageInfo();
    EXPECT_EQ(info->free_draw, 1) << "only the first sign-in merged (its chance on none left)";
}

TEST_F(ApiTest, TryDoTaskSendsOnlyForAShownIncompleteTaskOfTheCachedPage) {
    Boot();
    // The cached page: "watch_ad" open, "welfare_card" hidden, "compound_building_20" complete.
    auto info = ctl().lotteryPageInfo();
    // Works on a copy of the page, which has to be handed back to the controller to take effect.
    // Current equal to maximum makes the task complete.
    for (auto& t : *info->tasks)
        if (t.task_id == "compound_building_20") t.user_current_num = t.max_num;
    ctl().lotteryPageInfo(info);
    struct Case {
        const char* taskId;
        bool sent;
    };
    for (const Case& c : {Case{"no_such_task", false}, Case{"welfare_card", false},
                          Case{"compound_building_20", false}, Case{"watch_ad", true}}) {
        SCOPED_TRACE(c.taskId);
        // Each case starts from an empty request list, so the counts of 0 and 1 below belong to it
        // alone.
        server().ClearRequests();
        std::optional<bool> result;
        LotteryApi::TryDoTask(c.taskId, [&](bool ok, auto r) { result = ok && r.has_value(); });
        if (!c.sent) {
            // No frame has run since the call, so a value here proves that the refusal came
            // synchronously, before any request could have been answered.
            ASSERT_TRUE(result.has_value()) << "answered at once";
            EXPECT_FALSE(*result);
            // A few frames pass so that a request sent by mistake would have time to appear in the
            // list.
            h->Frames(3);
            EXPECT_EQ(Requests(sim::server::kLotteryDoTaskPath), 0u);
        } else {
            EXPECT_FALSE(result.has_value());
            ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
            EXPECT_TRUE(*result);
            EXPECT_EQ(Requests(sim::server::kLotteryDoTaskPath), 1u);
        }
    }
    // Without a cached page nothing is ever sent.
    engine::Settings::DeleteKey(LotteryController::KEY_LOTTERY_PAGE_INFO);
    bool answered = false;
    LotteryApi::TryDoTask("watch_ad", [&](bool ok, auto) { answered = !ok; });
    EXPECT_TRUE(answered);
}

TEST_F(ApiTest, ARedeemSendsOneRequestWithTheIdCardEncodedAndNoPersonalDataInUsageOrLogs) {
    Boot();
    // Exactly one full set: the first redeem uses it up, which is why the later one is refused.
    Account([](Json& l) { l["fragment"][0]["user_get_num"] = 10; });
    server().ClearRequests();
    sim::android::PlatformRecord::Clear();
    // The delay keeps the first redeem unanswered while the second is attempted; an instant answer
    // could let the second through.
    server().ScriptNext(sim::server::kLotteryClaimPath, Answer::Normal().Delay(0.3));
    int first = 0, second = 0;
    // Success adds 1 and failure 100, so the final value of 1 rules out both a failure and a
    // double report.
    LotteryApi::LotteryRedeem("mobile", "13800138000", "张三", "北京市某路1号", "110101199001011234",
                              [&](bool ok, const auto&) { first += ok ? 1 : 100; });
    LotteryApi::LotteryRedeem("mobile", "13800138000", "张三", "北京市某路1号", "110101199001011234",
                              [&](bool, const auto&) { ++second; });
    ASSERT_TRUE(RunUntil([&] { return first > 0; }));
    h->Frames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the second tap is refused without a callback";
    ASSERT_EQ(Requests(sim::server::kLotteryClaimPath), 1u);
    auto sent = server().LastRequest(sim::server::kLotteryClaimPath)->FormFields();
    // Returns a visible marker for an absent field, so a failed comparison shows that the field
    // was not sent.
    auto field = [&](const std::string& name) {
        for (const auto& [n, v] : sent)
            if (n == name) return v;
        return std::string("<missing>");
    };
    // Expects the Base64 form of the number passed in: its 18 digits become 24 characters.
    EXPECT_EQ(field("id_card"), "MTEwMTAxMTk5MDAxMDExMjM0");
    EXPECT_EQ(field("name"), "张三");
    EXPECT_EQ(field("award_type"), "mobile");

    // Once answered, a redeem can be sent again: this one is refused, and reported as failed.
    LotteryApi::LotteryRedeem("mobile", "13800138000", "张三", "北京市某路1号", "110101199001011234",
                              [&](bool ok, const auto&) { second += ok ? 100 : 1; });
    ASSERT_TRUE(RunUntil([&] { return second > 0; }));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(test::Usage("Net_Resp_Failed").size(), 1u);

    // Holds the plain values, the encoded id card and the percent-encoded start of the name, so a
    // form body written out in encoded form would be found as well.
    const std::vector<std::string> personal = {
        "13800138000", "张三", "北京市", "110101199001011234", "MTEwMTAxMTk5MDAxMDExMjM0", "%E5%BC%A0"};
    size_t netEvents = 0;
    for (const auto& e : sim::android::PlatformRecord::UsageEvents()) {
        netEvents += e.path == "Net_Req" || e.path == "Net_Resp_Failed";
        for (const auto& [k, v] : e.pairs)
            for (const auto& p : personal)
                EXPECT_EQ(v.find(p), std::string::npos) << e.path << " " << k << ": " << v;
    }
    // Keeps the search above from passing on an empty record: two requests and one failed response
    // make at least 3 events.
    EXPECT_GE(netEvents, 3u);
    for (const auto& line : h->Logs().Lines())
        for (const auto& p : personal) EXPECT_EQ(line.text.find(p), std::string::npos) << line.text;
}

TEST_F(ApiTest, ANewUserGiftIsTakenOnlyBySuccessWithData) {
    Boot();
    struct Case {
        const char* name;
        int drawsInPeriod;
        std::string taskId;
        // Without a scripted answer the simulated server handles the request by its own rules.
        std::optional<Answer> scripted;  // for the route the gift uses
        bool taken;
        const char* path;
    };
    const std::vector<Case> cases = {
        {"a refusal", 0, "new_user_redpacket", Answer::Error(2046, "已领取"), false,
         sim::server::kLotteryNewUserAmountPath},
        {"a success without data", 0, "new_user_redpacket", Answer::Data(nullptr), false,
         sim::server::kLotteryNewUserAmountPath},
        {"a red packet", 0, "new_user_redpacket", std::nullopt, true, sim::server::kLotteryNewUserAmountPath},
        {"a welfare gift within 33 draws: the task, then a draw", 33, "new_user_welfare", std::nullopt, true,
         sim::server::kLotteryPlayPath},
        {"a welfare gift past 33 draws: the red packet", 34, "new_user_welfare", std::nullopt, true,
         sim::server::kLotteryNewUserAmountPath},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a gift id of its own, because a gift once taken stays taken and would
        // spoil the next case.
        const std::string gift = c.taskId + "_case" + std::to_string(n++);
        auto info = ctl().lotteryPageInfo();
        // The count is set in the cached page before each call, as the API picks the route from
        // it: 33 draws still send a welfare gift to the draw route, 34 send it to the red packet.
        info->period_total_draw_num = c.drawsInPeriod;
        ctl().lotteryPageInfo(info);
        server().ClearRequests();
        if (c.scripted) server().ScriptNext(c.path, *c.scripted);
        std::optional<bool> result;
        LotteryApi::DoNewUserGiftTask(c.taskId, gift, [&](bool ok, auto, const auto&) { result = ok; });
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.taken);
        // A gift that was not taken has to stay enabled, so that the player can try again after a
        // refusal or an answer without data.
        EXPECT_EQ(ctl().isNewUserGiftEnable(gift), !c.taken);
        EXPECT_EQ(Requests(c.path), 1u);
    }
    // Any other id sends nothing and never answers (within 33 draws: past them every gift is a red packet).
    auto info = ctl().lotteryPageInfo();
    // The last case left 34 draws behind, with which even an unknown id would be sent as a red
    // packet.
    info->period_total_draw_num = 0;
    ctl().lotteryPageInfo(info);
    server().ClearRequests();
    bool called = false;
    LotteryApi::DoNewUserGiftTask("new_user_other", "x", [&](bool, auto, const auto&) { called = true; });
    h->Frames(5);
    EXPECT_FALSE(called);
    // Searching backwards from position 0 finds the prefix only at the very start, so this tests
    // "does not begin with". Other requests of the running game are allowed.
    for (const auto& r : server().Requests())
        EXPECT_NE(r.path.rfind(sim::server::kLotteryPathPrefix, 0), 0u) << r.path;
}

TEST_F(ApiTest, ANoticeCountsItsShowingsUnderItsOwnPrefixNeverUnderTheServersKey) {
    Boot();
    // The notice below uses this existing settings key as its id. If showings were counted under
    // the bare id, the value would be overwritten.
    engine::Settings::SetString("COINS_DATA", "12345");
    Account([](Json& l) {
        l["notify"] = Json{{"enable", true},  {"action", 1},     {"notify_id", "COINS_DATA"},
                           {"notify_num", 2}, {"title", "维护"}, {"content", "系统维护中"}};
    });
    std::vector<bool> shown;
    // The notice is fetched anew each time, so the limit can only hold if the count is kept
    // outside the notice object.
    for (int i = 0; i < 3; ++i) {
        std::optional<game::LotteryNotify> notice;
        bool done = false;
        LotteryApi::GetLotteryNotify([&](bool, auto n) {
            notice = n;
            done = true;
        });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        ASSERT_TRUE(notice);
        // Asked before the dialog opens, because showing raises the count. With a limit of 2, the
        // counts 0, 1 and 2 give true, true and false.
        shown.push_back(notice->canShow());
        if (notice->canShow()) ctl().ShowNotifyDialog("main_entry", notice);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(engine::Settings::GetString("COINS_DATA"), "12345");
    EXPECT_EQ(engine::Settings::GetInt(game::LotteryNotify::KEY_NOTIFY_NUM_PREFIX + "COINS_DATA"), 2);
    auto usage = test::Usage("reward_announcement_show");
    ASSERT_EQ(usage.size(), 2u);
    // The reported "times" is the number of showings before this one, so the second showing says
    // 1.
    EXPECT_EQ(usage[1].pairs, (test::Pairs{{"times", "1"}, {"id", "COINS_DATA"}, {"action", "1"}}));
}

}  // namespace
}  // namespace lottery
