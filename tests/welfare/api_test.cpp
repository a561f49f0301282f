/*
 * These tests check the welfare calls from request to cached state, and the rules for reading that
 * state. A call goes to the local server, its answer is merged into the cache, and the callback
 * and refresh events report it; the tests compare all of these. Most steps wait with Settle before
 * going on, because a call made while the same one is in flight is dropped. The ApiTest cases
 * start from a booted scene, while the RecordTest cases skip Boot and work on records or stored
 * text directly.
 */
#include "tests/welfare/WelfareFixture.h"

namespace welfare {
namespace {

using game::REDEEM_STATUS;
using game::WelfareCenterFragment;
using game::WelfareCenterInfo;
using sim::server::Answer;

class ApiTest : public WelfareTest {};

TEST_F(ApiTest, StartUpStoresANewPlayersStateAndOffersTheNewUserTask) {
    // Registered before Boot, so that the refresh of the start-up query is recorded too.
    ListenToEvents();
    Boot();
    EXPECT_EQ(Requests(sim::server::kWelfareInfoPath), 1u);
    auto info = ctl().welfareCenterInfo();
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->sign_in && info->sign_in->award);
    EXPECT_EQ(info->sign_in->award->size(), 14u);
    EXPECT_EQ(info->sign_in->total_sign_in_num, 0);
    EXPECT_FALSE(info->sign_in->today_sign_in);
    EXPECT_EQ(info->GetTotalFragmentNum(), 0);
    EXPECT_TRUE(ctl().HasNewUserTask());
    EXPECT_EQ(game::WelfareCenterAwardType::GetAwardName("P40"), "华为P40");
    EXPECT_EQ(game::WelfareCenterAwardType::GetAwardName("Mac"), "") << "no fragment of that type";
    EXPECT_EQ(events, std::vector<std::string>{"ALL"});
}

TEST_F(ApiTest, SignInMergesFragmentsAndCountKeepsTheDayAwardsAndIsRefusedTheSameDay) {
    Boot();
    ListenToEvents();
    server().ClearRequests();
    std::vector<bool> results;
    // The delay keeps the first sign-in in flight while the second is made, which is the situation
    // in which a call is dropped.
    server().ScriptNext(sim::server::kWelfareSignInPath, Answer::Normal().Delay(0.2));
    WelfareCenterApi::WelfareCenterSignIn([&](bool ok, auto resp) {
        results.push_back(ok);
        ASSERT_TRUE(resp && resp->prize_list);
        ASSERT_EQ(resp->prize_list->size(), 1u);
        EXPECT_EQ((*resp->prize_list)[0].kind, "Prop");
        EXPECT_EQ((*resp->prize_list)[0].num, 1);
        // The cache is written before the callback runs.
        EXPECT_EQ(ctl().welfareCenterInfo()->sign_in->total_sign_in_num, 1);
    });
    // Any call of this callback would add an entry, whatever its result, so a results list with
    // one element proves that it never ran.
    WelfareCenterApi::WelfareCenterSignIn([&](bool ok, auto) { results.push_back(!ok); });  // dropped
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 1u);
    EXPECT_EQ(results, std::vector<bool>{true});
    // A sign-in sends its own action, not the ALL of a full query.
    EXPECT_EQ(events, std::vector<std::string>{"SIGN_IN_FRAGMENT"});

    auto info = ctl().welfareCenterInfo();
    ASSERT_TRUE(info && info->sign_in);
    EXPECT_TRUE(info->sign_in->today_sign_in);
    EXPECT_EQ(info->sign_in->max_sign_in_num, 14);
    ASSERT_TRUE(info->sign_in->award);
    EXPECT_EQ(info->sign_in->award->size(), 14u) << "the cached day awards stay";
    EXPECT_EQ(FragmentOf(*info, "Prop")->user_get_num, 1);

    // A second sign-in the same day fails: no change, no event; the call can be made again at once.
    events.clear();
    bool failed = false;
    // This time the callback runs, with a failure and no answer. That shows the call was refused
    // and not dropped, so the running flag had been cleared.
    WelfareCenterApi::WelfareCenterSignIn([&](bool ok, auto resp) { failed = !ok && !resp; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(failed);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ctl().welfareCenterInfo()->sign_in->total_sign_in_num, 1);
}

TEST_F(ApiTest, TheFourteenDayCycleStartsAgainAfterTheLastDay) {
    Boot();
    // This changes the server only. The client learns the new count from the answer to the next
    // sign-in.
    Account([](Json& w) { w["sign_in"]["total_sign_in_num"] = 13; });
    NextDay();
    WelfareCenterApi::WelfareCenterSignIn();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ctl().welfareCenterInfo()->sign_in->total_sign_in_num, 14);
    // Day 14 counts double: (1 + 14/5) × 2 fragments of its type.
    EXPECT_EQ(FragmentOf(*ctl().welfareCenterInfo(), "P40")->user_get_num, 6);
    NextDay();
    WelfareCenterApi::WelfareCenterSignIn();
    ASSERT_TRUE(Settle());
    // The count goes from 14 back to 1, not on to 15 and not to 0, since the new sign-in is itself
    // the first day.
    EXPECT_EQ(ctl().welfareCenterInfo()->sign_in->total_sign_in_num, 1);
}

TEST_F(ApiTest, TheDailyVideoTaskGivesFragmentsThreeTimesADay) {
    Boot();
    ListenToEvents();
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        WelfareCenterApi::DoWelfareCenterTask("see_video", [&](bool r, auto) { ok = r; });
        // Waiting inside the loop makes these three separate calls; without it the later ones
        // would meet the first still in flight.
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(ok) << i;
    }
    bool refused = false;
    WelfareCenterApi::DoWelfareCenterTask("see_video", [&](bool r, auto) { refused = !r; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(refused);
    // Three successes give three events, so the refused fourth attempt sent none.
    EXPECT_EQ(events, (std::vector<std::string>(3, "TASK_FRAGMENT")));

    auto info = ctl().welfareCenterInfo();
    auto task = info->QueryWelfareCenterTask("see_video");
    ASSERT_TRUE(task);
    // With 3 of 3 done, the client itself can tell from its cache that the task is no longer open.
    EXPECT_EQ(task->user_current_num, 3);
    EXPECT_FALSE(task->EnableDo());
    // The award types in turn, two fragments each.
    EXPECT_EQ(FragmentOf(*info, "Prop")->user_get_num, 2);
    EXPECT_EQ(FragmentOf(*info, "P40")->user_get_num, 2);
    EXPECT_EQ(FragmentOf(*info, "Watch")->user_get_num, 2);
    EXPECT_EQ(info->GetTotalCount("P40"), 5);
    EXPECT_EQ(info->GetTotalCount("Mac"), 0);

    NextDay();
    // The new day exists only on the server until this query refreshes the cached task.
    WelfareCenterApi::QueryWelfareCenterInfo();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ctl().welfareCenterInfo()->QueryWelfareCenterTask("see_video")->EnableDo()) << "a new day";
}

TEST_F(ApiTest, TheNewUserTaskIsDoneOnce) {
    Boot();
    // Stays empty if the callback never runs, which the assertion below tells apart from an answer
    // without prizes.
    std::optional<game::WelfareCenterTaskResp> answer;
    WelfareCenterApi::DoWelfareCenterTask("newbie", [&](bool, auto resp) { answer = resp; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(answer && answer->prize_list);
    EXPECT_EQ(answer->prize_list->size(), 3u);
    // Read from the cache with no new query, so the task's answer must have updated the stored
    // task as well.
    EXPECT_FALSE(ctl().HasNewUserTask());
    auto info = ctl().welfareCenterInfo();
    for (const char* type : {"P40", "Watch", "Power"})
        EXPECT_EQ(FragmentOf(*info, type)->user_get_num, 10) << type;

    bool refused = false;
    WelfareCenterApi::DoWelfareCenterTask("newbie", [&](bool ok, auto) { refused = !ok; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(refused);
}

TEST_F(ApiTest, HotFragmentsKeepTheirOwnCacheAndEvents) {
    Boot();
    ListenToEvents();
    WelfareCenterApi::QueryWelfareCenterHotFragment();
    ASSERT_TRUE(Settle());
    // One event only: the hot list is stored apart from the welfare info, so listeners to the info
    // have nothing to reload.
    EXPECT_EQ(events, std::vector<std::string>{"HOT"}) << "the hot query sends no info refresh";
    auto hot = ctl().welfareCenterHotTaskInfo();
    ASSERT_TRUE(hot && hot->hot_fragment);
    EXPECT_EQ(*hot->hot_fragment, (std::vector<std::string>{"P40", "Watch", "Power", "Juicer"}));
    EXPECT_EQ(hot->max_do_count, 4);

    events.clear();
    std::string given;
    WelfareCenterApi::GetWelfareCenterHotFragment("Juicer",
                                                  [&](bool, auto resp) { given = resp ? resp->type : ""; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(given, "Juicer");
    // Taking a hot fragment changes both caches, so both events are sent, the fragment one first.
    EXPECT_EQ(events, (std::vector<std::string>{"FRAGMENT", "HOT"}));
    EXPECT_EQ(ctl().welfareCenterHotTaskInfo()->today_do_cnt, 1);
    EXPECT_EQ(FragmentOf(*ctl().welfareCenterInfo(), "Juicer")->user_get_num, 5);

    // A type not offered is refused; the day's limit is kept.
    bool refused = false;
    WelfareCenterApi::GetWelfareCenterHotFragment("Mac", [&](bool ok, auto) { refused = !ok; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(refused);
    // The Juicer call counted and the refused Mac call did not, so 1 + 3 reaches the limit of 4
    // and EnableDo turns false.
    for (int i = 0; i < 3; ++i) {
        WelfareCenterApi::GetWelfareCenterHotFragment("P40");
        ASSERT_TRUE(Settle());
    }
    EXPECT_FALSE(ctl().welfareCenterHotTaskInfo()->EnableDo());
    // Reset because the Mac check left it true, which would hide a wrongly accepted call.
    refused = false;
    WelfareCenterApi::GetWelfareCenterHotFragment("P40", [&](bool ok, auto) { refused = !ok; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(refused);
}

TEST_F(ApiTest, AFullSetIsRedeemedOnceAndThePropAgainAndAgain) {
    Boot();
    Account([](Json& w) {
        for (auto& f : w["fragment"]) {
            // Enough for two Prop claims of 10 and for a single Power claim of 30.
            if (f["award_type"] == "Prop") f["user_get_num"] = 20;
            if (f["award_type"] == "Power") f["user_get_num"] = 30;
        }
    });
    // The amounts were changed on the server, so the cache must be fetched again before its redeem
    // status is read.
    WelfareCenterApi::QueryWelfareCenterInfo();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(FragmentOf(*ctl().welfareCenterInfo(), "Power")->getRedeemStatus(), REDEEM_STATUS::WAIT_REDEEM);

    ListenToEvents();
    std::vector<bool> results;
    // Power succeeds once and is refused the second time. Prop goes from 20 to 10 to 0, and the
    // last claim is refused because nothing is left.
    for (const char* type : {"Power", "Prop", "Power", "Prop", "Prop"}) {
        WelfareCenterApi::WelfareCenterClaimProp(type, [&](bool ok, auto) { results.push_back(ok); });
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(results, (std::vector<bool>{true, true, false, true, false}));
    // Three of the five claims succeed, and only those send an event.
    EXPECT_EQ(events, (std::vector<std::string>(3, "FRAGMENT")));
    auto info = ctl().welfareCenterInfo();
    const WelfareCenterFragment* prop = FragmentOf(*info, "Prop");
    EXPECT_EQ(prop->user_get_num, 0);
    EXPECT_EQ(prop->claim_prize_num, 2);
    const WelfareCenterFragment* power = FragmentOf(*info, "Power");
    EXPECT_EQ(power->user_get_num, 0);
    EXPECT_EQ(power->claim_prize_num, 1);
    EXPECT_EQ(power->getRedeemStatus(), REDEEM_STATUS::HAS_REDEEM);
    ASSERT_TRUE(server().LastRequest(sim::server::kWelfareClaimPropPath));
    // The last request is the refused Prop claim, so the refusal came from the server and not from
    // a check in the client.
    EXPECT_EQ(server().LastRequest(sim::server::kWelfareClaimPropPath)->body, R"({"award_type":"Prop"})");
}

TEST_F(ApiTest, AnswersBeforeTheFirstInfoReachOnlyTheirCallbackAndEvent) {
    Boot();
    // Deleting the stored info after Boot recreates the state before the first query while the
    // server keeps its account.
    engine::Settings::DeleteKey(WelfareCenterController::KEY_WELFARE_CENTER_INFO);
    ListenToEvents();
    bool ok = false;
    WelfareCenterApi::WelfareCenterSignIn([&](bool r, auto) { ok = r; });
    ASSERT_TRUE(Settle());
    WelfareCenterApi::GetWelfareCenterHotFragment("P40");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ok);
    // An answer updates an existing record but does not create one, since it would hold only part
    // of the information.
    EXPECT_FALSE(ctl().welfareCenterInfo());
    EXPECT_FALSE(ctl().welfareCenterHotTaskInfo()) << "no hot-task cache was made either";
    EXPECT_EQ(events, (std::vector<std::string>{"SIGN_IN_FRAGMENT", "FRAGMENT", "HOT"}));
}

// The record rules, on stored text.
class RecordTest : public WelfareTest {};

TEST_F(RecordTest, RedeemStatusByTypeCountAndClaims) {
    // Each case gives the fragments held, the number needed for a claim, and the claims already
    // made. Prop ignores past claims: 12 of 10 with 3 claims still waits to be redeemed. For Watch
    // one claim is final, even with 99 held. The pair 60 and 59 of 60 shows that reaching the
    // number exactly is enough.
    struct Case {
        std::string type;
        int held, min, claimed;
        REDEEM_STATUS status;
    } cases[] = {
        {"Prop", 12, 10, 3, REDEEM_STATUS::WAIT_REDEEM},  {"Prop", 9, 10, 0, REDEEM_STATUS::NOT_REDEEM},
        {"Watch", 0, 60, 1, REDEEM_STATUS::HAS_REDEEM},   {"Watch", 99, 60, 1, REDEEM_STATUS::HAS_REDEEM},
        {"Watch", 60, 60, 0, REDEEM_STATUS::WAIT_REDEEM}, {"Watch", 59, 60, 0, REDEEM_STATUS::NOT_REDEEM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.held) + "/" + std::to_string(c.min));
        WelfareCenterFragment f;
        f.award_type = c.type;
        f.user_get_num = c.held;
        f.min_claim_num = c.min;
        f.claim_prize_num = c.claimed;
        EXPECT_EQ(f.getRedeemStatus(), c.status);
    }
}

TEST_F(RecordTest, AbsentListsAndBadStoredTextReadAsNothing) {
    // A default record has no lists at all, and the readers must give zero or nothing without
    // touching them.
    WelfareCenterInfo empty;
    EXPECT_EQ(empty.GetTotalFragmentNum(), 0);
    EXPECT_EQ(empty.GetTotalCount("P40"), 0);
    EXPECT_FALSE(empty.QueryWelfareCenterTask("newbie"));

    EXPECT_FALSE(ctl().HasNewUserTask()) << "nothing cached";
    // One of one done closes the task, so its presence in the list is not enough to offer it.
    engine::Settings::SetString(WelfareCenterController::KEY_WELFARE_CENTER_INFO,
                                R"({"tasks":[{"task_id":"newbie","max_num":1,"user_current_num":1}]})");
    EXPECT_FALSE(ctl().HasNewUserTask()) << "done";
    engine::Settings::SetString(WelfareCenterController::KEY_WELFARE_CENTER_INFO,
                                R"({"tasks":[{"task_id":"see_video","max_num":3,"user_current_num":0}]})");
    EXPECT_FALSE(ctl().HasNewUserTask()) << "no newbie task";
    // The closing brace is left out on purpose, so the parser itself fails.
    engine::Settings::SetString(WelfareCenterController::KEY_WELFARE_CENTER_INFO, R"({"fragment": 5)");
    EXPECT_FALSE(ctl().welfareCenterInfo()) << "text that does not parse";
    // This text is valid JSON, but a string stands where a list is expected. Reading the field
    // fails, and the whole record then counts as absent.
    engine::Settings::SetString(WelfareCenterController::KEY_WELFARE_CENTER_INFO, R"({"fragment": "x"})");
    EXPECT_FALSE(ctl().welfareCenterInfo()) << "a field of the wrong kind";
    ctl().welfareCenterInfo(std::nullopt);
    // The stored text is compared directly because reading it through the controller gives nothing
    // in either case.
    EXPECT_EQ(engine::Settings::GetString(WelfareCenterController::KEY_WELFARE_CENTER_INFO),
              R"({"fragment": "x"})")
        << "setting none leaves the stored text";

    // A sign-in answer without its sign-in part updates the fragments and keeps the cached sign-in.
    engine::Settings::SetString(
        WelfareCenterController::KEY_WELFARE_CENTER_INFO,
        R"({"sign_in":{"award":[{"day_num":1}],"today_sign_in":false,"total_sign_in_num":4}})");
    game::WelfareCenterSignInResp resp;
    // One default fragment is enough to tell the new list from the stored text, which has no
    // fragment list.
    resp.fragment = std::vector<WelfareCenterFragment>{WelfareCenterFragment{}};
    ctl().UpdateInfo(resp);
    auto info = ctl().welfareCenterInfo();
    ASSERT_TRUE(info && info->fragment && info->sign_in);
    EXPECT_EQ(info->fragment->size(), 1u);
    // The count of 4 and the one day award come from the stored text, so the missing part of the
    // answer did not overwrite them with empty values.
    EXPECT_EQ(info->sign_in->total_sign_in_num, 4);
    EXPECT_EQ(info->sign_in->award->size(), 1u);
}

TEST_F(RecordTest, PictureAddressesAreHttps) {
    // The type name becomes the file name as it is, and prizes and fragments differ only in their
    // folder. The picture cache is keyed by these addresses, so a change here also changes the
    // names of the cached files.
    EXPECT_EQ(game::WelfareCenterAwardType::GetPrizeImageUrl("P40"),
              "https://cdn.stackora.com/Jolvo/stackora/fuli/prize/P40.png");
    EXPECT_EQ(game::WelfareCenterAwardType::GetFragmentImageUrl("Prop"),
              "https://cdn.stackora.com/Jolvo/stackora/fuli/fragment/Prop.png");
}

}  // namespace
}  // namespace welfare
