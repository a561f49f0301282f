// The red-packet routes of the local game server on an account's state: credits, caps, refusals and the
// sign-in run.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"
#include "sim/server/RedPacketRoutes.h"
#include "sim/server/RouteTable.h"

namespace rpcore {
namespace {

using Json = nlohmann::ordered_json;
using namespace sim::server;

constexpr int64_t kStart = 1767196800;  // 2026-01-01 00:00 in China time
// In seconds, like kStart, and not the milliseconds the engine clock is moved by.
constexpr int64_t kDay = 86400;

// Calls the route handlers directly on one player's state, without a harness or a client. Time
// passes only when a test changes now.
class RoutesTest : public ::testing::Test {
protected:
    RoutesTest() {
        InstallRedPacketRoutes(table);
        state = NewPlayerState("u1", kStart);
    }

    // The route's data; a refusal throws RouteError.
    Json Call(const char* path, nlohmann::json body = nlohmann::json::object()) {
        const Route* route = table.Find("POST", path);
        EXPECT_TRUE(route) << path;
        // A route declared without a body gets null, whatever the caller passed or left as the
        // default.
        if (route->body == BodyKind::None) body = nullptr;
        std::vector<std::pair<std::string, std::string>> query;
        // The handler works on the fixture's state, so credits and counters stay for the next call
        // and can be read through Info and Cash.
        RouteContext ctx("POST", path, body, query, "u1", state, now, info);
        return route->handler(ctx);
    }
    // Gives the refusal's code, or 0 when the route accepted the call. An accepted call has really
    // changed the state.
    int Refusal(const char* path, nlohmann::json body = nlohmann::json::object()) {
        try {
            Call(path, std::move(body));
        } catch (const RouteError& e) {
            return e.Code();
        }
        return 0;
    }
    // A reference, so a test can lower a cap or switch off an activity in place.
    Json& Info() { return state["common_info"]; }
    int Cash() { return state["cash_fen"].get<int>(); }

    RouteTable table;
    ServerInfo info;
    Json state;
    // One hour into the first day, so adding kDay lands at 01:00 on the next date, well away from
    // midnight.
    int64_t now = kStart + 3600;
};

TEST_F(RoutesTest, ANewPlayerCanMeetEveryKind) {
    Json data = Call(kCommonInfoPath);
    EXPECT_EQ(data["uid"], "u1");
    for (const char* kind : {"unlock_floor", "unlock_floor_v2", "unlock_worker"}) {
        EXPECT_TRUE(data[kind]["enable"].get<bool>()) << kind;
        EXPECT_FALSE(data[kind]["reward_list"].empty()) << kind;
    }
    EXPECT_EQ(data["new_user_award"]["got_award"], 0);
    EXPECT_GT(data["new_user_award"]["amount"].get<int>(), 0);
    // Each of these starts below its cap, so a new player's first claim is not refused for the
    // limit.
    for (const char* kind :
         {"bubble_award", "gift_rain_s1", "gift_rain_s2", "gift_rain_s3", "gift_rain_s4", "gift_rain"})
        EXPECT_LT(data[kind]["total_num"].get<int>(), data[kind]["total_max_num"].get<int>()) << kind;
    EXPECT_EQ(data["sign_in"]["today"], "2026-01-01");
    EXPECT_EQ(data["sign_in"]["sign_in_days"].size(), 7u);
    EXPECT_EQ(data["sign_in"]["sign_in_days"][0]["is_today"], true);
    EXPECT_EQ(data["sign_in"]["sign_in_days"][0]["status"], 0);
}

TEST_F(RoutesTest, RewardRowsAreTakenOnceAndDoubledOrHalved) {
    // The credit is what the player receives after doubling or halving. With both flags set, floor
    // 3 pays 90 * 2 = 180, so halving takes nothing off there.
    struct Case {
        const char* path;
        int unlockNum;
        bool isDouble, isHalve;
        int credit;
    };
    // Rows of a new player: worker level n pays 20 + 3n, floor 3 pays 90, stage 72 pays 55.
    const Case cases[] = {{kUnlockWorkerPath, 2, false, false, 26},
                          {kUnlockWorkerPath, 3, true, false, 58},
                          {kUnlockWorkerPath, 4, false, true, 16},
                          {kUnlockFloorPath, 3, true, true, 180},
                          {kUnlockFloorV2Path, 72, false, false, 55}};
    // Runs 26, 84, 100, 280 and 335, as the cases share one account.
    int balance = 0;
    for (const Case& c : cases) {
        nlohmann::json body = {
            {"unlock_num", c.unlockNum}, {"is_double", c.isDouble}, {"is_halve", c.isHalve}};
        Json data = Call(c.path, body);
        balance += c.credit;
        EXPECT_EQ(data["incr_amount"], c.credit) << c.path << " " << c.unlockNum;
        EXPECT_EQ(data["amount"], balance) << c.path << " " << c.unlockNum;
        // The same request again is refused. The balance compared after the loop shows that these
        // repeats paid nothing.
        EXPECT_EQ(Refusal(c.path, body), kRedPacketClaimed) << c.path << " " << c.unlockNum;
    }
    EXPECT_EQ(Cash(), balance);
    // Three different mistakes: a row that does not exist, a missing unlock_num, and a flag of the
    // wrong type. Only the first counts as having no reward; the other two are bad requests.
    EXPECT_EQ(Refusal(kUnlockFloorPath, {{"unlock_num", 999}}), kRedPacketNoReward);
    EXPECT_EQ(Refusal(kUnlockFloorPath, {{"is_double", true}}), kBadRequest);
    EXPECT_EQ(Refusal(kUnlockFloorPath, {{"unlock_num", 5}, {"is_double", "yes"}}), kBadRequest);
    // Level 5 has not been claimed, so the refusal can only come from the activity being switched
    // off.
    Info()["unlock_worker"]["enable"] = false;
    EXPECT_EQ(Refusal(kUnlockWorkerPath, {{"unlock_num", 5}}), kRedPacketActivityOff);
    EXPECT_EQ(Cash(), balance);
}

TEST_F(RoutesTest, CappedKindsCountUpToTheirCaps) {
    struct Case {
        const char* path;
        const char* kind;
        int fen;
    };
    const Case cases[] = {
        {kGiftRainPath, "gift_rain", kRainFen},      {kCountdownPath, "gift_rain_s1", kCountdownFen},
        {kEnergyPath, "gift_rain_s2", kEnergyFen},   {kGiftPath, "gift_rain_s3", kGiftFen},
        {kFreeBoxPath, "gift_rain_s4", kFreeBoxFen}, {kBubblePath, "bubble_award", kBubbleFen}};
    for (const Case& c : cases) {
        // Lowered to 2 so that the third claim already meets the cap.
        Info()[c.kind]["total_max_num"] = 2;
        // Cash carries over from kind to kind, so the amounts are measured from here.
        int before = Cash();
        for (int n = 1; n <= 2; ++n) {
            now += kCountdownWaits[n - 1];  // a countdown slot opens after its wait
            Json data = Call(c.path);
            EXPECT_EQ(data["total_num"], n) << c.kind;
            EXPECT_EQ(data["incr_amount"], c.fen) << c.kind;
            // The answer holds the new total as well as the credit: after the second claim it is
            // before + 2 * fen.
            EXPECT_EQ(data["current_amount"], before + n * c.fen) << c.kind;
        }
        EXPECT_EQ(Refusal(c.path), kRedPacketLimit) << c.kind;
        EXPECT_EQ(Info()[c.kind]["total_num"], 2) << c.kind;
        EXPECT_EQ(Cash(), before + 2 * c.fen) << c.kind;
    }
}

TEST_F(RoutesTest, BubblesHaveADailyCapThatANewDayResets) {
    // With one bubble a day, the second is refused although the overall cap is far from reached.
    Info()["bubble_award"]["day_max_num"] = 1;
    EXPECT_EQ(Call(kBubblePath)["today_num"], 1);
    EXPECT_EQ(Refusal(kBubblePath), kRedPacketLimit);
    now += kDay;
    Json data = Call(kBubblePath);
    // The daily counter starts again at 1, while the overall one goes on to 2.
    EXPECT_EQ(data["today_num"], 1);
    EXPECT_EQ(data["total_num"], 2);
}

TEST_F(RoutesTest, NewPlayerAwardIsTakenOnce) {
    Json data = Call(kNewUserAwardPath, {{"is_double", true}});
    // Doubled from a plain award of 1880.
    EXPECT_EQ(data["incr_amount"], 3760);
    EXPECT_EQ(Info()["new_user_award"]["got_award"], 3760);
    // Asking without doubling is refused too: the award is gone in either form.
    EXPECT_EQ(Refusal(kNewUserAwardPath, {{"is_double", false}}), kRedPacketClaimed);
    EXPECT_EQ(Cash(), 3760);
}

TEST_F(RoutesTest, SignInDaysAndTheRunOfSignedDays) {
    // Returns a copy of the days as they are now, so it is called again after each step.
    auto days = [this] { return Info()["sign_in"]["sign_in_days"]; };
    // Day 1 (30 fen), signed.
    Json data = Call(kSignInPath, {{"day", "2026-01-01"}, {"is_double", false}});
    EXPECT_EQ(data["incr_amount"], 30);
    EXPECT_EQ(data["continuous_num"], 1);
    EXPECT_EQ(data["total_num"], 1);
    EXPECT_EQ(Refusal(kSignInPath, {{"day", "2026-01-01"}}), kRedPacketClaimed);
    // A later day of this period cannot be signed yet, while a date before the period has no
    // reward at all. The two get different codes.
    EXPECT_EQ(Refusal(kSignInPath, {{"day", "2026-01-03"}}), kRedPacketNotSignable);
    EXPECT_EQ(Refusal(kSignInPath, {{"day", "2025-12-31"}}), kRedPacketNoReward);
    EXPECT_EQ(Refusal(kSignInPath, nlohmann::json::object()), kBadRequest);

    // Day 3: day 2 was missed, the run starts again; day 2 is open to a make-up sign-in, which joins it.
    now += 2 * kDay;
    // The missed day is worked out when a route is called, not when now changes, so this call
    // comes before the state is read.
    Call(kCommonInfoPath);
    EXPECT_EQ(Info()["sign_in"]["continuous_num"], 0);
    // Status 1 is a missed day that can still be made up.
    EXPECT_EQ(days()[1]["status"], 1);
    data = Call(kSignInPath, {{"day", "2026-01-03"}, {"is_double", true}});
    // Day 3 pays 50, doubled to 100.
    EXPECT_EQ(data["incr_amount"], 100);
    EXPECT_EQ(data["continuous_num"], 1);
    data = Call(kSignInPath, {{"day", "2026-01-02"}, {"is_double", false}});
    EXPECT_EQ(data["incr_amount"], 0);  // a coin day credits no cash
    // Filling in day 2 links day 1 to day 3, so the run jumps from 1 to 3.
    EXPECT_EQ(data["continuous_num"], 3);
    EXPECT_EQ(data["total_num"], 3);
    // 30 for day 1, 100 for day 3 and nothing for day 2.
    EXPECT_EQ(Cash(), 130);

    // Days 4 to 7 signed, then a new period goes on with the run.
    for (int d = 4; d <= 7; ++d) {
        now += kDay;
        // A refusal would throw out of Call and fail the test, so each of these days is known to
        // be signed. The date text works for one-digit days only.
        Call(kSignInPath, {{"day", "2026-01-0" + std::to_string(d)}});
    }
    EXPECT_EQ(Info()["sign_in"]["continuous_num"], 7);
    now += kDay;
    data = Call(kCommonInfoPath);
    // On 8 January the seven days are over and the second period begins, with the run of 7 carried
    // across.
    EXPECT_EQ(data["sign_in"]["period_num"], 2);
    EXPECT_EQ(data["sign_in"]["sign_in_start_day"], "2026-01-08");
    EXPECT_EQ(data["sign_in"]["continuous_num"], 7);
    EXPECT_EQ(Call(kSignInPath, {{"day", "2026-01-08"}})["continuous_num"], 8);
    // A missed first day of the next period ends the run.
    now += 8 * kDay;
    EXPECT_EQ(Call(kCommonInfoPath)["sign_in"]["continuous_num"], 0);
}

}  // namespace
}  // namespace rpcore
