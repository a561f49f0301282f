/*
 * Checks where the tower camera may stand and how it gets there: the fit to the screen height, the
 * named heights, the limits, an animated move, and dragging with its glide. These tests build the
 * floors first, start the scene and then read the camera's height after each call. The last test
 * loads the real game scene instead and compares rectangles on the screen, to see that the watched
 * floor is not covered by the board or the bars.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/tower/DataSourceLoader.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace towertest {
namespace {

class CameraTest : public TowerSceneTest {
protected:
    float CamY() { return Scene().CameraHeight(); }
    game::BuildGameTouchHandler* Touch() {
        return h.Find("Canvas/BuildGameTouch")->GetComponent<game::BuildGameTouchHandler>();
    }
};

// The size is half the visible height, so a constant width of 7.3 means size = 7.3 * height /
// 2160: 1920 gives 6.4889 and 2340 gives 7.9083. The lowest height is -0.5 up to 2160; at 2340 it
// is 0.6083, the amount by which the size exceeds 7.3.
TEST_F(CameraTest, FitKeepsTheVisibleWidthAndSetsTheLowestHeight) {
    struct Case {
        int height;
        float size;
        float bottom;
    } cases[] = {
        {1920, 6.4889f, -0.5f}, {2159, 7.2966f, -0.5f}, {2160, 7.3f, -0.5f}, {2340, 7.9083f, 0.6083f}};
    BuildTower(1);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        engine::Engine::SetScreenSize(1080, c.height);
        Scene().FitCam();
        EXPECT_NEAR(Scene().renderCamera->OrthographicSize(), c.size, 1e-4);
        EXPECT_NEAR(Scene().BottomCamPosition(), c.bottom, 1e-4);
    }
    // The screen size belongs to the engine, not to the scene, so it is put back for whatever runs
    // next.
    engine::Engine::SetScreenSize(1080, 1920);
}

// The second height is that of a tower one floor taller, as long as another floor may follow: 4
// floors give 26, the top for 5. It stays at the present top when the unlock level is too low (5
// floors at level 4) or the tower has all 25 floors.
TEST_F(CameraTest, NamedHeightsOfTheTower) {
    struct Case {
        int floors;
        int unlockLevel;
        int top;
        int floorDone;
    } cases[] = {{1, 0, 5, 10},    {4, 0, 20, 26},     {5, 5, 26, 31},    {5, 4, 26, 26},
                 {10, 10, 52, 57}, {24, 20, 125, 130}, {25, 25, 130, 130}};
    BuildTower(25);
    Start();
    auto& floors = Model().data->Floors;
    // Keeps the full list, since each case cuts the model's own list down and a later case may
    // need more floors again.
    auto all = floors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floors);
        floors.assign(all.begin(), all.begin() + c.floors);
        Model().currentFloorUnlockLevel = c.unlockLevel;
        EXPECT_EQ(Scene().TopCamPosition(), c.top);
        EXPECT_EQ(Scene().FloorDoneTopCamPosition(), c.floorDone);
    }
    floors.clear();
    EXPECT_EQ(Scene().TopCamPosition(), 0);
    EXPECT_EQ(Scene().FloorDoneTopCamPosition(), 0);
    EXPECT_EQ(Scene().MoveTopCamPosition(), 0);
}

// The upper limit counts the waiting floor, and stays when it becomes the floor under construction.
TEST_F(CameraTest, UpperLimitWithTheWaitingFloor) {
    BuildTower(10);
    Start();
    ASSERT_EQ(Scene().waitBuilding.size(), 1u);
    EXPECT_EQ(Scene().MoveTopCamPosition(), 53);
    // Adds an eleventh floor to the model. The -1 in deltaWaitFloorCount evens this out, so the
    // limit does not jump when the waiting floor turns into a real one.
    Scene().DoNewFloor(Model().GetAvailableFloorContent()[0]->id);
    EXPECT_EQ(Scene().deltaWaitFloorCount, -1);
    EXPECT_EQ(Scene().MoveTopCamPosition(), 53);
}

TEST_F(CameraTest, SetCameraClampsLowerLimitFirstAndIsIgnoredWhileMoving) {
    BuildTower(3);
    Start();
    h.Step(1.0);  // the touch handler's first frame placed the camera; no move is running
    ASSERT_FALSE(Scene().cameraMoving);
    Scene().SetCamera(-40);
    EXPECT_FLOAT_EQ(CamY(), Scene().BottomCamPosition());
    Scene().SetCamera(40);
    EXPECT_FLOAT_EQ(CamY(), static_cast<float>(Scene().MoveTopCamPosition()));
    Scene().SetCamera(3.5f);
    EXPECT_FLOAT_EQ(CamY(), 3.5f);

    Scene().MovingCamAnimated(12.0f);  // not clamped
    // Has no effect during the move: the camera is above 3.5 after 0.2 seconds and ends exactly at
    // 12.
    Scene().SetCamera(1.0f);
    h.Step(0.2);
    EXPECT_GT(CamY(), 3.5f);
    h.Step(0.7);
    EXPECT_FALSE(Scene().cameraMoving);
    EXPECT_FLOAT_EQ(CamY(), 12.0f);

    // The lower limit wins even over an upper limit below it.
    Model().data->Floors.clear();
    Scene().SetCamera(-40);
    EXPECT_FLOAT_EQ(CamY(), Scene().BottomCamPosition());
}

TEST_F(CameraTest, DragMovesTheCameraAgainstTheFingerAndTheGlideDecays) {
    BuildTower(10);
    Start();
    h.Step(1.0);
    Scene().SetCamera(20);
    h.DragPoints(540, 800, 540, 1200, 10);  // the finger moves up (screen y grows downwards here)
    float afterDrag = CamY();
    EXPECT_TRUE(game::BuildGameTouchHandler::draged);
    EXPECT_NE(afterDrag, 20.0f);

    game::BuildGameTouchHandler* touch = Touch();
    struct Case {
        float speed;
        bool moves;
    } cases[] = {{0.5f / 0.943f - 0.001f, false}, {0.6f, true}};
    for (const Case& c : cases) {
        // Starts each case from the same height, well inside the limits, so that any change comes
        // from the glide.
        Scene().SetCamera(20);
        touch->_inertia = true;
        touch->_lastSpeed = c.speed;
        touch->Glide(1.0f / 60.0f);
        EXPECT_EQ(CamY() != 20.0f, c.moves) << c.speed;
        EXPECT_EQ(touch->_inertia, c.moves) << c.speed;
    }
    // A running glide falls to 3 % of its speed in a second and then stops.
    touch->_inertia = true;
    touch->_lastSpeed = 100;
    touch->Glide(0.5f);
    // Half a second leaves the square root of 3 %, about 0.1732, so 100 becomes 17.32. From there
    // the speed needs about one more second to fall below 0.5, which the next step covers.
    EXPECT_NEAR(touch->_lastSpeed, 100 * 0.1732f, 0.01f);
    h.Step(2.0);
    EXPECT_FALSE(touch->_inertia);
}

// The game's own scene after the guide: the floor the camera looks at (the waiting floor, the floor
// being built, or the top of a full tower) stands above the merge board, and what the player acts on
// (stations, speed-up hint, red packets, timer, new-floor button) lies clear of the top bar and of the
// side columns of entries.
TEST(GameScreenTest, TheWatchedFloorStandsClearOfTheBoardAndTheBars) {
    struct Case {
        const char* name;
        int inBusiness;
        bool building;
        bool whole;  // also the floor's frame clears the top bar
        std::vector<std::string> parts;
    } cases[] = {
        {"after the guide", 1, false, true, {"Wait/NewFloorBtn", "Wait/RedPacket"}},
        {"while a floor is built",
         3,
         true,
         false,
         {"Construction/Stations", "Construction/SpeedHint", "Construction/Line/RedLeft",
          "Construction/Line/RedRight", "Construction/TitleTimer"}},
        {"with 25 floors", 25, false, true, {"Floor/LevelStar"}},
    };
    // Turns two opposite corners of a world rectangle into a screen rectangle. Screen y grows
    // upwards here, unlike in the drag points above, so y is the lower edge and Max().y the upper
    // one.
    auto onScreen = [](engine::Rect world) {
        engine::Camera* cam = engine::Camera::Main();
        engine::Vector3 lo = cam->WorldToScreenPoint({world.x, world.y, 0});
        engine::Vector3 hi = cam->WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
        return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Each case gets its own harness, which ends with this block, so no floors or scene
            // carry over to the next case.
            test::Harness h;
            // Stored before the model and the scene are loaded, so that both start in the state
            // after the guide.
            test::StoreGuideFinished();
            BuildGameLogic& model = BuildGameLogic::Instance();
            model.LoadGame();
            for (int i = 0; i < c.inBusiness + (c.building ? 1 : 0); ++i) {
                auto f = model.NewFloor(model.GetAvailableFloorContent()[0]->id);
                ASSERT_TRUE(f);
                if (i < c.inBusiness) f->status = BuildingStatus::InBusiness;
            }
            model.CalculateFloorConstructionTime();
            game::DataSourceLoader::Instance().PreLoadSourceAtlas();
            engine::SceneManager::LoadSceneNow("Game");
            h.Step(2.0);

            BuildGame& scene = *BuildGame::Instance();
            // A floor being built is the top floor. Otherwise the waiting floor is watched, and a
            // full tower has none, which leads back to the top floor.
            Floor* watched =
                c.building || scene.waitBuilding.empty() ? scene.TopFloor() : scene.waitBuilding.back().Get();
            ASSERT_TRUE(watched);
            const int index = watched->data->floorIndex;
            // One finished floor gives 2 (waiting), three give 4 (being built), and 25 stay at 25.
            EXPECT_EQ(index, c.inBusiness == 25 ? 25 : c.inBusiness + 1);
            auto uiRect = [&h](std::string_view path) {
                engine::SceneObject* o = h.Find(path);
                EXPECT_TRUE(o) << path;
                // Brings the layout up to date first, as the rectangles would otherwise be those
                // of an earlier state.
                engine::Canvas::ForceUpdateCanvases();
                return o ? engine::RectTransformUtility::ScreenRect(o->GetRectTransform(), nullptr)
                         : engine::Rect{};
            };
            const engine::Rect floor =
                onScreen(watched->Owner()->GetComponent<engine::BoxCollider2D>()->WorldBounds());
            const engine::Rect board = uiRect("Canvas/MergeGame/Board");
            const float top = uiRect("Canvas/MainUI/TopBar").y;
            // The inner edges of the side columns: the right edge of the left one and the left
            // edge of the right one.
            const float left = uiRect("Canvas/MainUI/TopbarLeft/Investment").Max().x;
            const float right = uiRect("Canvas/MainUI/TopbarRight/Countdown").x;
            // Allows one pixel of overlap for the floor's frame. The parts checked below get no
            // such allowance.
            EXPECT_GE(floor.y, board.Max().y - 1) << "floor " << index;
            if (c.whole) {
                EXPECT_LE(floor.Max().y, top + 1) << "floor " << index;
            }
            for (const std::string& path : c.parts) {
                engine::SceneObject* part = watched->Owner()->FindChild(path);
                ASSERT_TRUE(part) << path;
                for (auto* sprite : part->GetComponentsInChildren<engine::SpriteRenderer>()) {
                    // Sprites that are hidden or have no image cover nothing the player can see,
                    // so their bounds do not count.
                    if (!sprite->Owner()->ActiveInHierarchy() || !sprite->sprite) continue;
                    SCOPED_TRACE(sprite->Owner()->Name());
                    const engine::Rect r = onScreen(sprite->Bounds());
                    EXPECT_GE(r.y, board.Max().y);
                    EXPECT_LE(r.Max().y, top);
                    EXPECT_GE(r.x, left);
                    EXPECT_LE(r.Max().x, right);
                }
            }
        }
    }
}

}  // namespace
}  // namespace towertest
