#include <gtest/gtest.h>

#include <atomic>

#include "engine/io/Settings.h"
#include "game/platform/RouteHelper.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/AppRoutes.h"
#include "tests/platform/PlatformFixture.h"

namespace platform_test {
namespace {

using game::PlatformNeighbours;
using game::RouteHelper;
using sim::android::MergeProgress;
using sim::android::RouteEvents;
using Strings = std::vector<std::string>;

class RouteHelperTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        PlatformNeighbours::CloseSettingPage = [this] { Note("close settings"); };
        PlatformNeighbours::ShowSignInList = [this](const std::string& source) { Note("sign in " + source); };
        PlatformNeighbours::StartLotteryActivity = [this](const std::string& source) {
            Note("lottery " + source + (RouteHelper::GetInstance().isProcessingPush ? " (push)" : ""));
        };
        PlatformNeighbours::IsInGuide = [this] { return inGuide; };
        RouteHelper::GetInstance().isProcessingPush = false;
        RouteHelper::GetInstance().Init();
    }
    void TearDown() override {
        PlatformNeighbours::CloseSettingPage = nullptr;
        PlatformNeighbours::ShowSignInList = nullptr;
        PlatformNeighbours::StartLotteryActivity = nullptr;
        PlatformNeighbours::DiscoverLevel = nullptr;
        PlatformNeighbours::TopFloorInBusinessIndex = nullptr;
        PlatformFixture::TearDown();
    }
    void Note(std::string what) {
        actions.push_back(std::move(what));
        allOnMainThread = allOnMainThread && engine::MainThread::IsMainThread();
    }
    Strings Route(const char* path, const char* param) {
        actions.clear();
        RouteEvents::Send(path ? std::optional<std::string>(path) : std::nullopt,
                          param ? std::optional<std::string>(param) : std::nullopt);
        Step(0.2);
        return actions;
    }

    Strings actions;
    bool allOnMainThread = true;
    bool inGuide = false;
};

TEST_F(RouteHelperTest, PathsBecomeMainThreadActions) {
    struct Case {
        const char* path;
        const char* param;
        Strings expected;
    } cases[] = {
        {"main", "", {"close settings"}},
        {"daily_task", "", {"close settings"}},  // and the achievement dialog
        {"lottery", "", {"close settings"}},
        {"sign_in", "x", {"close settings", "sign in cash_withdraw"}},
        {"cash_profit", "", {}},
        {"push_quessel", "main", {}},
        {"push_quessel", "lottery", {"lottery notify (push)"}},
        {"unknown", "", {}},
        {nullptr, "lottery", {}},
    };
    EXPECT_EQ(RouteEvents::SubscriberCount(), 1u);
    for (const Case& c : cases) {
        EXPECT_EQ(Route(c.path, c.param), c.expected) << (c.path ? c.path : "(null)") << " " << c.param;
    }
    EXPECT_TRUE(allOnMainThread);
    EXPECT_TRUE(harness_->Logs().Contains("RouteEventCallback, path=main, param="));
}

TEST_F(RouteHelperTest, EventsDuringTheGuideDoNothingNotEvenTheLogLine) {
    inGuide = true;
    Step();  // the main thread publishes the guide state
    harness_->Logs().Clear();
    EXPECT_TRUE(Route("push_quessel", "lottery").empty());
    EXPECT_FALSE(RouteHelper::GetInstance().isProcessingPush);
    EXPECT_FALSE(harness_->Logs().Contains("RouteEventCallback"));
    inGuide = false;
    Step();
    EXPECT_EQ(Route("main", ""), Strings{"close settings"});
}

TEST_F(RouteHelperTest, MergeQuestionsAreAnsweredFromValuesTheMainThreadKeeps) {
    std::atomic<int> offMainReads{0};
    auto count = [&offMainReads] {
        if (!engine::MainThread::IsMainThread()) ++offMainReads;
    };
    int level = 9, floor = -1;
    for (int i = 0; i < 4; ++i) game::TaskHelper::ToggleTaskProgress("merge_worker");
    PlatformNeighbours::DiscoverLevel = [&] {
        count();
        return level;
    };
    PlatformNeighbours::TopFloorInBusinessIndex = [&] {
        count();
        return floor;
    };
    ASSERT_TRUE(MergeProgress::HasCallback());
    Step();
    MergeProgress::Ask();
    Idle();
    auto answers = MergeProgress::Last();
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers->todayMergeCount, 4);
    EXPECT_EQ(answers->unlockedLevel, 9);
    EXPECT_EQ(answers->unlockedFloorLevel, -1);

    game::TaskHelper::ToggleTaskProgress("merge_worker");
    level = 10, floor = 3;
    Step();
    MergeProgress::Ask();
    Idle();
    EXPECT_EQ(MergeProgress::Last()->todayMergeCount, 5);
    EXPECT_EQ(MergeProgress::Last()->unlockedLevel, 10);
    EXPECT_EQ(MergeProgress::Last()->unlockedFloorLevel, 3);
    EXPECT_EQ(offMainReads, 0);
}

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
