#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/tower/GameLifeCycle.h"
#include "tests/redpacket/activity_fixture.h"

namespace activitytest {
namespace {

namespace fs = std::filesystem;

std::string Today() {
    return engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd");
}

// Today's stored countdown state, as a manager left it.
void StoreCountdown(const std::string& day, float timer, int todayNum) {
    engine::Settings::SetString(ActivityManager::KEY_COUNTDOWN_RED_PACKET, day);
    engine::Settings::SetFloat(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TIMER, timer);
    engine::Settings::SetInt(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TODAY_NUM, todayNum);
}

using CountdownTest = ActivityTest;

// Each wait is counted in whole seconds of play: not over a second early, and over with at most one
// dropped frame per second.
TEST_F(CountdownTest, EachWaitOfTheDayIsCountedInPlayedSeconds) {
    struct Case {
        int claimedToday;
        float wait;
    } cases[] = {{0, 60}, {1, 180}, {2, 300}};
    StoreAllowance(0, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimedToday);
        StoreCountdown(Today(), 0, c.claimedToday);
        ActivityManager* m = CreateManager();
        EXPECT_EQ(m->GetRedPacketCountdownTime(), c.wait);
        EXPECT_TRUE(m->CheckCanRedPacketCountdown());
        h.Step(c.wait - 1.5);
        EXPECT_FALSE(m->CheckCountdownRedPacketCanGet());
        EXPECT_NE(m->GetCountdownRedPacketTimeText(), "可领取");
        h.Step(c.wait / 60 + 2);
        EXPECT_TRUE(m->CheckCountdownRedPacketCanGet());
        EXPECT_EQ(m->countdownTimer, c.wait);  // stops at the wait
        EXPECT_EQ(m->GetCountdownRedPacketTimeText(), "可领取");
        DestroyManager();
    }
}

TEST_F(CountdownTest, TimeLeftReadsAsMinutesAndSeconds) {
    struct Case {
        int claimedToday;
        float timer;
        const char* text;
    } cases[] = {{0, 0, "01:00"},   {0, 59, "00:01"}, {0, 60, "可领取"}, {1, 55, "02:05"},
                 {1, 119, "01:01"}, {2, 0, "05:00"},  {2, 299, "00:01"}, {2, 300, "可领取"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreCountdown(Today(), c.timer, c.claimedToday);
        ActivityManager* m = CreateManager();
        EXPECT_EQ(m->GetCountdownRedPacketTimeText(), c.text);
        DestroyManager();
    }
}

// Three claims a day with growing waits, then no button until the next day starts the count again.
TEST_F(CountdownTest, ThreeADayThenHiddenUntilANewDay) {
    StoreAllowance(0, 10);
    ActivityManager* m = CreateManager();
    const float waits[] = {60, 180, 300};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m->GetRedPacketCountdownTime(), waits[i]);
        EXPECT_TRUE(m->CheckCanRedPacketCountdown());
        m->countdownTimer = waits[i];
        m->CountdownRedPacketSuccess();
        // Stored at once.
        EXPECT_EQ(engine::Settings::GetInt(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TODAY_NUM), i + 1);
        EXPECT_EQ(engine::Settings::GetFloat(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TIMER, -1), 0);
        EXPECT_FALSE(m->CheckCountdownRedPacketCanGet());
    }
    EXPECT_FALSE(m->CheckCanRedPacketCountdown());

    // The same day after a restart: still used up.
    h.Restart(3600);
    m = CreateManager();
    EXPECT_EQ(m->coundownTodayNum, 3);
    EXPECT_FALSE(m->CheckCanRedPacketCountdown());

    // The next day.
    DestroyManager();
    h.Restart(24 * 3600);
    m = CreateManager();
    EXPECT_EQ(m->coundownTodayNum, 0);
    EXPECT_EQ(m->countdownTimer, 0);
    EXPECT_EQ(m->GetRedPacketCountdownTime(), 60);
    EXPECT_TRUE(m->CheckCanRedPacketCountdown());
    EXPECT_EQ(engine::Settings::GetString(ActivityManager::KEY_COUNTDOWN_RED_PACKET), Today());
}

// The stored timer goes on the same day and restarts from 0 on another.
TEST_F(CountdownTest, StoredTimerIsKeptTheSameDayOnly) {
    struct Case {
        bool yesterday;
        float timer;
        int count;
    } cases[] = {{false, 45, 1}, {true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yesterday);
        ASSERT_EQ(Today(), "20260101");
        StoreCountdown(c.yesterday ? "20251231" : Today(), 45, 1);
        ActivityManager* m = CreateManager();
        EXPECT_EQ(m->countdownTimer, c.timer);
        EXPECT_EQ(m->coundownTodayNum, c.count);
        EXPECT_EQ(engine::Settings::GetFloat(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TIMER, -1), c.timer);
        EXPECT_EQ(engine::Settings::GetString(ActivityManager::KEY_COUNTDOWN_RED_PACKET), Today());
        DestroyManager();
    }
}

TEST_F(CountdownTest, TheGuideStopsTheClockAndHidesTheButton) {
    StoreAllowance(0, 10);
    ActivityManager* m = CreateManager();
    inGuide = true;
    h.Step(10);
    EXPECT_EQ(m->countdownTimer, 0);
    EXPECT_FALSE(m->CheckCanRedPacketCountdown());
    inGuide = false;
    h.Step(10);
    EXPECT_GE(m->countdownTimer, 9);
    EXPECT_TRUE(m->CheckCanRedPacketCountdown());
}

// The server's record decides too: none stored, none for the kind, or used up.
TEST_F(CountdownTest, NoButtonsWithoutTheServersAllowance) {
    ActivityManager* m = CreateManager();
    EXPECT_FALSE(m->CheckCanRedPacketCountdown());
    EXPECT_FALSE(m->CheckCanRedPacketEnergy());
    engine::Settings::SetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO, R"({"uid":"u1"})");
    EXPECT_FALSE(m->CheckCanRedPacketCountdown());
    EXPECT_FALSE(m->CheckCanRedPacketEnergy());
    StoreAllowance(10, 10, 30, 30);
    EXPECT_FALSE(m->CheckCanRedPacketCountdown());
    EXPECT_FALSE(m->CheckCanRedPacketEnergy());
    StoreAllowance(9, 10, 29, 30);
    EXPECT_TRUE(m->CheckCanRedPacketCountdown());
    EXPECT_TRUE(m->CheckCanRedPacketEnergy());
}

// Before the wait is over a tap does nothing; after it the countdown packet's dialog opens.
TEST_F(CountdownTest, TapOpensTheDialogOnlyOnceTheWaitIsOver) {
    StoreAllowance(0, 10);
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
    ActivityManager* m = CreateManager();
    m->OnCountdownBtnClick();
    EXPECT_EQ(Ui().GetShowingWindowsCount(), 0);
    EXPECT_TRUE(Usage("RedBag_Time_Home_Click").empty());
    EXPECT_EQ(Toast(), "");
    m->countdownTimer = 60;
    m->OnCountdownBtnClick();
    EXPECT_TRUE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW));
    EXPECT_EQ(Usage("RedBag_Time_Home_Click").size(), 1u);
}

using EnergyTest = ActivityTest;

TEST_F(EnergyTest, EachPacketNeedsMoreEnergyUpToFifty) {
    const int needed[] = {5, 20, 30, 35, 40, 50, 50, 50};
    ActivityManager* m = CreateManager();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m->energyNum, i);
        EXPECT_EQ(m->GetRedPacketEnergyMax(), needed[i]);
        for (int k = 0; k < needed[i] - 1; ++k) m->AddRedPacketEnergy(1);
        EXPECT_FALSE(m->CheckEnergyRedPacketCanGet());
        EXPECT_FLOAT_EQ(m->GetEnergyRedPacketProgress(), float(needed[i] - 1) / float(needed[i]));
        m->AddRedPacketEnergy(1);
        EXPECT_TRUE(m->CheckEnergyRedPacketCanGet());
        // A full bar takes no more.
        m->AddRedPacketEnergy(1);
        EXPECT_EQ(m->EnergyProgress(), needed[i]);
        EXPECT_FLOAT_EQ(m->GetEnergyRedPacketProgress(), 1);
        m->EnergyRedPacketSuccess();
        EXPECT_EQ(m->EnergyProgress(), 0);
        EXPECT_EQ(engine::Settings::GetInt(ActivityManager::KEY_ENERGY_RED_PACKET_NUM), i + 1);
    }
}

// Merges fill the bar; each one that adds energy is announced, and a
// merge on a full bar is not.
TEST_F(EnergyTest, MergesFillTheBarAndAnnounceIt) {
    ActivityManager* m = CreateManager();
    int changes = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_RED_PACKET_ENERGY_CHANGE,
                                                    [&changes] { ++changes; });
    for (int i = 0; i < 7; ++i) m->AddRedPacketEnergy(1);
    EXPECT_EQ(m->EnergyProgress(), 5);
    EXPECT_EQ(changes, 5);
    m->EnergyRedPacketSuccess();
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(m->EnergyMaxProgress(), 20);
}

TEST_F(EnergyTest, ThirtyClaimsEndTheEnergyPacketForGood) {
    StoreAllowance(0, 10, 0, 100);
    engine::Settings::SetInt(ActivityManager::KEY_ENERGY_RED_PACKET_NUM, 29);
    engine::Settings::SetInt(ActivityManager::KEY_ENERGY_RED_PACKET_PROGRESS, 50);
    ActivityManager* m = CreateManager();
    EXPECT_TRUE(m->CheckCanRedPacketEnergy());
    m->EnergyRedPacketSuccess();
    for (int k = 0; k < 50; ++k) m->AddRedPacketEnergy(1);
    EXPECT_TRUE(m->CheckEnergyRedPacketCanGet());
    EXPECT_FALSE(m->CheckCanRedPacketEnergy());
}

TEST_F(EnergyTest, TapToastsWhileFillingAndOpensTheDialogWhenFull) {
    StoreAllowance(0, 10);
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
    ActivityManager* m = CreateManager();
    m->OnEnergyBtnClick();
    EXPECT_EQ(Toast(), "能量集满后就可以领取啦");
    EXPECT_EQ(Ui().GetShowingWindowsCount(), 0);
    for (int k = 0; k < 5; ++k) m->AddRedPacketEnergy(1);
    m->OnEnergyBtnClick();
    EXPECT_TRUE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW));
    auto taps = Usage("RedBag_Energy_Click");
    ASSERT_EQ(taps.size(), 2u);
    // The pair is the text "false"/"true", not a boolean.
    EXPECT_EQ(taps[0].pairs, (std::vector<std::pair<std::string, std::string>>{{"type", "false"}}));
    EXPECT_EQ(taps[1].pairs, (std::vector<std::pair<std::string, std::string>>{{"type", "true"}}));
}

// The app is killed after some merges: nothing was paused or quit, yet the merges are on the disk.
TEST_F(EnergyTest, MergesSurviveAKilledApp) {
    ActivityManager* m = CreateManager();
    m->EnergyRedPacketSuccess();  // one claim: the bar now needs 20
    for (int k = 0; k < 3; ++k) m->AddRedPacketEnergy(1);
    h.Frames(1);
    engine::Settings::Flush();

    // What a killed process leaves: the database files as they are now.
    test::TempDir disk;
    for (const auto& entry : fs::directory_iterator(h.DataDir()))
        if (entry.path().filename().string().rfind("settings.db", 0) == 0)
            fs::copy_file(entry.path(), disk.Path() / entry.path().filename());
    DestroyManager();
    engine::Settings::Close();
    engine::Settings::Open(disk.Path());
    m = CreateManager();
    EXPECT_EQ(m->energyNum, 1);
    EXPECT_EQ(m->EnergyProgress(), 3);
    EXPECT_EQ(m->EnergyMaxProgress(), 20);
}

// Pause, focus loss and quit store the countdown's progress too.
TEST_F(CountdownTest, PauseFocusLossAndQuitStoreTheCountdown) {
    struct Case {
        const char* name;
        void (*act)(test::Harness&);
    } cases[] = {{"pause", [](test::Harness& h) { h.Pause(); }},
                 {"focus", [](test::Harness& h) { h.Focus(false); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreCountdown(Today(), 0, 0);
        ActivityManager* m = CreateManager();
        m->countdownTimer = 17;
        c.act(h);
        h.Frames(1);
        EXPECT_EQ(engine::Settings::GetFloat(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TIMER), 17);
        h.Resume();
        h.Focus(true);
        DestroyManager();
    }
    ActivityManager* m = CreateManager();
    m->countdownTimer = 23;
    h.Restart();  // a clean quit
    m = CreateManager();
    EXPECT_EQ(m->countdownTimer, 23);
}

// The game lifecycle adds the manager to its own object as it is created.
TEST_F(ActivityTest, TheLifecycleAddsTheManagerToItsObject) {
    EXPECT_EQ(ActivityManager::Instance(), nullptr);
    engine::SceneObject* lifecycle = engine::SceneObject::Create("GameLifecycle");
    lifecycle->AddComponent<game::GameLifeCycle>();
    ActivityManager* m = lifecycle->GetComponent<ActivityManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(ActivityManager::Instance(), m);
    engine::SceneObject::DestroyImmediate(lifecycle);
}

}  // namespace
}  // namespace activitytest
