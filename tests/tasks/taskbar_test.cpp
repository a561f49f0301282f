// The main screen's task bar and the task reward dialog, on the running game scene.

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/InfoView.h"
#include "game/welfare/TaskCompleteAlertUI.h"
#include "sim/android/PlatformRecord.h"
#include "sim/server/CashProfitRoutes.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

using game::TaskCompleteAlertUI;
using sim::android::PlatformRecord;

// Visibility is judged on the Content object, and the bar's Text, Icon and RedDot are found by
// appending their names to this path.
constexpr const char* kBar = "Canvas/MainUI/BottomBar/TaskBar/Content";
constexpr const char* kDialog = "Canvas/DialogRoot/TaskCompleteAlertUI";

class TaskBarTest : public TasksTest {
protected:
    // A missing object counts as hidden, and so does an active one under an inactive parent.
    bool BarShown() const {
        engine::SceneObject* bar = h->Find(kBar);
        return bar && bar->ActiveInHierarchy();
    }
    bool Shown(const std::string& path) const {
        engine::SceneObject* o = h->Find(path);
        return o && o->ActiveInHierarchy();
    }
    // There is no null check here, so the main scene must be running before this is called.
    std::string BarText() const {
        return h->Find(std::string(kBar) + "/Text")->GetComponent<engine::Text>()->GetText();
    }
    // Returns a copy, so an amount read before a reward keeps its old value for the comparison
    // afterwards.
    static game::BigInteger Coins() { return game::BuildGameLogic::Instance().currency.coins; }
    // Counts the usage events whose path matches exactly; each comparison adds 0 or 1.
    static int Usage(const std::string& path) {
        int n = 0;
        for (const auto& e : PlatformRecord::UsageEvents()) n += e.path == path;
        return n;
    }
    // Finishes the first task (three workers bought) and opens its reward dialog from the bar.
    void FinishAndOpen() {
        // Goes straight to the counter instead of tapping the spawn button three times, then gives
        // the bar time to notice the change before the red dot is checked.
        for (int i = 0; i < 3; ++i) Tasks().RecordBuyWorker();
        h->Step(0.6);
        ASSERT_TRUE(Shown(std::string(kBar) + "/RedDot"));
        h->Tap(kBar);
        ASSERT_TRUE(StepUntil([] { return UI().IsWindowShowing(TaskCompleteAlertUI::DialogId); }));
        h->Step(0.5);
    }
};

TEST_F(TaskBarTest, TheBarIsHiddenDuringTheGuideEvenForAFinishedTask) {
    Boot(/*guideFinished=*/false);
    StartGame();
    // Without a running guide a hidden bar would prove nothing about the guide, so this is checked
    // first.
    ASSERT_TRUE(game::GuideManager::Instance() && game::GuideManager::Instance()->isInGuide);
    for (int i = 0; i < 3; ++i) Tasks().RecordBuyWorker();
    h->Step(1.0);
    EXPECT_FALSE(BarShown());
}

TEST_F(TaskBarTest, AFinishedTaskWobblesAndItsRewardMovesTheChainOn) {
    Boot();
    // With the switch at "0" the dialog offers GetButton for the single reward; at "1" CloseButton
    // takes its place. The value is set after Boot and before StartGame, so it is there when the
    // game starts.
    sim::android::Script::Set("ab", {{"task_get_ad", "0"}});
    StartGame();
    ASSERT_TRUE(BarShown());
    EXPECT_EQ(BarText(), "招募工人<color=#ff9341>（0/3）</color>");
    EXPECT_FALSE(Shown(std::string(kBar) + "/RedDot"));

    // Unfinished: the tap points at the buy button with the hint finger.
    h->Tap(kBar);
    h->Step(0.3);
    EXPECT_FALSE(UI().IsWindowShowing(TaskCompleteAlertUI::DialogId));
    ASSERT_TRUE(game::GuideManager::Instance()->tipFinger);
    EXPECT_TRUE(game::GuideManager::Instance()->tipFinger->Owner()->ActiveSelf());

    for (int i = 0; i < 3; ++i) Tasks().RecordBuyWorker();
    h->Step(0.6);
    EXPECT_EQ(BarText(), "招募工人<color=#ff9341>（3/3）</color>");
    EXPECT_TRUE(Shown(std::string(kBar) + "/RedDot"));
    engine::Transform* icon = h->Find(std::string(kBar) + "/Icon")->GetTransform();
    h->Step(0.1);
    // An upright icon has an angle of 0, so anything above one degree shows that the animation is
    // running.
    EXPECT_GT(icon->LocalEulerAngles().z, 1.0f) << "the icon wobbles";

    // The reward must be read before it is claimed, because claiming replaces currentTask with the
    // next task.
    const game::BigInteger reward = Tasks().currentTask->rewardCoin;
    const game::BigInteger before = Coins();
    h->Tap(kBar);
    ASSERT_TRUE(StepUntil([] { return UI().IsWindowShowing(TaskCompleteAlertUI::DialogId); }));
    h->Step(0.5);
    // Both taps on the bar are counted, the one on the unfinished task and this one, but only the
    // second opened the dialog, so it was shown once.
    EXPECT_EQ(Usage("Task_Enter_Click"), 2);
    EXPECT_EQ(Usage("Task_Pop_Show"), 1);
    auto* content = h->Find(std::string(kDialog) + "/Panel/Content")->GetComponent<engine::Text>();
    EXPECT_NE(content->GetText().find(game::CurrencyManager::GetSuffix(reward)), std::string::npos);
    EXPECT_TRUE(Shown(std::string(kDialog) + "/Panel/GetButton"));
    EXPECT_FALSE(Shown(std::string(kDialog) + "/Panel/CloseButton"));

    h->Tap(std::string(kDialog) + "/Panel/GetButton");
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(TaskCompleteAlertUI::DialogId));
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(Tasks().currentTaskId, 100002);
    EXPECT_EQ(Usage("Task_Pop_Button_Click"), 1);
    // The finished task reaches the cash tasks and the profit cat.
    EXPECT_TRUE(StepUntil([this] {
        // LastRequest gives null until something was sent to that path, so the pointer is tested
        // before the body is searched.
        auto cash = h->Server()->LastRequest(sim::server::kCashTaskPath);
        return cash && cash->body.find("do_guide_task") != std::string::npos;
    }));
    EXPECT_TRUE(StepUntil([this] {
        // Searches all requests, so a later request to the same path cannot hide the one looked
        // for.
        for (const auto& r : h->Server()->Requests())
            if (r.path == sim::server::kProfitDoTaskPath && r.body.find("cat_do_task") != std::string::npos)
                return true;
        return false;
    }));
    h->Step(0.6);
    // The bar now shows the second task with its own count. The three purchases do not carry over,
    // so it starts at 0/1 without a red dot.
    EXPECT_EQ(BarText(), "合成2级工人<color=#ff9341>（0/1）</color>");
    EXPECT_FALSE(Shown(std::string(kBar) + "/RedDot"));
}

TEST_F(TaskBarTest, TheVideoDoublesTheRewardExactly) {
    Boot();
    StartGame();
    FinishAndOpen();
    const game::BigInteger reward = Tasks().currentTask->rewardCoin;
    const game::BigInteger before = Coins();
    h->Tap(std::string(kDialog) + "/Panel/SureButton");
    // The dialog closes only once the video is through, so the test waits for that instead of
    // stepping a fixed time.
    ASSERT_TRUE(StepUntil([] { return !UI().IsWindowShowing(TaskCompleteAlertUI::DialogId); }, 5));
    h->Step(0.5);
    // Double means twice the reward in total, not the single reward plus a doubled one: a reward
    // of 100 adds 200.
    EXPECT_EQ(Coins(), before + reward * 2);
    EXPECT_EQ(Tasks().currentTaskId, 100002);
}

TEST_F(TaskBarTest, WithTheTaskAdSwitchTheCloseButtonTakesTheSingleRewardUnderANativeAd) {
    Boot();
    sim::android::Script::Set("ab", {{"task_get_ad", "1"}});
    // Reports an ad as already loaded, so that the dialog can show its ad area as soon as it
    // opens.
    sim::android::Script::Set("ads.cache.1000401", true);
    StartGame();
    FinishAndOpen();
    EXPECT_FALSE(Shown(std::string(kDialog) + "/Panel/GetButton"));
    EXPECT_TRUE(Shown(std::string(kDialog) + "/Panel/CloseButton"));
    EXPECT_TRUE(Shown(std::string(kDialog) + "/AdArea"));
    const game::BigInteger reward = Tasks().currentTask->rewardCoin;
    const game::BigInteger before = Coins();
    h->Tap(std::string(kDialog) + "/Panel/CloseButton");
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(TaskCompleteAlertUI::DialogId));
    // The native ad area must go away together with the dialog and not stay over the main screen.
    EXPECT_FALSE(Shown(std::string(kDialog) + "/AdArea"));
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(Tasks().currentTaskId, 100002);
}

TEST_F(TaskBarTest, AfterTheLastTaskTheBarStaysHidden) {
    Boot();
    StartGame();
    while (!Tasks().taskAllComplete) Tasks().SetNextTask();
    h->Step(0.6);
    EXPECT_FALSE(BarShown());
    // The finished state has to come back from the stored settings; otherwise the restarted game
    // would show the bar with a task again.
    Restart();
    StartGame();
    h->Step(0.6);
    EXPECT_FALSE(BarShown());
}

}  // namespace
}  // namespace taskstest

namespace taskstest {
namespace {

// The current task becomes the first valid row of that type and pointer.
void UseTask(const std::string& type, const std::string& action) {
    // Puts a task in place without playing the chain up to it. Nothing is claimed or counted on
    // the way, and the progress counters stay as they are.
    game::TaskManager& tasks = game::TaskManager::Instance();
    for (const auto& [id, model] : tasks.taskModelDic)
        if (model->taskSData->valid && model->taskSData->type == type &&
            model->taskSData->actionType == action) {
            // The id and the model are set together, since both describe the current task and must
            // agree.
            tasks.currentTaskId = id;
            tasks.currentTask = model;
            return;
        }
    // With no matching row the current task stays as it was and the test is marked as failed.
    ADD_FAILURE() << "no task " << type << " " << action;
}

TEST_F(TaskBarTest, AnUnfinishedTaskPointsAtItsButtonOrTellsItsTip) {
    Boot();
    StartGame();
    game::GuideManager* guide = game::GuideManager::Instance();
    ASSERT_TRUE(guide && guide->tipFinger);
    // Each pointer lands on its own button of the bottom bar, not on the others.
    const std::pair<const char*, std::string> cases[] = {{"ShopBuy", guide->shopRectPath},
                                                         {"AutoMerge", guide->autoMergeRectPath},
                                                         {"DoubleIncome", guide->doubleIncomRectPath}};
    // Distance in the screen plane, without z. A missing button is put extremely far away, so it
    // can never pass for the nearest one.
    auto distance = [this](const engine::Vector3& p, const std::string& path) {
        engine::SceneObject* button = h->Find(path);
        if (!button) return 1e9f;
        const engine::Vector3 at = button->GetTransform()->Position();
        return std::hypot(p.x - at.x, p.y - at.y);
    };
    for (const auto& [type, path] : cases) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(h->Find(path)) << path;
        UseTask(type, "FingerClick");
        h->Step(0.6);
        // A finished task would open the reward dialog instead of pointing, so the task must be
        // open before the tap.
        ASSERT_FALSE(Tasks().IsCurrentTaskComplete());
        h->Tap(kBar);
        h->Step(0.1);
        EXPECT_FALSE(UI().IsWindowShowing(TaskCompleteAlertUI::DialogId));
        EXPECT_TRUE(guide->tipFinger->Owner()->ActiveInHierarchy());
        const engine::Vector3 p = guide->tipFinger->Position();
        for (const auto& [other, otherPath] : cases)
            if (otherPath != path) {
                // Compares distances instead of asking for an exact position, so the finger may
                // stand a little off its button as long as that button is the nearest of the
                // three.
                EXPECT_LT(distance(p, path), distance(p, otherPath)) << other;
            }
    }
    // Send tasks exist with different pointers; this kind has no finger to show, and the tap puts
    // the row's own tip text in a toast.
    UseTask("Send", "Tip");
    h->Step(0.6);
    h->Tap(kBar);
    h->Step(0.1);
    ASSERT_TRUE(UI().infoView);
    EXPECT_EQ(UI().infoView->toastBoxContent, Tasks().currentTask->taskSData->actionTip);
}

}  // namespace
}  // namespace taskstest
