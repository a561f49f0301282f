// The countdown and energy packets claimed through the red-packet dialog against the local server.

#include <gtest/gtest.h>

#include "game/GameRegistration.h"
#include "game/redpacket/ActivityManager.h"
#include "tests/redpacket/dialog_fixture.h"

namespace rpdialog_test {
namespace {

using game::ActivityManager;

class ActivityClaimTest : public DialogTest {
protected:
    ActivityClaimTest() {
        manager = engine::SceneObject::Create("GameLifecycle")->AddComponent<ActivityManager>();
    }
    // The dialog the tap opened, or none.
    static game::RedPacketNewDialog* OpenedDialog() {
        if (!Showing(game::RedPacketNewDialog::DialogPath)) return nullptr;
        return Window<game::RedPacketNewDialog>(game::RedPacketNewDialog::DialogPath);
    }
    int StoredTotal(bool countdown) {
        auto info = RedPacketController::GetInstance().commonInfo();
        if (!info) return -1;
        if (countdown) return info->gift_rain_s1 ? info->gift_rain_s1->total_num : -1;
        return info->gift_rain_s2 ? info->gift_rain_s2->total_num : -1;
    }

    ActivityManager* manager = nullptr;
};

// A run-out countdown opens the dialog; the paid claim starts the next, longer wait and stores it.
TEST_F(ActivityClaimTest, PaidCountdownStartsTheNextWait) {
    manager->countdownTimer = 60;
    int total = StoredTotal(true);
    manager->OnCountdownBtnClick();
    h.Frames(1);
    game::RedPacketNewDialog* d = OpenedDialog();
    ASSERT_NE(d, nullptr);
    Press(d->btnOpenRedPacket);
    ASSERT_TRUE(AdThenAnswer());
    ASSERT_EQ(Bodies(sim::server::kCountdownPath).size(), 1u);

    EXPECT_EQ(manager->coundownTodayNum, 1);
    EXPECT_EQ(manager->countdownTimer, 0);
    EXPECT_EQ(manager->GetRedPacketCountdownTime(), 180);
    EXPECT_EQ(engine::Settings::GetInt(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TODAY_NUM), 1);
    EXPECT_EQ(StoredTotal(true), total + 1);
    Press(d->btnGot);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Countdown);
}

// A refused claim changes nothing: the countdown stays run out and the full bar stays full.
TEST_F(ActivityClaimTest, RefusedClaimsLeaveTheStateAsItWas) {
    struct Case {
        bool countdown;
        const char* path;
    } cases[] = {{true, sim::server::kCountdownPath}, {false, sim::server::kEnergyPath}};
    manager->countdownTimer = 60;
    for (int k = 0; k < 5; ++k) manager->AddRedPacketEnergy(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Server().ScriptNext(c.path, Answer::Error(sim::server::kRedPacketLimit, "limit"));
        if (c.countdown)
            manager->OnCountdownBtnClick();
        else
            manager->OnEnergyBtnClick();
        h.Frames(1);
        game::RedPacketNewDialog* d = OpenedDialog();
        ASSERT_NE(d, nullptr);
        Press(d->btnOpenRedPacket);
        ASSERT_TRUE(AdThenAnswer());
        EXPECT_EQ(Bodies(c.path).size(), 1u);
        EXPECT_TRUE(manager->CheckCountdownRedPacketCanGet());
        EXPECT_EQ(manager->coundownTodayNum, 0);
        EXPECT_TRUE(manager->CheckEnergyRedPacketCanGet());
        EXPECT_EQ(manager->energyNum, 0);
        d->OnBtnCloseClick();
        h.Step(1.1);
    }
    EXPECT_TRUE(events.empty());
}

// A full bar opens the dialog; the paid claim empties it, raises the need to 20 and stores both.
TEST_F(ActivityClaimTest, PaidEnergyEmptiesTheBar) {
    for (int k = 0; k < 5; ++k) manager->AddRedPacketEnergy(1);
    int total = StoredTotal(false);
    manager->OnEnergyBtnClick();
    h.Frames(1);
    game::RedPacketNewDialog* d = OpenedDialog();
    ASSERT_NE(d, nullptr);
    Press(d->btnOpenRedPacket);
    ASSERT_TRUE(AdThenAnswer());
    ASSERT_EQ(Bodies(sim::server::kEnergyPath).size(), 1u);

    EXPECT_EQ(manager->energyNum, 1);
    EXPECT_EQ(manager->EnergyProgress(), 0);
    EXPECT_EQ(manager->EnergyMaxProgress(), 20);
    EXPECT_EQ(engine::Settings::GetInt(ActivityManager::KEY_ENERGY_RED_PACKET_NUM), 1);
    EXPECT_EQ(engine::Settings::GetInt(ActivityManager::KEY_ENERGY_RED_PACKET_PROGRESS, -1), 0);
    EXPECT_EQ(StoredTotal(false), total + 1);
}

}  // namespace
}  // namespace rpdialog_test
