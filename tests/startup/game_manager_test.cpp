/*
 * Loads the game scene and checks which sprite or text the game manager hands back for a name, an
 * id or a level, and that an unknown key gives an empty pointer instead of a substitute. The order
 * of the calls matters for the avatars: the same lookup is made before and after
 * LoadRankingNeedAtlas, and it has to come back empty the first time.
 */
#include "engine/render/Sprite.h"
#include "game/tower/GameManager.h"
#include "tests/startup/StartupFixture.h"

namespace startup_test {
namespace {

using GameManagerTest = StartupTest;

TEST_F(GameManagerTest, SpritesAndTextsByName) {
    Boot();
    Load("Game");
    Step();
    game::GameManager* manager = game::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // An empty pointer becomes "(none)", so a missing sprite shows as a string mismatch and not as
    // a crash.
    auto name = [](const std::shared_ptr<engine::Sprite>& s) { return s ? s->name : std::string("(none)"); };

    EXPECT_EQ(name(manager->GetWorkerIcon("3")), "worker3");
    EXPECT_EQ(name(manager->GetWorkerIconWithLevel(1)), "worker1");
    EXPECT_EQ(name(manager->GetWorkerIconWithLevel(999)), "(none)");
    EXPECT_EQ(name(manager->GeFloorSprite(101)), "b1");
    EXPECT_EQ(name(manager->GeFloorSprite(99999)), "(none)");
    EXPECT_EQ(name(manager->GetFloorLevelIndexSprite("b1", 5, 2)), "b1_level_5_2");
    EXPECT_EQ(name(manager->GetFloorLevelIndexSprite("b1", 3, 2)), "(none)");
    EXPECT_FALSE(manager->GetFloorAnimation(101)) << "an empty animation gives none";

    EXPECT_EQ(name(manager->GetAvatar("avatar_00")), "(none)") << "before the rich-list atlases are loaded";
    manager->LoadRankingNeedAtlas();
    EXPECT_EQ(name(manager->GetAvatar("avatar_00")), "avatar_00");
    EXPECT_EQ(name(manager->GetBuyRewardIcon("buy_reward_01")), "buy_reward_01");
    manager->LoadAchiAtlas();
    EXPECT_EQ(name(manager->GetAchiIcon("inves_10002")), "inves_10002");
    EXPECT_TRUE(game::GameManager::GetString(10019));
    EXPECT_TRUE(manager->GetAnimationAtlas()) << "set in the scene";
}

}  // namespace
}  // namespace startup_test
