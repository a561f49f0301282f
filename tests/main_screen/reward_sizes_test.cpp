// The coin rewards of the task chain are worth the tower's income at the stage where a player meets them:
// each task that builds a floor pays between twenty seconds and five minutes of what that many floors earn
// in the running game.

#include <gtest/gtest.h>

#include <string>

#include "game/common/BigInteger.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/TaskManager.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/TowerSaves.h"

namespace mainscreen {
namespace {

using game::BigInteger;

class RewardSizesTest : public test::PastGuideGameTest {
protected:
    // Coins a second of a tower of `floors` floors in business, as the game credits them (without buffs).
    BigInteger IncomePerSecond(int floors) {
        game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
        while (static_cast<int>(tower.Stroreys().size()) < floors)
            if (!test::AddFloorsInBusiness(1)) return BigInteger(0);
        return tower.InBusinessIncome();  // credited twice every two seconds
    }

    void ExpectWorthTheStage(const std::string& what, const BigInteger& reward, int floors) {
        const BigInteger second = IncomePerSecond(floors);
        ASSERT_GT(second, BigInteger(0)) << what;
        EXPECT_GE(reward, second * 20) << what << ": " << reward.ToString() << " at " << floors << " floors";
        EXPECT_LE(reward, second * 300) << what << ": " << reward.ToString() << " at " << floors << " floors";
    }
};

TEST_F(RewardSizesTest, EveryFloorTaskPaysMinutesOfItsStagesIncome) {
    LoadGameScene();
    h->Frames(2);
    int checked = 0;
    for (const auto& [id, task] : game::TaskManager::Instance().taskModelDic) {
        if (!task->type || *task->type != game::TaskType::Build) continue;
        ExpectWorthTheStage("task " + std::to_string(id), task->rewardCoin, task->taskSData->targetLevel);
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace mainscreen
