/*
 * Checks what the tower earns during an absence and which special floors count as unlocked. The
 * offline tests save, move the engine clock and then ask for the away time and the amount. The
 * unlock test works on a level kept in Settings, which InitFloorUnlock takes over or derives from
 * the height of the tower.
 */
#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "tests/tower/TowerFixture.h"

namespace tower_test {
namespace {

using game::BigInteger;

class TowerOfflineTest : public TowerFixture {};

// Ticks are (min(away, 1200) - 180) / 2, rounded down and not below 0: 1199 s give 1019 / 2 = 509.
// A negative away time is reported as it is but earns nothing.
TEST_F(TowerOfflineTest, EarningsCountTwoSecondTicksPastThreeMinutesUpToTwenty) {
    struct Case {
        int64_t awaySeconds;
        int ticks;
    } cases[] = {
        {-60, 0},
        {0, 0},
        {179, 0},
        {180, 0},
        {181, 0},
        {182, 1},
        {600, 210},
        {1199, 509},
        {1200, 510},
        {3 * 3600, 510},
        // A long absence is worked out at once, not tick by tick.
        {int64_t(40) * 365 * 24 * 3600, 510},
        // Beyond the int range of the offline time.
        {int64_t(300) * 365 * 24 * 3600, 510},
    };
    BuildGameLogic& tower = Tower();
    BuildTower(2, 1);  // floors 1 and 2 earn 945 a tick; floor 3 is being built
    const int64_t perTick = 945;
    for (const auto& c : cases) {
        // Saving starts the away time anew. The clock shifts add up over the rows, so without it a
        // row would also count earlier absences.
        tower.data->Save();
        engine::Clock::Advance(c.awaySeconds * 1000);
        // 300 years are 9460800000 s, above 2147483647, so the expected time stops at the limit
        // instead of wrapping.
        int expectedTime = c.awaySeconds > INT32_MAX ? INT32_MAX : static_cast<int>(c.awaySeconds);
        EXPECT_EQ(tower.GetOfflineTimeInSec(), expectedTime) << c.awaySeconds;
        EXPECT_EQ(tower.GetOfflineAmount(), BigInteger(perTick * c.ticks)) << c.awaySeconds;
    }
}

TEST_F(TowerOfflineTest, AwayTimeSurvivesARestartAndIgnoresTheLiveDoubling) {
    BuildTower(25);
    Tower().SaveGame(true);
    ResetModels();
    engine::Clock::Advance(int64_t(7) * 24 * 3600 * 1000);
    BuildGameLogic& tower = Tower();
    EXPECT_EQ(tower.GetOfflineTimeInSec(), 7 * 24 * 3600);
    // A live tick would pay twice this sum, as with the 630 for floor 1; offline ticks pay the
    // plain income.
    EXPECT_EQ(tower.GetOfflineAmount(), BigInteger(int64_t(315) * ((int64_t(1) << 25) - 1)) * 510);
}

// With nothing stored, the level is the highest special floor reached: 14 floors give 10, 4 floors
// give 0. A stored 5 stays 5 at 10 floors, which leaves floor 10 locked; at 11 floors the top one
// is not special and counts as unlocked.
TEST_F(TowerOfflineTest, SpecialFloorUnlockLevel) {
    struct Case {
        int floors;
        int stored;  // -1: nothing stored
        int level;   // after InitFloorUnlock
        bool topUnlocked;
    } cases[] = {
        {10, -1, 10, true}, {14, -1, 10, true}, {4, -1, 0, true}, {10, 5, 5, false},
        {11, 5, 5, true},   {1, -1, 0, true},   {5, -1, 5, true}, {25, 20, 20, false},
    };
    for (const auto& c : cases) {
        // The key outlives a row; without this a -1 row would read the level left by the one
        // before.
        engine::Settings::DeleteKey(BuildGameLogic::FLOOR_UNLOCK_LEVEL_KEY);
        if (c.stored >= 0) engine::Settings::SetInt(BuildGameLogic::FLOOR_UNLOCK_LEVEL_KEY, c.stored);
        BuildGameLogic& tower = Tower();
        BuildTower(c.floors);
        tower.InitFloorUnlock();
        EXPECT_EQ(tower.currentFloorUnlockLevel, c.level) << c.floors << " floors";
        // The default of -1 tells a missing key from a stored level 0.
        EXPECT_EQ(engine::Settings::GetInt(BuildGameLogic::FLOOR_UNLOCK_LEVEL_KEY, -1), c.level) << c.floors;
        EXPECT_EQ(tower.CurrentFloorUnlock(), c.topUnlocked) << c.floors << " floors";
    }

    // Opening the top special floor's red packet unlocks it; 0 stored is recomputed at the next start.
    BuildGameLogic& tower = Tower();
    BuildTower(10);
    tower.SetFloorUnlockLevel(5);
    EXPECT_FALSE(tower.CurrentFloorUnlock());
    EXPECT_FALSE(tower.CheckFloorLevelRedPacket(10));
    tower.SetFloorUnlockLevel(10);
    EXPECT_TRUE(tower.CurrentFloorUnlock());
    EXPECT_TRUE(tower.CheckFloorLevelRedPacket(10));
    EXPECT_EQ(tower.FloorUnlockLevel(), 10);

    const int special[] = {5, 10, 15, 20, 25};
    for (int i = 1; i <= 26; ++i) {
        bool want = std::find(std::begin(special), std::end(special), i) != std::end(special);
        EXPECT_EQ(BuildGameLogic::CheckIsSpecialFloor(i), want) << i;
    }
}

}  // namespace
}  // namespace tower_test
