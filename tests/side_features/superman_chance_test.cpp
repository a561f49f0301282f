// When the superman's chance comes, the tower scene offers the main screen's superman button only for a
// floor under construction with a worker on it and more than two minutes of construction left.

#include "game/features/Superman.h"
#include "game/tower/MainUI.h"
#include "tests/side_features/SideFeaturesFixture.h"

namespace side {
namespace {

using game::Superman;

class SupermanChanceTest : public SideFeaturesTest {
protected:
    static game::MainUI& Screen() { return *game::MainUI::instance.Get(); }
    // The chance comes at the next frame: a showing button hides, a hidden one may show.
    void ChanceComes() {
        Superman::Instance().supermanChanceTimer = 0.01f;
        h->Step(0.1);
    }
};

TEST_F(SupermanChanceTest, TheButtonIsOfferedOnlyForAStaffedFloorWithMoreThanTwoMinutesLeft) {
    StartWithTower(9, true);
    CloseAll();
    BuildGameLogic& tower = BuildGameLogic::Instance();
    std::shared_ptr<game::FloorData> floor = tower.GetBuildingUnderConstruction();
    ASSERT_TRUE(floor);
    const float total = tower.FloorConstructionTime();
    ASSERT_GT(total, 300.0f);
    const int worker = tower.data->workers[0];
    ASSERT_NE(worker, -1);
    // The workers rest (as while the clouds cover the tower), so the time left stays where a case puts it.
    tower.floorWorkerWakeUp = false;

    struct Case {
        const char* what;
        bool staffed;
        float left;  // seconds of construction left
        bool offered;
    } cases[] = {
        {"staffed, five minutes left", true, 300, true},
        {"no worker, five minutes left", false, 300, false},
        {"staffed, exactly two minutes left", true, 120, false},
        {"staffed, less than two minutes left", true, 60, false},
        {"staffed, just over two minutes left", true, 120.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (Screen().SupermanButtonShowing()) {
            ChanceComes();  // its time runs out
            h->Step(0.6);   // the shrink
            ASSERT_FALSE(Screen().SupermanButtonShowing());
        }
        tower.data->workers[0] = c.staffed ? worker : -1;
        floor->TimeUsed = total - c.left;
        const int shows = test::UsageCount("Super_Enter_Show");
        ChanceComes();
        h->Step(0.5);
        EXPECT_EQ(Screen().SupermanButtonShowing(), c.offered);
        EXPECT_EQ(test::UsageCount("Super_Enter_Show") - shows, c.offered ? 1 : 0);
        EXPECT_EQ(tower.FloorConstructionTime() - floor->TimeUsed, c.left) << "the construction stood still";
    }
}

}  // namespace
}  // namespace side
