/*
 * Drives the new-player guide with taps, drags and stepped time, and checks which step is current,
 * what is stored and what the player sees. Two arms exist, each with its own step list, and the
 * arm is set before the boot. The current step is a position in that list; the stored index
 * normally trails it by one, so a restart resumes at the stored index plus one. The merge and tap
 * steps store their own position while they are still current, since the guide hides there until
 * something outside it happens.
 */
#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/features/WorkerTips.h"
#include "game/merge/MergeItemUI.h"
#include "game/tower/BuildGame.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorData.h"
#include "tests/guide/GuideFixture.h"

namespace guidetest {
namespace {

using S = GuideStep;

// Keeps order and duplicates, so a list that holds the same step twice still compares exactly.
std::vector<S> StepsOf(const std::vector<game::GuideStepModel>& list) {
    std::vector<S> out;
    for (const auto& m : list) out.push_back(m.guideStep);
    return out;
}

bool Inside(engine::Vector2 p, const engine::Rect& r) {
    return r.Contains(p);
}

// Gives no rectangle when the path finds nothing or the object has no RectTransform, so a caller
// has to check the result before reading it.
std::optional<engine::Rect> ScreenRect(std::string_view path) {
    engine::SceneObject* o = engine::FindByPath(path);
    auto* rt = o ? o->GetRectTransform() : nullptr;
    if (!rt) return std::nullopt;
    return engine::RectTransformUtility::ScreenRect(rt, nullptr);
}

engine::Vector2 FingerPoint() {
    return Guide().finger->Position().XY();
}

// Uses EXPECT because the ASSERT macros need a function that returns void. Without a floor under
// construction it records the failure and returns a default point, so the test runs on.
engine::Vector2 FloorCentre() {
    auto under = game::BuildGameLogic::Instance().GetBuildingUnderConstruction();
    EXPECT_TRUE(under);
    game::Floor* f = under ? game::BuildGame::Instance()->GetFloorByData(under.get()) : nullptr;
    auto p = f ? engine::ScreenCentre(f->Owner()) : std::nullopt;
    EXPECT_TRUE(p);
    return p.value_or(engine::Vector2{});
}

// A missing tips view or text line gives an empty string, so a search for "(1/5)" fails as an
// ordinary check instead of reading through null.
std::string TipsTop() {
    auto* tips = Guide().workerTips.Get();
    return tips && tips->textTop ? tips->textTop->GetText() : std::string();
}

int BoardWorkers() {
    return game::MergeGameLogic::Instance().CurrentWorkerCount();
}

// The bool parameter picks the arm: false for the standard list, true for the new one.
class StepListTest : public GuideTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StepListTest, EachArmRunsItsOwnListFromTheFirstStepAfterAFifthOfASecond) {
    bool newArm = GetParam();
    SetNewArm(newArm);
    Boot(3);
    GuideManager& g = Guide();
    ASSERT_TRUE(g.isInGuide);
    // Positions matter more than step values, because recruit stands twice in the standard list.
    // That list runs from 0 to 8, with mergeWorker at 2 and timesClick at 6; the new one runs from
    // 0 to 5, with timesClick at 4. The indexes in the later tests are these positions.
    std::vector<S> expected =
        newArm ? std::vector<S>{S::welcome,     S::mergeWorker, S::propertyTip,
                                S::clickWorker, S::timesClick,  S::comeplete}
               : std::vector<S>{S::recruit,    S::recruit,    S::mergeWorker, S::propertyTip, S::buildTip,
                                S::dragWorker, S::timesClick, S::redPacket,   S::comeplete};
    EXPECT_EQ(StepsOf(g.Steps()), expected);
    // Checks the arm's own member as well as Steps(), which pins both the content of the list and
    // the choice between the two.
    EXPECT_EQ(StepsOf(newArm ? g.guideSteps2 : g.guideSteps), expected);
    EXPECT_FALSE(Current()) << "nothing shows before 0.2 s";
    h.Step(0.2);
    ASSERT_EQ(Current(), expected.front());
    EXPECT_EQ(g._currentIndex, 0);
    EXPECT_FALSE(engine::Settings::HasKey("GuideCurrentIndexKey")) << "-1 is never stored";
    EXPECT_FALSE(Active("Canvas/MainUI/TopbarLeft")) << "the main screen's entries wait for the guide";
    EXPECT_FALSE(Active("Canvas/MainUI/TopbarRight"));
}

INSTANTIATE_TEST_SUITE_P(Arms, StepListTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NewGuide" : "Standard"; });

TEST_F(GuideTest, TheFirstStepPointsAtTheHireButtonAndOnlyItsTapCounts) {
    Boot();
    h.Step(0.6);
    GuideManager& g = Guide();
    ASSERT_EQ(Current(), S::recruit);
    EXPECT_TRUE(g.IsBuyWorkerStep());
    ASSERT_TRUE(g.finger->Owner()->ActiveInHierarchy());
    // Compares with the button's actual screen rectangle, so a moved button is fine as long as the
    // finger follows it.
    auto hire = ScreenRect("Canvas/MainUI/BottomBar/SpawnButton");
    ASSERT_TRUE(hire);
    EXPECT_TRUE(Inside(FingerPoint(), *hire)) << "finger at " << FingerPoint().x << "," << FingerPoint().y;
    EXPECT_TRUE(g.workerTips->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(g.workerTips->textBottom->Owner()->ActiveSelf()) << "the hire tips read below the text line";

    // A second NextStep in the same frame as the tap shows one step only.
    h.Tap("Canvas/MainUI/BottomBar/SpawnButton");
    g.NextStep();
    // The tap and the direct call both ask for a step, yet the position goes from 0 to 1 only. The
    // store holds 0, the step just finished.
    EXPECT_EQ(g._currentIndex, 1);
    EXPECT_EQ(StoredIndex(), 0);
    h.Step(0.1);
    EXPECT_EQ(BoardWorkers(), 1);
    EXPECT_FALSE(g.IsBuyWorkerStep()) << "busy until the step has placed its finger";
    h.Step(0.3);
    EXPECT_TRUE(g.IsBuyWorkerStep());
}

TEST_F(GuideTest, TheStandardRoadBuildsTheFirstFloorThroughTheTowerAndTheBoard) {
    Boot();
    h.Step(0.6);
    GuideManager& g = Guide();
    auto& ui = game::UIManager::GetInstance();

    // Both passes expect the same value, since recruit fills positions 0 and 1; the second hire
    // leads on to mergeWorker at 2.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Current(), S::recruit);
        h.Tap("Canvas/MainUI/BottomBar/SpawnButton");
        h.Step(0.5);
    }
    EXPECT_EQ(BoardWorkers(), 2);
    ASSERT_EQ(Current(), S::mergeWorker);
    EXPECT_TRUE(g.IsMergeWorkerStep());

    // Merging the two hires reaches level 2: the guide hides and waits for the level red packet.
    h.DragPoints(SlotCentre(0).x, SlotCentre(0).y, SlotCentre(1).x, SlotCentre(1).y);
    h.Step(0.5);
    EXPECT_EQ(game::MergeGameLogic::Instance().MaxLevelOnBoard(), 2);
    EXPECT_FALSE(g.guideObject->ActiveSelf());
    // The merge step's own position is stored although the step is still current; after a hire,
    // the stored index stays one behind.
    EXPECT_EQ(StoredIndex(), 2);
    // Closing the discover dialogs must not advance the guide, so half a second passes without
    // them before the step is checked.
    ui.CloseDialog("ALertUI/WorkerDiscoverAlertUI");
    ui.CloseDialog("ALertUI/WorkerDiscoverAlertUIAd");
    h.Step(0.5);
    EXPECT_EQ(Current(), S::mergeWorker) << "only the red packet moves this step on";
    int levelRed = 0;
    // Added after the merge, so the count covers just what the one red packet event sets off.
    game::EventManager::Instance().AddEventListener("Event:GuideStepLevelRed", [&] { ++levelRed; });
    game::EventManager::Instance().DispatchEvent("Event:GotRedPacketSuccess");
    EXPECT_EQ(levelRed, 1);
    EXPECT_TRUE(g.redImage->Owner()->ActiveInHierarchy()) << "the packet flies to the head";
    h.Step(1.6);
    ASSERT_EQ(Current(), S::propertyTip);
    EXPECT_TRUE(g.bgView->Owner()->ActiveInHierarchy());
    auto under = game::BuildGameLogic::Instance().GetBuildingUnderConstruction();
    ASSERT_TRUE(under) << "the guide starts the first floor on the empty lot";
    EXPECT_EQ(under->floorIndex, 1);

    // The hostess steps end with a tap on the dark background.
    h.Step(0.6);
    h.TapAt(60, 700);
    h.Step(0.5);
    ASSERT_EQ(Current(), S::buildTip);
    h.Step(0.6);
    h.TapAt(60, 700);
    h.Step(0.5);
    ASSERT_EQ(Current(), S::dragWorker);

    // The level-2 worker goes to the floor; the tap step then brings it to 5 s before completion.
    int from = game::MergeGame::Instance()->GetMergeItemInSlot(1) ? 1 : 0;
    // Taken once while the floor is still being built and reused for the drop and the five taps,
    // because FloorCentre needs a building under construction.
    engine::Vector2 floor = FloorCentre();
    h.DragPoints(SlotCentre(from).x, SlotCentre(from).y, floor.x, floor.y);
    h.Step(0.5);
    ASSERT_EQ(Current(), S::timesClick);
    EXPECT_EQ(game::BuildGameLogic::Instance().GetCurrentWorkerCount(), 1);
    // The tap step sets the time used to the total minus 5 and asks for 5 taps. With a total of
    // 60, the check below would expect 55.
    float total = game::BuildGameLogic::Instance().FloorConstructionTime();
    EXPECT_FLOAT_EQ(under->TimeUsed, total - 5);
    EXPECT_NE(TipsTop().find("(0/5)"), std::string::npos) << TipsTop();

    h.TapAt(floor.x, floor.y);
    h.Step(0.1);
    EXPECT_NE(TipsTop().find("(1/5)"), std::string::npos) << TipsTop();
    // One tap is already counted, so four more bring the counter from 1 to 5.
    for (int i = 0; i < 4; ++i) {
        h.TapAt(floor.x, floor.y);
        h.Step(0.1);
    }
    EXPECT_EQ(under->status, game::BuildingStatus::InBusiness);
    // Without a new-user red packet the red-packet step goes straight on to the last one.
    ASSERT_EQ(Current(), S::comeplete);
    // Two positions were passed at once, timesClick at 6 and redPacket at 7, which leaves
    // comeplete current at 8.
    EXPECT_EQ(StoredIndex(), 7);
    EXPECT_TRUE(g.guideObject->ActiveSelf());
    EXPECT_TRUE(g.bgView->Owner()->ActiveInHierarchy());

    int finished = 0;
    // Listening starts before the closing tap, as the event is sent while the last step ends.
    game::EventManager::Instance().AddEventListener("Event:GuideFinish", [&] { ++finished; });
    h.Step(0.6);
    h.TapAt(60, 700);
    h.Step(0.5);
    EXPECT_FALSE(g.isInGuide);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine::Settings::GetInt("IsGuideFinishKey", 0), 1);
    EXPECT_GE(UsageCount("Homepage_Show"), 1);
    EXPECT_TRUE(Active("Canvas/MainUI/TopbarLeft")) << "the entries come back when the guide ends";
    EXPECT_TRUE(Active("Canvas/MainUI/TopbarRight"));
    EXPECT_FALSE(g.bgView->Owner()->ActiveInHierarchy());
    EXPECT_GE(UsageCount("BGuide7_Speed_Show"), 1) << "the guide's own usage events pass its filter";

    // Hooks after the guide do nothing.
    g.MutiClick();
    g.NextStep();
    // The count is still the 5 from the tap step, so the extra MutiClick was not counted.
    EXPECT_EQ(g._mutiClickCount, 5);
    EXPECT_FALSE(g.isInGuide);
}

TEST_F(GuideTest, TheNewGuideArmGivesWorkersSendsOneByTapAndWaitsForTheFinishedFloor) {
    SetNewArm(true);
    Boot();
    h.Step(0.3);
    GuideManager& g = Guide();
    ASSERT_EQ(Current(), S::welcome);
    // The step shows first and its workers follow: none at 0.3 s, two by 0.9 s.
    EXPECT_EQ(BoardWorkers(), 0);
    h.Step(0.6);
    EXPECT_EQ(BoardWorkers(), 2) << "the welcome step gives two level-1 workers";
    h.TapAt(60, 700);
    h.Step(0.6);
    ASSERT_EQ(Current(), S::mergeWorker);
    h.DragPoints(SlotCentre(0).x, SlotCentre(0).y, SlotCentre(1).x, SlotCentre(1).y);
    h.Step(0.3);
    EXPECT_FALSE(g.guideObject->ActiveSelf());
    game::UIManager::GetInstance().CloseDialog("ALertUI/WorkerDiscoverAlertUI");
    game::UIManager::GetInstance().CloseDialog("ALertUI/WorkerDiscoverAlertUIAd");
    // The move is delayed after this call: still mergeWorker at 0.2 s, propertyTip by 0.4 s.
    g.LevelUpClick();  // as the closed worker dialog does in this arm
    h.Step(0.2);
    EXPECT_EQ(Current(), S::mergeWorker);
    h.Step(0.2);
    ASSERT_EQ(Current(), S::propertyTip);
    EXPECT_TRUE(g.guideObject->ActiveSelf());
    h.Step(0.6);
    h.TapAt(60, 700);

    int clickSend = 0;
    // Has to be in place before the next time step, in which clickWorker comes up. The check asks
    // for at least one event, so a repeated one does not fail the test.
    game::EventManager::Instance().AddEventListener("Event:ClickSendWorker", [&] { ++clickSend; });
    h.Step(0.4);
    ASSERT_EQ(Current(), S::clickWorker);
    EXPECT_TRUE(g.IsClickSendWorkerStep());
    EXPECT_GE(clickSend, 1);
    EXPECT_FALSE(g.finger->Owner()->ActiveSelf()) << "the floor shows its own finger";
    auto under = game::BuildGameLogic::Instance().GetBuildingUnderConstruction();
    ASSERT_TRUE(under);
    game::Floor* floor = game::BuildGame::Instance()->GetFloorByData(under.get());
    // In this arm a tap on the floor's first station sends the worker, where the standard arm
    // drags it from the board.
    auto station = engine::ScreenCentre(floor->Owner()->FindChild("Construction/Stations/Station01/Default"));
    ASSERT_TRUE(station);
    h.TapAt(station->x, station->y);
    h.Step(0.5);
    ASSERT_EQ(Current(), S::timesClick);
    EXPECT_EQ(game::BuildGameLogic::Instance().GetCurrentWorkerCount(), 1);
    // This arm leaves 3 s and asks for 3 taps, against 5 and 5 in the standard arm.
    EXPECT_FLOAT_EQ(under->TimeUsed, game::BuildGameLogic::Instance().FloorConstructionTime() - 3);

    engine::Vector2 centre = FloorCentre();
    h.TapAt(centre.x, centre.y);
    h.Step(0.1);
    EXPECT_NE(TipsTop().find("(1/3)"), std::string::npos) << TipsTop();
    h.TapAt(centre.x, centre.y);
    h.Step(0.1);
    h.TapAt(centre.x, centre.y);
    h.Step(0.1);
    EXPECT_EQ(under->status, game::BuildingStatus::InBusiness);
    EXPECT_EQ(Current(), S::timesClick) << "the third tap hides the guide without moving on";
    EXPECT_FALSE(g.guideObject->ActiveSelf());
    // Position 4 is timesClick itself, so the restart below must come back at 4 + 1 = 5.
    EXPECT_EQ(StoredIndex(), 4);

    // A restart now goes on after the tap step.
    Restart();
    h.Step(0.3);
    EXPECT_EQ(Current(), S::comeplete);
    EXPECT_EQ(Guide()._currentIndex, 5);
}

TEST_F(GuideTest, ARestartDuringAStepShowsThatStepAgain) {
    Boot();
    h.Step(0.6);
    h.Tap("Canvas/MainUI/BottomBar/SpawnButton");
    h.Step(0.5);
    h.Tap("Canvas/MainUI/BottomBar/SpawnButton");
    h.Step(0.5);
    ASSERT_EQ(Current(), S::mergeWorker);
    // A stored 1 means the second hire is done, so the restart must return to 1 + 1 = 2 and not
    // ask for another hire.
    ASSERT_EQ(StoredIndex(), 1);
    h.Step(6);  // the tower and the board save themselves

    Restart();
    EXPECT_TRUE(Guide().isInGuide);
    h.Step(0.3);
    EXPECT_EQ(Current(), S::mergeWorker);
    EXPECT_EQ(Guide()._currentIndex, 2);
    EXPECT_EQ(BoardWorkers(), 2) << "the hires are still on the board";
}

TEST_F(GuideTest, AFinishedPlayerGetsTheFinishEventAtStartAndNoGuide) {
    // The finished state and the listener both have to be in place before Boot, because the event
    // is sent during start-up.
    test::StoreGuideFinished();
    int finished = 0;
    game::EventManager::Instance().AddEventListener("Event:GuideFinish", [&] { ++finished; });
    Boot();
    h.Step(1);
    EXPECT_FALSE(Guide().isInGuide);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Current());
    EXPECT_FALSE(Guide().guideObject->ActiveSelf());
    EXPECT_TRUE(Active("Canvas/MainUI/TopbarLeft"));
    // Steps and their hooks are off.
    Guide().NextStep();
    Guide().GuideMergeLevelUp();
    EXPECT_FALSE(Current());
}

TEST_F(GuideTest, AStoredIndexAtTheEndEndsTheGuideOnTheFirstStep) {
    // 8 is the last position of the standard list, so the next one, 9, lies past its end. The
    // guide then has nothing to show: it ends and stores the finish flag.
    engine::Settings::SetInt("GuideCurrentIndexKey", 8);
    Boot();
    h.Step(0.3);
    EXPECT_FALSE(Guide().isInGuide);
    EXPECT_EQ(engine::Settings::GetInt("IsGuideFinishKey", 0), 1);
}

}  // namespace
}  // namespace guidetest
