// A button of the task bar or of an achievement task item outlives the component that bound it: a tap
// then reaches nothing.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/AchievementTaskItem.h"
#include "game/welfare/TaskBar.h"
#include "game/welfare/TaskCompleteAlertUI.h"
#include "sim/android/PlatformRecord.h"
#include "tests/support/Probes.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

using game::AchievementAlertUI;

TEST_F(TasksTest, ATapOnAButtonWhoseBinderIsGoneDoesNothing) {
    Boot();
    StartGame();
    for (int i = 0; i < 3; ++i) Tasks().RecordBuyWorker();  // a finished task: the tap would open its reward

    engine::SceneObject* bar = h->Find("Canvas/MainUI/BottomBar/TaskBar");
    ASSERT_TRUE(bar && bar->GetComponent<game::TaskBar>());
    engine::Button* barButton =
        h->Find("Canvas/MainUI/BottomBar/TaskBar/Content")->GetComponent<engine::Button>();
    engine::SceneObject::Destroy(bar->GetComponent<game::TaskBar>());

    AchievementAlertUI::Show("main_entry");
    ASSERT_TRUE(StepUntil([] { return UI().IsWindowShowing(AchievementAlertUI::DialogId); }));
    h->Step(0.5);
    auto* dialog = h->Find("Canvas/DialogRoot/AchievementAlertUI")->GetComponent<AchievementAlertUI>();
    ASSERT_FALSE(dialog->_items.empty());
    auto* item = dialog->_items[0]->GetComponent<game::AchievementTaskItem>();
    engine::Button* itemButton = item->rewardButton.Get();
    engine::SceneObject::Destroy(item);
    h->Step(0.1);
    sim::android::PlatformRecord::Clear();

    barButton->onClick.Invoke();
    itemButton->onClick.Invoke();
    h->Step(0.5);
    EXPECT_TRUE(test::Usage("Task_Enter_Click").empty());
    EXPECT_TRUE(test::Usage("Title_Task_Click").empty());
    EXPECT_FALSE(UI().IsWindowShowing(game::TaskCompleteAlertUI::DialogId));
}

}  // namespace
}  // namespace taskstest
