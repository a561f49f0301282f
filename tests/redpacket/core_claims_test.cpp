// The claims against the local game server: the write-back of counters and balance, the busy flags and
// their drops, answers without data, refusals, and the common-info query.

#include "engine/core/Clock.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/redpacket/core_fixture.h"

namespace rpcore {
namespace {

using sim::server::Answer;

// One claim's outcome: the callbacks it got, its success and what it credited.
struct Outcome {
    // Counts callbacks, so a claim answered twice and a claim never answered can both be told from
    // the normal single call.
    int calls = 0;
    // Taken from ClaimEnd's conversion to bool, which is wider than Paid: AlreadyClaimed converts
    // to true as well.
    bool ok = false;
    game::ClaimEnd::Kind end = game::ClaimEnd::Failed;
    int incr = 0;
    bool sent = false;

    // The returned lambda keeps this Outcome's address, so the Outcome has to stay where it is
    // until the answer has come. The tests hold it as a local and run frames until calls rises.
    // Resp is the record type of the claimed kind and has to be named by the caller.
    template <class Resp>
    RedPacketApi::Result<Resp> Callback() {
        return [this](game::ClaimEnd claimEnd, std::optional<Resp> resp) {
            ++calls;
            ok = claimEnd;
            end = claimEnd.kind;
            EXPECT_EQ(end == game::ClaimEnd::Paid, resp.has_value()) << "a record comes with a payment only";
            // Without a record the credit reads 0, which is what an already claimed award is
            // expected to show.
            incr = resp ? resp->incr_amount : 0;
        };
    }
};

class ClaimTest : public ServerTest {
protected:
    // The client's cached amount, not the server's; tests compare it with cash_fen from Account()
    // to see that both sides agree.
    int Balance() { return game::CashController::GetInstance().cashAmountCache(); }
    // Runs frames until the first callback, or gives false when RunUntil's time is up. The call
    // counter is not reset, so each claim needs an Outcome of its own.
    bool Settled(const Outcome& o) {
        return RunUntil([&o] { return o.calls > 0; });
    }
    // Reads the date from the client's stored record, so it is empty until FetchInfo has run, and
    // also when the record has no sign-in part or no date in it.
    std::string Today() {
        auto info = rp().commonInfo();
        return info && info->sign_in && info->sign_in->today ? *info->sign_in->today : std::string();
    }
};

// Each claim on a new player's account: the credit reaches the server's balance and the cache, and the
// kind's counters are copied into the stored record.
TEST_F(ClaimTest, EachKindCreditsAndWritesItsCountersBack) {
    // The record has to be stored before the first claim, because a claim updates an existing
    // record and does not create one.
    FetchInfo();
    const std::string today = Today();
    ASSERT_FALSE(today.empty());
    // Counted over the whole table and expected to be 1 at the sign-in row, so an earlier kind
    // that raised this event would fail there.
    int signInEvents = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_MAINUI_REDDOT_SIGN_IN,
                                                    [&] { ++signInEvents; });
    using R = RedPacketApi;
    // One row of the table: how to claim, the credit to expect, and what to look for afterwards in
    // the client's stored record and in the server's own.
    struct Case {
        const char* name;
        std::function<bool(Outcome&)> claim;
        int incr;  // fen credited
        std::function<void(const Json& stored, const Json& onServer)> check;
    };
    // Gives the amount the player got from the row with this unlock_num. A missing row gives -1,
    // which keeps it apart from a row that is there but unclaimed, where the amount is 0.
    auto row = [](const Json& info, const char* kind, int key) {
        for (const auto& r : info[kind]["reward_list"])
            if (r["unlock_num"] == key) return r["user_get_amount"].get<int>();
        return -1;
    };
    // All rows run on one account, and a reward row can be taken only once, so the worker cases
    // use levels 2, 3 and 4 rather than one level three times. The expected balance is a running
    // sum, so a new row changes the totals of those after it.
    const Case cases[] = {
        {"worker level",
         [](Outcome& o) {
             // A plain claim: level 2 pays 20 + 3 * 2 = 26.
             return R::GotRedPacketUnlockLevel(2, false, false, o.Callback<game::GotRedPacketLevelResp>());
         },
         26,
         [&](const Json& s, const Json& v) {
             EXPECT_EQ(row(s, "unlock_worker", 2), 26);
             EXPECT_EQ(row(v, "unlock_worker", 2), 26);
         }},
        {"worker level doubled",
         [](Outcome& o) {
             // The first flag doubles: level 3 pays 20 + 3 * 3 = 29, and twice that is 58.
             return R::GotRedPacketUnlockLevel(3, true, false, o.Callback<game::GotRedPacketLevelResp>());
         },
         58, [&](const Json& s, const Json&) { EXPECT_EQ(row(s, "unlock_worker", 3), 58); }},
        {"worker level halved",
         [](Outcome& o) {
             // The second flag halves: level 4 pays 20 + 3 * 4 = 32, and half of that is 16.
             return R::GotRedPacketUnlockLevel(4, false, true, o.Callback<game::GotRedPacketLevelResp>());
         },
         16, [&](const Json& s, const Json&) { EXPECT_EQ(row(s, "unlock_worker", 4), 16); }},
        {"floor doubled",
         [](Outcome& o) {
             return R::GotRedPacketUnlockFloorLevel(1, true, o.Callback<game::GotRedPacketLevelResp>());
         },
         100,
         [&](const Json& s, const Json& v) {
             // The row records what was credited after doubling, 100, and not the plain 50 of
             // floor 1.
             EXPECT_EQ(row(s, "unlock_floor", 1), 100);
             EXPECT_EQ(row(v, "unlock_floor", 1), 100);
         }},
        {"floor 7 stage 2 is row 72",
         [](Outcome& o) {
             // Floor and stage are joined into one row key, 7 * 10 + 2 = 72, and that key is
             // looked up in unlock_floor_v2.
             return R::GotRedPacketUnlockFloorLevelV2(7, 2, false, o.Callback<game::GotRedPacketLevelResp>());
         },
         55,
         [&](const Json& s, const Json& v) {
             // Besides row 72, two near misses are checked: stage 1 of the same floor, and floor 7
             // in the older list. Both have to exist and stay at 0, so a wrong key or a wrong list
             // shows up.
             EXPECT_EQ(row(s, "unlock_floor_v2", 72), 55);
             EXPECT_EQ(row(s, "unlock_floor_v2", 71), 0);
             EXPECT_EQ(row(s, "unlock_floor", 7), 0);
             EXPECT_EQ(row(v, "unlock_floor_v2", 72), 55);
         }},
        {"new user doubled",
         [](Outcome& o) { return R::GotRedPacketNewUser(true, o.Callback<game::GotRedPacketNewUserResp>()); },
         3760,
         [&](const Json& s, const Json& v) {
             EXPECT_EQ(s["new_user_award"]["got_award"], 3760);
             EXPECT_EQ(v["new_user_award"]["got_award"], 3760);
             // Once got_award is written back, the controller stops offering the new-player award.
             EXPECT_FALSE(rp().QueryNewUserRedPacket());
         }},
        {"bubble",
         [](Outcome& o) { return R::GotRedPacketBubble(true, o.Callback<game::GotRedPacketBubbleResp>()); },
         sim::server::kBubbleFen,
         [&](const Json& s, const Json& v) {
             // A bubble moves two counters, one for the day and one overall. On a new account both
             // go from 0 to 1.
             EXPECT_EQ(s["bubble_award"]["today_num"], 1);
             EXPECT_EQ(s["bubble_award"]["total_num"], 1);
             EXPECT_EQ(v["bubble_award"]["total_num"], 1);
         }},
        {"rain", [](Outcome& o) { return R::GotRedPacketRain(o.Callback<game::GotRedPacketRainResp>()); },
         sim::server::kRainFen,
         [&](const Json& s, const Json&) { EXPECT_EQ(s["gift_rain"]["total_num"], 1); }},
        {"countdown",
         [](Outcome& o) {
             // The countdown counts under gift_rain_s1, and energy, gift and free box under s2, s3
             // and s4, while rain uses plain gift_rain. Each row looks at its own key, so counters
             // written to a neighbour's key are noticed.
             return R::GotRedPacketCountdown(true, o.Callback<game::GotRedPacketCountdownResp>());
         },
         sim::server::kCountdownFen,
         [&](const Json& s, const Json&) { EXPECT_EQ(s["gift_rain_s1"]["total_num"], 1); }},
        {"energy",
         [](Outcome& o) { return R::GotRedPacketEnergy(false, o.Callback<game::GotRedPacketEnergyResp>()); },
         sim::server::kEnergyFen,
         [&](const Json& s, const Json&) { EXPECT_EQ(s["gift_rain_s2"]["total_num"], 1); }},
        {"gift", [](Outcome& o) { return R::GotRedPacketGift(o.Callback<game::GotRedPacketGiftResp>()); },
         sim::server::kGiftFen,
         [&](const Json& s, const Json&) { EXPECT_EQ(s["gift_rain_s3"]["total_num"], 1); }},
        {"free box",
         [](Outcome& o) { return R::GotRedPacketFreeBox(o.Callback<game::GotRedPacketFreeBoxResp>()); },
         sim::server::kFreeBoxFen,
         [&](const Json& s, const Json&) { EXPECT_EQ(s["gift_rain_s4"]["total_num"], 1); }},
        {"today's sign-in",
         [&today](Outcome& o) {
             // The date sent is the server's own today from the fetched record, not one computed
             // here, so the claim counts as today's sign-in.
             return R::GotRedPacketSignIn(today, false, o.Callback<game::GotRedPacketSignInResp>());
         },
         30,
         [&](const Json& s, const Json& v) {
             // Status 2 marks a signed day. Index 0 is today because a new account's sign-in
             // period starts on the day it is created.
             EXPECT_EQ(s["sign_in"]["sign_in_days"][0]["status"], 2);
             EXPECT_EQ(s["sign_in"]["continuous_num"], 1);
             EXPECT_EQ(s["sign_in"]["total_num"], 1);
             EXPECT_EQ(v["sign_in"]["sign_in_days"][0]["status"], 2);
             // Signing in for today raises the red-dot event exactly once.
             EXPECT_EQ(signInEvents, 1);
             EXPECT_EQ(rp().QuerySignRedPacketTodayDetail()->status, game::SignInfoDetail::STATUS_SIGNED);
         }},
    };
    // Grows with each row: 26, then 84, 100, 200, 255 and 4015 after the new-player award, and so
    // on.
    int balance = 0;
    for (const Case& c : cases) {
        Outcome o;
        // True means the claim was accepted. It is false when the same kind is still in flight, so
        // this also shows that the previous row left nothing blocking.
        ASSERT_TRUE(c.claim(o)) << c.name;
        ASSERT_TRUE(Settled(o)) << c.name;
        EXPECT_TRUE(o.ok) << c.name;
        EXPECT_EQ(o.incr, c.incr) << c.name;
        balance += c.incr;
        // The cache has to hold the new total rather than just the last credit, and the next line
        // asks the same of the server.
        EXPECT_EQ(Balance(), balance) << c.name;
        EXPECT_EQ(Account()["cash_fen"], balance) << c.name;
        // No frames are run between Settled and this check, so the counters must have been written
        // back by the time the callback has been seen.
        c.check(StoredInfo(), Account()["common_info"]);
    }
    // Today's sign-in reports the daily cash task.
    EXPECT_TRUE(RunUntil([&] { return Requests(sim::server::kCashTaskPath) == 1; }));
}

// Signing in for a missed day pays and marks that day, but the red-dot event and the daily cash
// task belong to today's sign-in and must not follow.
TEST_F(ClaimTest, ASignInOfAnotherDayMarksItWithoutTheTodayEffects) {
    FetchInfo();
    std::string firstDay = Today();
    // The clock is moved in milliseconds: 24 * 3600 * 1000 = 86,400,000 is one day.
    engine::Clock::Advance(24LL * 3600 * 1000);
    // Fetched again because the stored record still names the first day as today. The new answer
    // carries the new date and shows the first day as open to a make-up sign-in.
    FetchInfo();
    ASSERT_NE(Today(), firstDay);
    ASSERT_TRUE(rp().commonInfo()->sign_in->sign_in_days->at(0).isResign());
    // The listener is added after both fetches, so only what the claim itself raises is counted.
    int signInEvents = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_MAINUI_REDDOT_SIGN_IN,
                                                    [&] { ++signInEvents; });
    Outcome o;
    ASSERT_TRUE(RedPacketApi::GotRedPacketSignIn(firstDay, true, o.Callback<game::GotRedPacketSignInResp>()));
    ASSERT_TRUE(Settled(o));
    EXPECT_TRUE(o.ok);
    // The first day pays 30, doubled here to 60; making up a day does not lower it.
    EXPECT_EQ(o.incr, 60);
    Json days = StoredInfo()["sign_in"]["sign_in_days"];
    // The day that was asked for is marked, while index 1, which is today, stays unsigned.
    EXPECT_EQ(days[0]["status"], 2);
    EXPECT_NE(days[1]["status"], 2);
    // Both checks below expect nothing to happen, so a few frames are run first to give a late
    // event or request the time to appear.
    harness->Frames(5);
    EXPECT_EQ(signInEvents, 0);
    EXPECT_EQ(Requests(sim::server::kCashTaskPath), 0u);

    // Without a day: a failure at once, nothing sent, the flag untouched.
    size_t before = server().Requests().size();
    // This Outcome is filled during the call itself, so no Settled is needed before reading it.
    Outcome none;
    // The result is true although nothing is sent: the caller has been answered through its
    // callback, and false is kept for claims dropped without an answer.
    EXPECT_TRUE(
        RedPacketApi::GotRedPacketSignIn(std::nullopt, false, none.Callback<game::GotRedPacketSignInResp>()));
    EXPECT_EQ(none.calls, 1);
    EXPECT_FALSE(none.ok);
    // A flag left set here would make every later sign-in be dropped, as no answer would come to
    // clear it.
    EXPECT_FALSE(RedPacketApi::IsGotRedPacketSignIn);
    // Frames are run so that a request waiting to go out would reach the server before the count
    // is compared.
    harness->Frames(2);
    EXPECT_EQ(server().Requests().size(), before);
}

// A claim of a kind already in flight is dropped and says so; other kinds go on.
TEST_F(ClaimTest, ADroppedClaimTellsItsCaller) {
    FetchInfo();
    // The second Outcome belongs to the claim that gets dropped and must stay untouched to the
    // end.
    Outcome first, second, bubble;
    EXPECT_TRUE(
        RedPacketApi::GotRedPacketCountdown(false, first.Callback<game::GotRedPacketCountdownResp>()));
    // The return value is the only sign the caller gets, since the dropped claim's callback is
    // never run. A caller that waits for it without looking at the result would wait forever.
    EXPECT_FALSE(
        RedPacketApi::GotRedPacketCountdown(false, second.Callback<game::GotRedPacketCountdownResp>()));
    // Busy flags are held per kind, so a bubble can be claimed while the countdown is still
    // unanswered.
    EXPECT_TRUE(RedPacketApi::GotRedPacketBubble(false, bubble.Callback<game::GotRedPacketBubbleResp>()));
    ASSERT_TRUE(Settled(first));
    ASSERT_TRUE(Settled(bubble));
    // Both answers are in by now; the extra frames would bring out a late callback for the dropped
    // claim.
    harness->Frames(5);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_TRUE(first.ok && bubble.ok);
    // One request for each path shows that the second countdown claim was stopped on the client
    // and not refused by the server.
    EXPECT_EQ(Requests(sim::server::kCountdownPath), 1u);
    EXPECT_EQ(Requests(sim::server::kBubblePath), 1u);

    // A second free-box claim while one is in flight is dropped and never answered.
    std::vector<bool> results;
    // Takes a plain bool where the API passes a ClaimEnd, which works because ClaimEnd converts to
    // bool implicitly.
    auto record = [&](bool ok, std::optional<game::GotRedPacketFreeBoxResp>) { results.push_back(ok); };
    // Both claims share one callback, so an answer to the dropped one would add a second entry to
    // results.
    EXPECT_TRUE(RedPacketApi::GotRedPacketFreeBox(record));
    EXPECT_FALSE(RedPacketApi::GotRedPacketFreeBox(record));
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    harness->Frames(5);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// A success answer without data, and a refusal: failures that change nothing and free the flag.
TEST_F(ClaimTest, AnswersWithoutDataAndRefusalsAreFailures) {
    FetchInfo();
    // Each row pairs a scripted answer with the claim that meets it and the busy flag that has to
    // be clear afterwards.
    struct Case {
        const char* name;
        const char* path;
        Answer answer;
        std::function<bool(Outcome&)> claim;
        game::InFlightFlag* flag;
    };
    const Case cases[] = {
        {"countdown without data", sim::server::kCountdownPath, Answer::Data(Json()),
         [](Outcome& o) {
             return RedPacketApi::GotRedPacketCountdown(false, o.Callback<game::GotRedPacketCountdownResp>());
         },
         &RedPacketApi::IsGotRedPacketCountdown},
        {"floor without data", sim::server::kUnlockFloorPath, Answer::Data(Json()),
         [](Outcome& o) {
             return RedPacketApi::GotRedPacketUnlockFloorLevel(2, false,
                                                               o.Callback<game::GotRedPacketLevelResp>());
         },
         &RedPacketApi::IsGotRedPacketUnlockFloorLevel},
        {"rain without data", sim::server::kGiftRainPath, Answer::Data(Json()),
         [](Outcome& o) { return RedPacketApi::GotRedPacketRain(o.Callback<game::GotRedPacketRainResp>()); },
         &RedPacketApi::IsGotRedPacketRain},
        {"energy refused", sim::server::kEnergyPath,
         Answer::Error(sim::server::kRedPacketLimit, "红包已领完"),
         [](Outcome& o) {
             return RedPacketApi::GotRedPacketEnergy(false, o.Callback<game::GotRedPacketEnergyResp>());
         },
         &RedPacketApi::IsGotRedPacketEnergy},
        {"malformed answer", sim::server::kGiftPath, Answer::Malformed(),
         [](Outcome& o) { return RedPacketApi::GotRedPacketGift(o.Callback<game::GotRedPacketGiftResp>()); },
         &RedPacketApi::IsGotRedPacketGift},
    };
    // A marker amount that differs from the server's 0. It shows a credit added by mistake and
    // also a cache overwritten with the server's balance.
    game::CashController::GetInstance().UpdateCashAmountCache(77);
    // The whole record is compared after each case, so a change in any kind is caught, not just in
    // the one claimed.
    const Json storedBefore = StoredInfo();
    for (const Case& c : cases) {
        // Sets the answer for the next request on this path only, so it has to be scripted before
        // the claim is made.
        server().ScriptNext(c.path, c.answer);
        Outcome o;
        ASSERT_TRUE(c.claim(o)) << c.name;
        ASSERT_TRUE(Settled(o)) << c.name;
        EXPECT_EQ(o.calls, 1) << c.name;
        EXPECT_FALSE(o.ok) << c.name;
        // Only an answer with an error code from the server counts as Refused. Missing data and an
        // unreadable answer both end as Failed.
        EXPECT_EQ(o.end,
                  c.answer.kind == Answer::Kind::Error ? game::ClaimEnd::Refused : game::ClaimEnd::Failed)
            << c.name;
        // Failures have to clear the flag like payments do, or the kind would stay blocked.
        EXPECT_FALSE(*c.flag) << c.name;
        EXPECT_EQ(Balance(), 77) << c.name;
        EXPECT_EQ(StoredInfo(), storedBefore) << c.name;
    }
    // The new-player award is paid once; asked again, the server's "already claimed" reads as claimed,
    // without a record, and the balance is the server's again.
    Outcome award, again;
    ASSERT_TRUE(RedPacketApi::GotRedPacketNewUser(false, award.Callback<game::GotRedPacketNewUserResp>()));
    ASSERT_TRUE(Settled(award));
    EXPECT_EQ(award.end, game::ClaimEnd::Paid);
    // The paid balance is kept and the cache then set to 0, so only a new value from the server
    // can bring the amount back.
    const int paid = Balance();
    game::CashController::GetInstance().UpdateCashAmountCache(0);
    ASSERT_TRUE(RedPacketApi::GotRedPacketNewUser(false, again.Callback<game::GotRedPacketNewUserResp>()));
    ASSERT_TRUE(Settled(again));
    EXPECT_EQ(again.end, game::ClaimEnd::AlreadyClaimed);
    // The caller may treat the award as received, yet no amount comes with it, so the credit stays
    // 0.
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.incr, 0);
    // The balance arrives by a request of its own after the claim has been answered, hence the
    // wait instead of a direct comparison.
    EXPECT_TRUE(RunUntil([&] { return Balance() == paid; })) << "the balance asked for again";
}

// A success whose data lacks the amounts (or counters) the claim reads pays nothing: no defaults reach the
// balance or the stored record, and the flag is free again.
TEST_F(ClaimTest, EveryKindAnsweredWithEmptyDataFails) {
    FetchInfo();
    const std::string today = Today();
    using R = RedPacketApi;
    using sim::server::Answer;
    struct Case {
        const char* path;
        std::function<bool(Outcome&)> claim;
    };
    // Covers the eleven kinds of claim. The answers are scripted, so nothing is taken on the
    // server and each kind can be claimed twice with the same arguments.
    const Case cases[] = {
        {sim::server::kUnlockWorkerPath,
         [](Outcome& o) {
             return R::GotRedPacketUnlockLevel(2, false, false, o.Callback<game::GotRedPacketLevelResp>());
         }},
        {sim::server::kUnlockFloorPath,
         [](Outcome& o) {
             return R::GotRedPacketUnlockFloorLevel(1, false, o.Callback<game::GotRedPacketLevelResp>());
         }},
        {sim::server::kUnlockFloorV2Path,
         [](Outcome& o) {
             // Floor 1 stage 1, which makes row key 11.
             return R::GotRedPacketUnlockFloorLevelV2(1, 1, false, o.Callback<game::GotRedPacketLevelResp>());
         }},
        {sim::server::kNewUserAwardPath,
         [](Outcome& o) {
             return R::GotRedPacketNewUser(false, o.Callback<game::GotRedPacketNewUserResp>());
         }},
        {sim::server::kSignInPath,
         [&today](Outcome& o) {
             return R::GotRedPacketSignIn(today, false, o.Callback<game::GotRedPacketSignInResp>());
         }},
        {sim::server::kGiftRainPath,
         [](Outcome& o) { return R::GotRedPacketRain(o.Callback<game::GotRedPacketRainResp>()); }},
        {sim::server::kBubblePath,
         [](Outcome& o) { return R::GotRedPacketBubble(false, o.Callback<game::GotRedPacketBubbleResp>()); }},
        {sim::server::kCountdownPath,
         [](Outcome& o) {
             return R::GotRedPacketCountdown(false, o.Callback<game::GotRedPacketCountdownResp>());
         }},
        {sim::server::kEnergyPath,
         [](Outcome& o) { return R::GotRedPacketEnergy(false, o.Callback<game::GotRedPacketEnergyResp>()); }},
        {sim::server::kGiftPath,
         [](Outcome& o) { return R::GotRedPacketGift(o.Callback<game::GotRedPacketGiftResp>()); }},
        {sim::server::kFreeBoxPath,
         [](Outcome& o) { return R::GotRedPacketFreeBox(o.Callback<game::GotRedPacketFreeBoxResp>()); }},
    };
    // As the server's balance is 0, a cache still at 77 shows that neither a default amount nor a
    // refresh got in.
    game::CashController::GetInstance().UpdateCashAmountCache(77);
    const Json storedBefore = StoredInfo();
    for (const Case& c : cases) {
        // Adds the path to each failure message inside the loop, which is why the checks below
        // carry no text.
        SCOPED_TRACE(c.path);
        // Half the amounts is no better than none.
        for (const Json& data : {Json::object(), Json{{"incr_amount", 26}}}) {
            server().ScriptNext(c.path, Answer::Data(data));
            Outcome o;
            // On the second pass this also proves that the first failure cleared the busy flag,
            // since otherwise the claim would be dropped.
            ASSERT_TRUE(c.claim(o));
            ASSERT_TRUE(Settled(o));
            EXPECT_FALSE(o.ok);
            // With an incr_amount of 26 but no new balance, the cache must not become 77 + 26 =
            // 103.
            EXPECT_EQ(Balance(), 77);
            EXPECT_EQ(StoredInfo(), storedBefore);
        }
    }
    EXPECT_EQ(Account()["cash_fen"], 0) << "nothing was paid on the server either";
}

// The balance is set even when the stored record lacks the kind or the row.
TEST_F(ClaimTest, MissingStoredRecordOrRowStillSetsTheBalance) {
    Outcome countdown;
    // There is deliberately no FetchInfo before this, so the claim meets a client without any
    // stored record.
    ASSERT_FALSE(rp().commonInfo());
    ASSERT_TRUE(
        RedPacketApi::GotRedPacketCountdown(false, countdown.Callback<game::GotRedPacketCountdownResp>()));
    ASSERT_TRUE(Settled(countdown));
    EXPECT_TRUE(countdown.ok);
    EXPECT_EQ(Balance(), sim::server::kCountdownFen);
    // The write-back must not invent a partial record out of one kind's counters.
    EXPECT_FALSE(rp().commonInfo());

    // This record has a single floor row, for floor 9, while the claim below is for floor 3. The
    // server keeps its own list, so it still finds floor 3 and pays 90.
    Json info = {{"uid", "u"}, {"unlock_floor", Activity(true, Json::array({Row(9, 10)}))}};
    StoreInfo(info);
    Outcome floor;
    ASSERT_TRUE(
        RedPacketApi::GotRedPacketUnlockFloorLevel(3, false, floor.Callback<game::GotRedPacketLevelResp>()));
    ASSERT_TRUE(Settled(floor));
    EXPECT_TRUE(floor.ok);
    EXPECT_EQ(Balance(), sim::server::kCountdownFen + 90);
    // The list is left as it was: floor 9 is untouched and no row for floor 3 is added.
    EXPECT_EQ(StoredInfo()["unlock_floor"]["reward_list"], info["unlock_floor"]["reward_list"]);
}

TEST_F(ClaimTest, CommonInfoQueryStoresTheRecordAndAnnouncesEveryEnd) {
    // One entry for each completion event, holding its success value; the order is compared at the
    // end.
    std::vector<bool> events;
    game::EventManager::Instance().AddEventListener(
        RedPacketApi::EVENT_QUERY_COMMON_INFO_COMPLETE, [&](const game::EventArgs* args) {
            auto* a = dynamic_cast<const game::QueryCommonInfoCompleteEventArgs*>(args);
            // Inside a lambda this leaves the listener only, so a wrong argument type is reported
            // and the null pointer is not read.
            ASSERT_TRUE(a);
            events.push_back(a->success);
        });
    FetchInfo();
    // The user id comes out of the fetched record and has to match the account behind the
    // configured token.
    EXPECT_EQ(rp().userId(), *server().AccountUid(Token()));
    const Json stored = StoredInfo();
    EXPECT_EQ(stored["uid"], rp().userId());
    EXPECT_EQ(stored["new_user_award"]["got_award"], 0);
    // Called without a callback, so the end of this query is seen through the busy flag instead.
    EXPECT_TRUE(RedPacketApi::QueryCommonInfo());
    EXPECT_FALSE(RedPacketApi::QueryCommonInfo()) << "a second query while one is in flight is dropped";
    ASSERT_TRUE(RunUntil([] { return !RedPacketApi::IsQueryCommonInfo; }));

    // One refusal and one success without data: both must report failure and hand over no record.
    for (Answer answer : {Answer::Error(sim::server::kRedPacketActivityOff, "x"), Answer::Data(Json())}) {
        server().ScriptNext(sim::server::kCommonInfoPath, answer);
        bool done = false, ok = true;
        ASSERT_TRUE(RedPacketApi::QueryCommonInfo([&](bool success, auto info) {
            done = true;
            ok = success;
            EXPECT_FALSE(info);
        }));
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_FALSE(ok);
        // A failed query keeps the last good record instead of clearing it.
        EXPECT_EQ(StoredInfo(), stored);
    }
    // The first true is FetchInfo's and the second the query without a callback, followed by the
    // two failures. The dropped query raised no event.
    EXPECT_EQ(events, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace rpcore
