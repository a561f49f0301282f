/*
 * Checks when the red dots of the main screen's buttons appear, which of them win when several are
 * due, and what takes them away. The fixture puts one floor in business into the tower and builds
 * the screen; tests then run the dots' clock in ticks of whole frames. Discovered level and
 * sign-in record decide which dots may come, and events clear them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/common/BuildGameDefine.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/FloorData.h"
#include "game/tower/RedDotManager.h"
#include "tests/main_screen/MainScreenFixture.h"

namespace mainscreen {
namespace {

constexpr int kTickFrames = 61;  // the dots' clock acts once its second is exceeded

class RedDotTest : public MainScreenTest {
protected:
    void SetUp() override {
        // The floor is added before BuildScreen, so the screen is built over a tower that already
        // does business.
        auto floor = std::make_shared<game::FloorData>();
        floor->ID = 1;
        floor->floorIndex = 1;
        floor->floorContentID = 1;
        floor->status = game::BuildingStatus::InBusiness;
        game::BuildGameLogic::Instance().data->Floors.push_back(floor);
        BuildScreen();
    }

    // Writes the stored record directly. Status 0 is a day that can still be signed, 2 one that no
    // longer can.
    static void SignInToday(int status) {
        nlohmann::json day = {{"amount", 30}, {"day", "20260101"}, {"is_today", true}, {"status", status}};
        nlohmann::json info = {
            {"uid", "u1"},
            {"sign_in", {{"sign_in_days", nlohmann::json::array({day})}, {"today", "20260101"}}}};
        engine::Settings::SetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO, info.dump());
    }
    // Eleven ticks, for example, run 11 * 61 = 671 frames.
    void Ticks(int n) { h.Frames(n * kTickFrames); }
    bool Dot(const char* path) { return Shown(path); }

    static constexpr const char* kSignIn = "BtnSignIn/RedDot";
    static constexpr const char* kDouble = "BottomBar/DoubleIncome/RedDot";
    static constexpr const char* kMarket = "BottomBar/WorkerMarket/RedDot";
    static constexpr const char* kAuto = "BottomBar/AutoMerge/RedDot";
};

TEST_F(RedDotTest, DoubleDotShowsOnTheEleventhTickAndTheGuideStopsTheClock) {
    inGuide = true;
    Ticks(20);
    EXPECT_FALSE(Dot(kDouble));
    inGuide = false;
    // The twenty ticks of the guide count for nothing: the dot still needs ten more ticks and one.
    Ticks(10);
    EXPECT_FALSE(Dot(kDouble));
    Ticks(1);
    EXPECT_TRUE(Dot(kDouble));
    EXPECT_FALSE(Dot(kMarket));  // discovered level below 5
}

TEST_F(RedDotTest, AtMostTwoShowInPriorityOrderAndAClearedDotMakesRoom) {
    SignInToday(0);
    game::MergeGameLogic::Instance().UpdateDiscoverLevel(5);
    Ticks(1);
    EXPECT_TRUE(Dot(kSignIn));
    Ticks(15);  // double, market and auto merge are all due now
    EXPECT_TRUE(Dot(kDouble));
    // Sign-in and double already take the two places, so market and auto merge wait although they
    // are due.
    EXPECT_FALSE(Dot(kMarket));
    EXPECT_FALSE(Dot(kAuto));

    auto& events = game::EventManager::Instance();
    events.DispatchEvent(game::BuildGameDefine::EVENT_MAINUI_REDDOT_DOUBLE);
    // The event hides the dot without a tick; the free place is filled on the next tick.
    EXPECT_FALSE(Dot(kDouble));
    Ticks(1);
    EXPECT_TRUE(Dot(kMarket));  // market before auto merge
    EXPECT_FALSE(Dot(kAuto));
    EXPECT_FALSE(Dot(kDouble));  // cleared for good

    // The sign-in dot stays after today's record can no longer be signed, until its event.
    SignInToday(2);
    Ticks(2);
    EXPECT_TRUE(Dot(kSignIn));
    events.DispatchEvent(game::BuildGameDefine::EVENT_MAINUI_REDDOT_SIGN_IN);
    Ticks(1);
    EXPECT_FALSE(Dot(kSignIn));
    EXPECT_TRUE(Dot(kAuto));
}

TEST_F(RedDotTest, AnEventBeforeItsDotClearsItForGood) {
    game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVENT_MAINUI_REDDOT_AUTOMERGE);
    Ticks(20);
    EXPECT_FALSE(Dot(kAuto));
    // The double dot proves that the clock did run, so the missing auto merge dot is the event's
    // work.
    EXPECT_TRUE(Dot(kDouble));
}

}  // namespace
}  // namespace mainscreen
