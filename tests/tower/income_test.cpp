/*
 * Checks what a floor earns and what one tick of the tower pays out. The first tests ask single
 * FloorData objects for their income and look at how flags are kept as text. The later ones build
 * a tower through the fixture, call UpdateBuilding and compare the coins before and after. Coins
 * are read through BuildGameLogic::Instance(), so the balance carries over from tick to tick
 * within a test.
 */
#include <string>

#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "game/merge/BuffManager.h"
#include "tests/tower/TowerFixture.h"

namespace tower_test {
namespace {

using game::BigInteger;

class TowerIncomeTest : public TowerFixture {
protected:
    // A buff manager in the scene with `type` running.
    static void StartBuff(game::BuffType type) {
        // Nothing is handed back to the test or passed to the tower: the tick has to find the
        // running buff by itself.
        engine::SceneObject* obj = engine::SceneObject::Create("BuffManager");
        obj->AddComponent<game::BuffManager>()->AddBuffTimeWithType(type);
    }
    static BigInteger Coins() { return BuildGameLogic::Instance().currency.coins; }
};

// The base is 315 on floor 1 and doubles with each floor: floor 5 gives 315 x 2^4 = 5040. Bonus
// and flag are summed before they are applied, so floor 3 with both earns 1260 x 1.2 = 1512, not
// 1260 x 1.1 x 1.1 = 1524. Fractions are cut off: 346.5 becomes 346.
TEST_F(TowerIncomeTest, FloorIncomeByHeightBonusLevelAndFlag) {
    struct Case {
        const char* what;
        int floor;
        BuildingStatus status;
        float bonus;
        int level;
        bool flag;
        const char* levelUpSwitch;
        int64_t income;
    } cases[] = {
        {"floor 1", 1, BuildingStatus::InBusiness, 0, 1, false, "0", 315},
        {"floor 2", 2, BuildingStatus::InBusiness, 0, 1, false, "0", 630},
        {"floor 5", 5, BuildingStatus::InBusiness, 0, 1, false, "0", 5040},
        {"floor 3 with +10 %", 3, BuildingStatus::InBusiness, 0.1f, 1, false, "0", 1386},
        {"under construction", 1, BuildingStatus::UnderConstuction, 0, 1, false, "0", 0},
        {"placeholder", 4, BuildingStatus::Wait, 0, 0, false, "0", 0},
        {"level 3, switch on", 1, BuildingStatus::InBusiness, 0, 3, false, "1", 945},
        {"level 3, switch off", 1, BuildingStatus::InBusiness, 0, 3, false, "0", 315},
        // 64 bits: floors 24 and 25 earn beyond 2^31.
        {"floor 24", 24, BuildingStatus::InBusiness, 0, 1, false, "0", 2642411520},
        {"floor 25", 25, BuildingStatus::InBusiness, 0, 1, false, "0", 5284823040},
        {"floor 25 at level 5 with +100 %", 25, BuildingStatus::InBusiness, 1.0f, 5, false, "1", 52848230400},
        // The ad-chosen floor earns its announced +10 %.
        {"flag on floor 1", 1, BuildingStatus::InBusiness, 0, 1, true, "0", 346},
        {"flag on floor 3", 3, BuildingStatus::InBusiness, 0, 1, true, "0", 1386},
        {"flag with +10 %", 3, BuildingStatus::InBusiness, 0.1f, 1, true, "0", 1512},
        {"flag under construction", 3, BuildingStatus::UnderConstuction, 0, 1, true, "0", 0},
    };
    for (const Case& c : cases) {
        SetAb("building_level_up", c.levelUpSwitch);
        // Each row gets its own floor, because AddFlag below is not undone and a reused floor
        // would keep the flag.
        auto f = MakeFloor(c.floor, c.status);
        f->additionPercent = c.bonus;
        f->level = c.level;
        if (c.flag) f->AddFlag(FloorData::FLAG_INCOME_INCREASE);
        EXPECT_EQ(f->GetIncome(), c.income) << c.what;
    }
}

// The argument is an offset to the current level: floor 2 at level 2 gives 630 x 2 = 1260 for
// offset 0 and 630 x 3 = 1890 for offset 1.
TEST_F(TowerIncomeTest, LevelIncomeIgnoresTheSwitchAndTheStatus) {
    auto f = MakeFloor(2, BuildingStatus::UnderConstuction);
    f->level = 2;
    EXPECT_EQ(f->GetLevelIncome(0), 1260);
    EXPECT_EQ(f->GetLevelIncome(1), 1890);
    f->AddFlag(FloorData::FLAG_INCOME_INCREASE);
    EXPECT_EQ(f->GetLevelIncome(1), 3 * 693);
}

TEST_F(TowerIncomeTest, FlagsAreASemicolonList) {
    FloorData f;
    f.AddFlag(FloorData::FLAG_INCOME_INCREASE);
    EXPECT_EQ(f.flag, ";INCOME_INCREASE");
    EXPECT_TRUE(f.hasFlag("INCOME_INCREASE"));
    // A flag matches as a whole entry; a plain substring search would find INCOME here.
    EXPECT_FALSE(f.hasFlag("INCOME"));
    f.AddFlag(FloorData::FLAG_INCOME_INCREASE);
    EXPECT_EQ(f.flag, ";INCOME_INCREASE");
    f.AddFlag("B");
    EXPECT_EQ(f.flag, ";INCOME_INCREASE;B");
    // The separator goes with its entry, so the last removal leaves an empty string and no lone
    // semicolon.
    f.RemoveFlag(FloorData::FLAG_INCOME_INCREASE);
    EXPECT_EQ(f.flag, ";B");
    f.RemoveFlag("B");
    EXPECT_EQ(f.flag, "");
}

TEST_F(TowerIncomeTest, TickCreditsDoubleIncomeAndFourfoldUnderTheBuff) {
    BuildGameLogic& tower = Tower();
    BuildTower(1, 1);  // floor 1 earns, floor 2 is being built
    BigInteger start = Coins();
    tower.UpdateBuilding();
    // Floor 1 earns 315 and a live tick pays it twice; the floor being built adds nothing.
    EXPECT_EQ(Coins() - start, BigInteger(630));
    EXPECT_EQ(tower.currency.total, start + 630);

    StartBuff(game::BuffType::DoubleIncome);
    tower.UpdateBuilding();
    EXPECT_EQ(Coins() - start, BigInteger(630 + 1260));

    // The whole tower, in 64 bits: 315 x (2^25 - 1) a tick, x 4.
    BuildTower(25);
    // The buff from above still runs, hence the factor 4. The floors add up to 1 + 2 + ... + 2^24
    // = 2^25 - 1 times 315.
    BigInteger before = Coins();
    tower.UpdateBuilding();
    EXPECT_EQ(Coins() - before, BigInteger(int64_t(315) * ((int64_t(1) << 25) - 1) * 4));
}

TEST_F(TowerIncomeTest, TickWithoutFloorsInBusinessWritesNothing) {
    BuildGameLogic& tower = Tower();
    BuildTower(0, 1);
    tower.UpdateBuilding();
    // An empty tick must not even create the stored coins.
    EXPECT_FALSE(engine::Settings::HasKey("COINS_DATA"));
    EXPECT_EQ(Coins(), BigInteger(50000));
}

}  // namespace
}  // namespace tower_test
