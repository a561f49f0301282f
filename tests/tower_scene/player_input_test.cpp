// What a player's fingers and keys meet in the running game scene: keys that belong to a text field,
// taps that land where they were aimed, and the next building site within reach.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScreenPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GameEventAleartUI.h"
#include "game/features/GameEventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/tower/NewFloorButton.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"
#include "tests/support/TowerSaves.h"

namespace towertest {
namespace {

using game::BuildGameDefine;
using game::BuildGameLogic;

constexpr const char* kDialogs = "Canvas/DialogRoot/";
constexpr const char* kMarker = "Canvas/BuildGameTouch/NextSite/Button";

class PlayerInputTest : public test::PastGuideGameTest {
protected:
    static game::UIManager& UI() { return game::UIManager::GetInstance(); }

    // The game scene over a saved tower of `inBusiness` floors, with no dialog open.
    void Start(int inBusiness) {
        ASSERT_TRUE(test::SaveTowerInBusiness(inBusiness));
        LoadGameScene();
        h->Step(2.0);
        CloseAll();
    }
    void CloseAll() {
        for (int i = 0; i < 10 && UI().GetShowingWindowsCount() > 0; ++i) {
            for (const auto& [id, window] : UI().uiCache)
                if (window && window->windowShowing) UI().CloseDialog(id);
            h->Step(0.5);
        }
        ASSERT_EQ(UI().GetShowingWindowsCount(), 0);
    }
    static engine::Vector2 OnScreen(engine::SceneObject* o) {
        auto p = engine::ScreenCentre(o);
        EXPECT_TRUE(p) << o->Name();
        return p.value_or(engine::Vector2{});
    }
    static void Key(test::Harness& h, engine::KeyCode key) {
        engine::Input::PushKeyDown(key);
        h.Frames(1);
        engine::Input::PushKeyUp(key);
        h.Frames(1);
    }
    // The build button of the next floor's site.
    static game::NewFloorButton* SiteButton() {
        game::BuildGame* scene = game::BuildGame::Instance();
        if (!scene || scene->waitBuilding.empty() || !scene->waitBuilding.back()) return nullptr;
        return scene->waitBuilding.back()->Owner()->GetComponentInChildren<game::NewFloorButton>();
    }
    static engine::Vector2 SiteOnScreen() {
        game::NewFloorButton* site = SiteButton();
        EXPECT_NE(site, nullptr);
        if (!site) return {};
        engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(site->GetTransform()->Position());
        return {p.x, p.y};
    }
};

// While a text field is being edited its keys are its own: Backspace deletes a character there and is the
// back key only when no field has the focus; Escape is the back key either way.
TEST_F(PlayerInputTest, BackspaceDeletesInAFocusedFieldAndIsTheBackKeyOtherwise) {
    Start(1);
    const std::string form = std::string(kDialogs) + "FeedbackDialog";
    struct Case {
        bool focused;
        engine::KeyCode key;
        bool closes;
        const char* text;  // left in the field
    } cases[] = {{true, engine::KeyCode::Backspace, false, "卡住"},
                 {false, engine::KeyCode::Backspace, true, "卡住了"},
                 {true, engine::KeyCode::Escape, true, "卡住了"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "focused " << c.focused << ", key " << static_cast<int>(c.key));
        UI().ShowDialog(BuildGameDefine::DIALOG_FEEDBACK);
        h->Step(0.5);
        auto* field = h->Find(form + "/input_content")->GetComponent<engine::InputField>();
        field->SetText("");
        h->Tap(form + "/input_content");
        ASSERT_TRUE(field->IsFocused());
        engine::Input::PushText("卡住了");
        h->Frames(1);
        if (!c.focused) {
            h->Tap(form + "/Topbar");  // a press beside the field ends the edit
            ASSERT_FALSE(field->IsFocused());
        }
        Key(*h, c.key);
        h->Step(0.5);
        EXPECT_EQ(UI().IsWindowShowing(BuildGameDefine::DIALOG_FEEDBACK), !c.closes);
        EXPECT_EQ(field->GetText(), c.text);
        CloseAll();
    }
}

// A random event that opens by itself takes no tap in its first moment: the press meant for what was
// there before chooses nothing. Once it has opened, the same tap chooses.
TEST_F(PlayerInputTest, AWindowThatJustOpenedTakesNoTapUntilItHasOpened) {
    Start(2);
    game::GameEventManager* events = game::GameEventManager::Instance();
    ASSERT_NE(events, nullptr);
    events->doEventing = true;
    events->StartEvent();
    const std::string option = std::string(kDialogs) + "GameEventAlertUI/MainRoot/Option1";
    engine::SceneObject* optionRoot = h->Find(std::string(kDialogs) + "GameEventAlertUI/OptionRoot");
    ASSERT_NE(optionRoot, nullptr);
    ASSERT_TRUE(UI().IsWindowShowing(game::GameEventAleartUI::DialogId));

    const engine::Vector2 at = OnScreen(h->Find(option));
    h->TapAt(at.x, at.y);
    EXPECT_FALSE(optionRoot->ActiveSelf()) << "a tap in the first moment chose an option";
    h->Tap(option);
    EXPECT_TRUE(optionRoot->ActiveSelf());
}

// One tap clicks once: the tap that closes a dialog over the tower does not also tap the floor behind it.
TEST_F(PlayerInputTest, TheTapThatClosesADialogDoesNotTapTheFloorBehindIt) {
    Start(2);
    // An event with a choice whose result has no reward: its button closes the dialog at once.
    game::GameEventManager& events = *game::GameEventManager::Instance();
    const game::GameEventModel* model = nullptr;
    int choice = 0;
    for (const auto& m : events.eventList)
        for (size_t i = 0; i < m.options.size() && i < 2 && !model; ++i)
            if (auto option = game::GameEventManager::GetEventOptionData(m.options[i]);
                option && option->resultBtn == 0) {
                model = &m;
                choice = static_cast<int>(i) + 1;
            }
    ASSERT_NE(model, nullptr);
    events.doEventing = events.isShowing = true;
    UI().ShowDialog(game::GameEventAleartUI::DialogId, game::ParamMap{{"eventModel", *model}}, true);
    const std::string root = std::string(kDialogs) + "GameEventAlertUI/";
    h->Tap(root + "MainRoot/Option" + std::to_string(choice));
    engine::SceneObject* take = h->Find(root + "OptionRoot/Option0Btn");
    ASSERT_TRUE(take && take->ActiveInHierarchy());
    // The camera puts the first floor (in business) behind the button.
    const engine::Vector2 at = OnScreen(take);
    game::BuildGame& scene = *game::BuildGame::Instance();
    game::Floor* first = scene.building.front().Get();
    const engine::Rect floor = first->Owner()->GetComponent<engine::BoxCollider2D>()->WorldBounds();
    engine::Camera* camera = engine::Camera::Main();
    const float below = camera->ScreenToWorldPoint({at.x, at.y, 0}).y - camera->GetTransform()->Position().y;
    scene.SetCamera(floor.y + floor.height / 2 - below);
    const engine::Vector3 behind = camera->ScreenToWorldPoint({at.x, at.y, 0});
    ASSERT_TRUE(floor.Contains({behind.x, behind.y})) << "the floor lies behind the button";

    h->Tap(root + "OptionRoot/Option0Btn");
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(game::GameEventAleartUI::DialogId));
    EXPECT_FALSE(UI().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP));
    EXPECT_TRUE(test::Usage("Build_LevelUp_Enter").empty());
}

// Bubbles drift above the board, and one over the next site's build button lets the tap through to it.
TEST_F(PlayerInputTest, BubblesKeepOffTheBoardAndATapOnTheBuildButtonUnderOneIsTheButtons) {
    Start(1);
    game::BuildGameBubbleManager* bubbles = game::BuildGameBubbleManager::Instance();
    ASSERT_NE(bubbles, nullptr);
    engine::Canvas::ForceUpdateCanvases();
    const float boardTop = engine::RectTransformUtility::ScreenRect(
                               h->Find("Canvas/MergeGame/Board")->GetRectTransform(), nullptr)
                               .Max()
                               .y;
    for (const auto& corner : {bubbles->leftPosRect, bubbles->rightPosRect}) {
        ASSERT_TRUE(corner);
        EXPECT_GE(OnScreen(corner.Get()).y - 75 / 2.0f, boardTop) << corner->Name();
    }
    bubbles->AddRedPacketBubble();
    game::BuildGameBubble* bubble = bubbles->redPacketBubble.Get();
    ASSERT_NE(bubble, nullptr);
    h->Step(0.6);  // grown to its size
    bubble->m_tweener.Kill();
    const engine::Vector2 site = SiteOnScreen();
    engine::Canvas* canvas = engine::FindCanvas(bubble->Owner());
    ASSERT_NE(canvas, nullptr);
    bubble->GetTransform()->SetPosition(canvas->ScreenToWorldPoint(site));
    h->Frames(1);
    ASSERT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(
        bubble->Owner()->GetRectTransform(), site, nullptr));

    h->TapAt(site.x, site.y);
    h->Step(0.5);  // the button's own bounce comes first
    EXPECT_EQ(test::Usage("Build_Enter_Click").size(), 1u) << "the button took the tap";
    EXPECT_FALSE(bubble->Collected());
}

// After the fifth floor the camera stays on it (its red packet still closed); a marker then points up to
// the sixth floor's site, and a tap on it brings the site into view.
TEST_F(PlayerInputTest, WhenTheSiteIsOutOfViewAMarkerPointsToItAndBringsItIntoView) {
    Start(4);
    engine::SceneObject* marker = h->Find(kMarker);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->ActiveSelf()) << "the fifth floor's site is in view";
    BuildGameLogic& model = BuildGameLogic::Instance();
    ASSERT_TRUE(game::BuildGame::Instance()->DoNewFloor(model.GetAvailableFloorContent()[0]->id));
    auto row = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(1);
    ASSERT_TRUE(row);
    model.data->workers.assign(3, -1);
    model.data->workers[0] = row->id;
    h->Step(1.0);
    EXPECT_FALSE(marker->ActiveSelf()) << "no site while the fifth floor is built";

    auto under = model.GetBuildingUnderConstruction();
    ASSERT_TRUE(under);
    model.floorWorkerWakeUp = true;
    under->TimeUsed = model.FloorConstructionTime() - 0.2f;
    h->Step(2.0);
    ASSERT_EQ(model.GetInBusinessFloorCount(), 5);
    CloseAll();
    ASSERT_NE(SiteButton(), nullptr);
    ASSERT_TRUE(marker->ActiveSelf()) << "the sixth floor's site is out of view";
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect markerRect =
        engine::RectTransformUtility::ScreenRect(marker->GetRectTransform(), nullptr);
    EXPECT_GT(SiteOnScreen().y, markerRect.y);

    h->Tap(kMarker);
    h->Step(1.5);
    const engine::Rect board = engine::RectTransformUtility::ScreenRect(
        h->Find("Canvas/MergeGame/Board")->GetRectTransform(), nullptr);
    EXPECT_LT(SiteOnScreen().y, markerRect.y);
    EXPECT_GT(SiteOnScreen().y, board.Max().y);
    EXPECT_FALSE(marker->ActiveSelf());
}

}  // namespace
}  // namespace towertest
