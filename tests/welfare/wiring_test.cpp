/*
 * Checks that the start-up's welfare answer reaches the main screen: the gift button and the
 * welfare icon follow the welfare_center switch, and the gift also goes once its task is done.
 */
#include "engine/scene/SceneObject.h"
#include "tests/welfare/WelfareFixture.h"

namespace welfare {
namespace {

class WiringTest : public WelfareTest {
protected:
    // Reads the object's own flag, not the state of its parents.
    bool Shown(std::string_view path) const {
        engine::SceneObject* o = h->Find(path);
        return o && o->ActiveSelf();
    }
};

TEST_F(WiringTest, TheStartUpQueryShowsTheNewUserGiftUntilTheTaskIsDone) {
    Script::Set("ab", {{"welfare_center", "1"}});
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/MainUI/NewUserGiftButton"); }))
        << "the start-up's welfare answer shows the gift to a new player";
    EXPECT_TRUE(Shown("Canvas/MainUI/WelfareIcon"));

    WelfareCenterApi::DoWelfareCenterTask(game::WelfareCenterTask::NEWBIE);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("Canvas/MainUI/NewUserGiftButton")) << "the task's refresh hides it";
}

TEST_F(WiringTest, WithTheSwitchOffTheGiftStaysHidden) {
    Script::Set("ab", {{"welfare_center", "0"}});
    Boot();
    // The task is still open, so it is the switch that keeps the gift hidden.
    EXPECT_TRUE(ctl().HasNewUserTask());
    EXPECT_FALSE(Shown("Canvas/MainUI/NewUserGiftButton"));
    EXPECT_FALSE(Shown("Canvas/MainUI/WelfareIcon"));
}

}  // namespace
}  // namespace welfare
