#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"
#include "game/merge/MergeItemType.h"
#include "game/tower/BuildingStatus.h"
#include "tests/guide/GuideFixture.h"
#include "tests/support/TowerSaves.h"

namespace guidetest {
namespace {

using game::TipedType;

// A player who finished the guide: one floor in business, nothing under construction.
class HintTest : public GuideTest {
protected:
    void BootFinished(int workersOnBoard) {
        test::StoreGuideFinished();
        game::BuildGameLogic::Instance().LoadGame();
        ASSERT_TRUE(test::AddFloorsInBusiness(1));
        auto& board = game::MergeGameLogic::Instance();
        auto row = board.GetStaticMergItemDataByLevel(1);
        ASSERT_TRUE(row);
        for (int i = 0; i < workersOnBoard; ++i)
            board.SetItem(i, board.NewItem(game::MergeItemType::TYPE_WOKRER, row->id));
        Boot();
        game::EventManager::Instance().AddEventListener("Event:NewBuildingFinger",
                                                        [this] { ++newBuildFingers; });
    }
    bool TipShown() const {
        auto* f = Guide().tipFinger.Get();
        return f && f->Owner()->ActiveInHierarchy();
    }
    // Seconds of frames until `done` holds (at most `limit`).
    template <class F>
    double Seconds(F done, double limit = 20) {
        int frames = 0;
        while (!done() && frames < static_cast<int>(limit / test::Harness::kFrame)) {
            h.Frames(1);
            ++frames;
        }
        EXPECT_TRUE(done());
        return frames * test::Harness::kFrame;
    }
    int newBuildFingers = 0;
};

TEST_F(HintTest, AHintEveryFifteenSecondsTryingTheNextKindASecondLaterWhenOneDoesNotApply) {
    BootFinished(0);
    GuideManager& g = Guide();
    EXPECT_EQ(g._tipedType, TipedType::SendWorker);
    // Nothing under construction: the send-worker kind fails at 10 s and the new-floor kind applies a
    // second later.
    double t = Seconds([&] { return g._tipedType != TipedType::SendWorker; });
    EXPECT_NEAR(t, 10, 0.3);
    EXPECT_EQ(newBuildFingers, 0);
    t = Seconds([&] { return newBuildFingers == 1; });
    EXPECT_NEAR(t, 1, 0.1);
    EXPECT_FALSE(TipShown());

    // 15 s later the merge kind fails (one worker, nothing to merge) and the buy hint shows.
    t = Seconds([&] { return TipShown(); });
    EXPECT_NEAR(t, 16, 0.5);
    EXPECT_EQ(g._tipedType, TipedType::SendWorker);
    auto hire = engine::ScreenCentre(engine::FindByPath("Canvas/MainUI/BottomBar/SpawnButton"));
    ASSERT_TRUE(hire);
    engine::Vector3 p = g.tipFinger->Position();
    EXPECT_NEAR(p.x, hire->x + 80, 1);
    EXPECT_NEAR(p.y, hire->y + 50, 1);
    h.Step(2);
    EXPECT_TRUE(TipShown());
    h.Tap("Canvas/MainUI/BottomBar/SpawnButton");
    h.Step(0.1);
    EXPECT_FALSE(TipShown()) << "a tap on the hire button stops the finger";
    EXPECT_TRUE(g._buyClicked);

    // Next round: the new-floor hint 16 s after the buy hint; the one after comes 18 s later, since
    // the buy kind no longer applies and the rotation moves on a second later instead.
    t = 2.1 + Seconds([&] { return newBuildFingers == 2; });
    EXPECT_NEAR(t, 16, 0.5);
    t = Seconds([&] { return newBuildFingers == 3; }, 30);
    EXPECT_NEAR(t, 18, 0.5);
    EXPECT_FALSE(TipShown());
}

TEST_F(HintTest, ATapHintPulsesFiveTimesAndANewHintReplacesARunningOne) {
    BootFinished(2);
    GuideManager& g = Guide();
    g.TaskShopBuyClick();
    h.Step(0.05);
    ASSERT_TRUE(TipShown());
    engine::SceneObject* shop = engine::FindByPath("Canvas/MainUI/BottomBar/WorkerMarket");
    ASSERT_TRUE(shop);
    EXPECT_NEAR(g.tipFinger->Position().x, shop->GetTransform()->Position().x + 20, 1)
        << "at the button's pivot";
    EXPECT_NEAR(g.tipFinger->Position().y, shop->GetTransform()->Position().y + 20, 1);
    h.Step(2);
    g.TaskMoveFinger(0, 1);  // replaces the tap hint with a drag between the two workers
    h.Step(0.05);
    ASSERT_TRUE(TipShown());
    EXPECT_NEAR(g.tipFinger->LocalScale().x, 1, 1e-4) << "the pulse was stopped";
    double t = Seconds([&] { return !TipShown(); });
    EXPECT_NEAR(t, 5, 0.1) << "five one-second drags, then the finger goes";
}

TEST_F(HintTest, TheMergeHintWaitsForTheSecondsPartOfTheTimeSinceTheLastMerge) {
    BootFinished(2);
    GuideManager& g = Guide();
    struct Case {
        int secondsAgo;
        bool shown;
    } cases[] = {{75, true}, {65, false}, {9, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        g.StopTipFinger();
        g._tipedType = TipedType::Merge;
        g._timer = 0;
        game::MergeGame::Instance()->lastMergeTime =
            engine::Clock::ToLocal(engine::Clock::UnixSeconds() - c.secondsAgo);
        g.ShowTip();
        EXPECT_EQ(g._tipedType, TipedType::Buy);
        EXPECT_EQ(g._timer, c.shown ? 0 : 14);
        h.Step(0.05);
        EXPECT_EQ(TipShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(g._targets, (std::vector<int>{0, 1}));
        }
    }
    // A merge switches the merge hint off for the run.
    g.WorkerMerged();
    EXPECT_FALSE(TipShown());
    g._tipedType = TipedType::Merge;
    g.ShowTip();
    EXPECT_EQ(g._timer, 14);
}

TEST_F(HintTest, HintsWaitWhileTheGuideRuns) {
    Boot();
    GuideManager& g = Guide();
    ASSERT_TRUE(g.isInGuide);
    h.Step(20);
    EXPECT_EQ(g._tipedType, TipedType::SendWorker);
    EXPECT_EQ(g._timer, 5);
    g.SpawnClicked();
    EXPECT_FALSE(g._buyClicked) << "the buy hook does nothing during the guide";
}

}  // namespace
}  // namespace guidetest
