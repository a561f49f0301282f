/*
 * Sends route events and merge questions from the simulated Android side and checks what the game
 * does with them. Windows that write down their showings and closes stand in for the real dialogs,
 * so a route's effect can be compared as a list of strings. Events are handled over the following
 * frames, so tests run Step before looking at results. The guide state and the merge values also
 * reach the Android side through a frame, which makes a Step necessary after changing them.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/io/Settings.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/welfare/TaskHelper.h"
#include "sim/android/AppRoutes.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/DialogStage.h"
#include "tests/support/GuideSwitch.h"

namespace platform_test {
namespace {

using game::BuildGameDefine;
using game::RouteHelper;
using sim::android::MergeProgress;
using sim::android::RouteEvents;
using Strings = std::vector<std::string>;

// A plain window at a dialog's id that notes its showings (with the text values of its parameter map)
// and its closes.
class NotingWindow : public game::UIWindow {
public:
    std::string name;
    std::function<void(std::string)> note;

    // Builds the line the tests compare, such as "achievement cash_withdraw" from the window's
    // name and one text parameter. The pointer form of any_cast gives null for values of other
    // types, so those are skipped instead of throwing. The push mark is added for the lottery
    // alone, and shows that the flag was already set when the window opened.
    void OnPreShow() override {
        std::string what = name;
        if (const game::ParamMap* map = game::AsParamMap(paramData))
            for (const auto& [key, value] : *map)
                if (const auto* text = std::any_cast<std::string>(&value)) what += " " + *text;
        if (name == "lottery" && RouteHelper::GetInstance().isProcessingPush) what += " (push)";
        note(what);
    }
    void OnClose(bool) override { note(name + " closed"); }
};

// The route events reach the game's own dialogs: the settings page, the achievement dialog, the sign-in
// list and the lottery page, which stand in the dialog manager's cache as noting windows.
class RouteHelperTest : public PlatformFixture {
protected:
    // The base SetUp must come first, since the stage and the windows need the engine it creates.
    // Each window is placed in uiCache under its dialog id, so ShowDialog finds it there, and
    // starts inactive so that nothing counts as open.
    void SetUp() override {
        PlatformFixture::SetUp();
        test::DialogStage stage = test::DialogStage::Build();
        auto& ui = game::UIManager::GetInstance();
        for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
                 {BuildGameDefine::DIALOG_MY_SETTING_NEW, "settings"},
                 {BuildGameDefine::ALERT_UI_ACHIEVEMENT, "achievement"},
                 {BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW, "sign in"},
                 {BuildGameDefine::DIALOG_LOTTERY_VIEW, "lottery"}}) {
            engine::SceneObject* o = engine::SceneObject::CreateUI(id, stage.dialogRoot);
            o->SetActive(false);
            auto* w = o->AddComponent<NotingWindow>();
            w->name = name;
            w->note = [this](std::string what) { Note(std::move(what)); };
            ui.uiCache[id] = w;
        }
        // RouteHelper is a shared instance, so a flag left by an earlier test is cleared before
        // Init subscribes to the route events.
        RouteHelper::GetInstance().isProcessingPush = false;
        RouteHelper::GetInstance().Init();
    }
    // The game models are destroyed while the engine still exists, because the base TearDown ends
    // the harness.
    void TearDown() override {
        game::MergeGameLogic::DestroyInstance();
        game::BuildGameLogic::DestroyInstance();
        PlatformFixture::TearDown();
    }
    // One call from another thread turns allOnMainThread false for the rest of the test.
    void Note(std::string what) {
        actions.push_back(std::move(what));
        allOnMainThread = allOnMainThread && engine::MainThread::IsMainThread();
    }
    // The route's actions, with the settings page open before it and every window closed after it.
    Strings Route(const char* path, const char* param) {
        // The settings page is opened first so that a route that closes it leaves a visible trace.
        // Its own showing is noted too, hence the clear after the Step.
        auto& ui = game::UIManager::GetInstance();
        ui.ShowDialog(BuildGameDefine::DIALOG_MY_SETTING_NEW);
        Step();
        actions.clear();
        RouteEvents::Send(path ? std::optional<std::string>(path) : std::nullopt,
                          param ? std::optional<std::string>(param) : std::nullopt);
        Step(0.2);
        // Copied before the clean-up, whose closes would otherwise be added to the route's
        // actions.
        Strings out = actions;
        for (const std::string& id :
             {BuildGameDefine::DIALOG_MY_SETTING_NEW, BuildGameDefine::ALERT_UI_ACHIEVEMENT,
              BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW, BuildGameDefine::DIALOG_LOTTERY_VIEW})
            ui.CloseDialog(id);
        // Lets the closes finish so they cannot appear in the next route's list.
        Step();
        return out;
    }

    Strings actions;
    bool allOnMainThread = true;
    test::GuideSwitch inGuide;
};

// A plain "lottery" route closes the settings page and shows no lottery window, while
// "push_quessel" with "lottery" opens the lottery with the push flag set and leaves settings open.
// Unknown and null paths do nothing, even when a parameter is given.
TEST_F(RouteHelperTest, PathsBecomeMainThreadActions) {
    struct Case {
        const char* path;
        const char* param;
        Strings expected;
    } cases[] = {
        {"main", "", {"settings closed"}},
        {"daily_task", "", {"settings closed", "achievement cash_withdraw"}},
        {"lottery", "", {"settings closed"}},
        {"sign_in", "x", {"settings closed", "sign in cash_withdraw"}},
        {"cash_profit", "", {}},
        {"push_quessel", "main", {}},
        {"push_quessel", "lottery", {"lottery notify (push)"}},
        {"unknown", "", {}},
        {nullptr, "lottery", {}},
    };
    EXPECT_EQ(RouteEvents::SubscriberCount(), 1u);
    for (const Case& c : cases) {
        EXPECT_EQ(Route(c.path, c.param), c.expected) << (c.path ? c.path : "(null)") << " " << c.param;
        // Cleared after each case so that a push route cannot affect the ones after it.
        RouteHelper::GetInstance().isProcessingPush = false;
    }
    EXPECT_TRUE(allOnMainThread);
    EXPECT_TRUE(harness_->Logs().Contains("RouteEventCallback, path=main, param="));
    ASSERT_FALSE(PlatformRecord::UsageEvents().empty());
    // This must be the last usage event of the whole loop, so the unknown and null routes that
    // follow the push may not record another.
    EXPECT_EQ(PlatformRecord::UsageEvents().back().path, "Lucky_Enter_Click") << "the lottery's own entry";
}

TEST_F(RouteHelperTest, EventsDuringTheGuideDoNothingNotEvenTheLogLine) {
    inGuide = true;
    Step();  // the main thread publishes the guide state
    // Emptied here so that the check for the callback's log line sees nothing from before the
    // guide.
    harness_->Logs().Clear();
    EXPECT_TRUE(Route("push_quessel", "lottery").empty());
    EXPECT_FALSE(RouteHelper::GetInstance().isProcessingPush);
    EXPECT_FALSE(harness_->Logs().Contains("RouteEventCallback"));
    // The same subscription must work again once the guide has ended and a frame has published it.
    inGuide = false;
    Step();
    EXPECT_EQ(Route("main", ""), Strings{"settings closed"});
}

// The board's discovered level and the top floor in business come from the game's models.
TEST_F(RouteHelperTest, MergeQuestionsAreAnsweredFromValuesTheMainThreadKeeps) {
    for (int i = 0; i < 4; ++i) game::TaskHelper::ToggleTaskProgress(game::TaskHelper::KEY_MERGE_WORKER);
    game::MergeGameLogic::Instance().data.DiscoverLevel = 9;
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    tower.LoadGame();
    ASSERT_TRUE(MergeProgress::HasCallback());
    // The answer comes from values copied during a frame, so a Step is needed between changing the
    // models and asking. Idle then waits for the Android UI thread to receive the answer.
    Step();
    MergeProgress::Ask();
    Idle();
    auto answers = MergeProgress::Last();
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers->todayMergeCount, 4);
    EXPECT_EQ(answers->unlockedLevel, 9);
    // No floor is in business yet, which is reported as -1 and not as 0.
    EXPECT_EQ(answers->unlockedFloorLevel, -1);

    game::TaskHelper::ToggleTaskProgress(game::TaskHelper::KEY_MERGE_WORKER);
    game::MergeGameLogic::Instance().data.DiscoverLevel = 10;
    // Three floors are added and put in business, so the top floor becomes 3. The list of
    // available contents is read again on each pass because adding a floor can change it.
    for (int i = 0; i < 3; ++i) {
        auto floor = tower.NewFloor(tower.GetAvailableFloorContent().at(0)->id);
        ASSERT_TRUE(floor);
        floor->status = game::BuildingStatus::InBusiness;
    }
    Step();
    MergeProgress::Ask();
    Idle();
    EXPECT_EQ(MergeProgress::Last()->todayMergeCount, 5);
    EXPECT_EQ(MergeProgress::Last()->unlockedLevel, 10);
    EXPECT_EQ(MergeProgress::Last()->unlockedFloorLevel, 3);
}

// A missing setting counts as on, but a stored 0 or 2 counts as off.
TEST_F(RouteHelperTest, OutsideDialogSwitchIsOnUntilSwitchedOff) {
    EXPECT_TRUE(game::OutsideDialogController::IsOn());
    game::OutsideDialogController::SetIsOn(false);
    EXPECT_EQ(engine::Settings::GetInt("OUTSIDE_DIALOG_IS_ON", -1), 0);
    EXPECT_FALSE(game::OutsideDialogController::IsOn());
    engine::Settings::SetInt("OUTSIDE_DIALOG_IS_ON", 2);
    EXPECT_FALSE(game::OutsideDialogController::IsOn());
    game::OutsideDialogController::SetIsOn(true);
    EXPECT_TRUE(game::OutsideDialogController::IsOn());
}

}  // namespace
}  // namespace platform_test
