/*
 * Checks how a canvas maps UI units to screen pixels and back, against the 1080×1920 reference
 * size. The scaler test compares the root's size on several screens. The other two place a child
 * at a known offset and convert its centre between world, screen and local points, first on an
 * overlay and then through a camera. The screen size is set by a static call, so a test that
 * changes it puts 1080×1920 back at its end.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"
#include "tests/engine_ui/UiTestUtil.h"

using namespace engine;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, float tol = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

TEST(UiCanvas, ScalerGivesTheRootTheScaledScreenSize) {
    test::Harness h;
    struct Case {
        int w, h;
        float match;
        Vector2 root;
    };
    // The root is the screen size divided by the scale. For 1080×2340 at match 1 the scale is 2340
    // / 1920 = 1.21875, so the root is about 886 wide and 1920 high; at match 0 it is 1080 / 1080
    // = 1 and nothing shrinks.
    const Case cases[] = {
        {1080, 1920, 0, {1080, 1920}},
        {1080, 2340, 0, {1080, 2340}},             // match width: the width stays 1080
        {1080, 2340, 1, {1080 / 1.21875f, 1920}},  // match height: the height stays 1920
        {1440, 2560, 0.5f, {1080, 1920}},          // same shape, any match
        // 2^((log2(1536/1080) + log2(2048/1920)) / 2) = sqrt(1.4222 × 1.0667)
        {1536, 2048, 0.5f, {1536 / 1.2316806f, 2048 / 1.2316806f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h) + " match " + std::to_string(k.match));
        Engine::SetScreenSize(k.w, k.h);
        SceneObject* o = uitest::MakeCanvas("Canvas");
        o->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(k.match);
        ExpectNear(o->GetRectTransform()->Size(), k.root, 0.05f);
        // Overlay: the root covers the screen in pixels.
        Vector3 corners[4];
        // Corner 0 is the lower left and corner 2 the upper right, so the pair pins down the whole
        // rectangle.
        o->GetRectTransform()->GetWorldCorners(corners);
        ExpectNear(corners[0].XY(), {0, 0}, 0.05f);
        ExpectNear(corners[2].XY(), {static_cast<float>(k.w), static_cast<float>(k.h)}, 0.05f);
        SceneObject::DestroyImmediate(o);
    }
    Engine::SetScreenSize(1080, 1920);
}

TEST(UiCanvas, OverlayPointConversions) {
    test::Harness h;
    Engine::SetScreenSize(2160, 3840);  // scale 2 against the 1080×1920 reference
    SceneObject* c = uitest::MakeCanvas("Canvas");
    SceneObject* child = uitest::MakeRect("Child", c, {100, 200}, {200, 100});
    Canvas* canvas = c->GetComponent<Canvas>();
    RectTransform* rt = child->GetRectTransform();
    // The screen centre is (1080, 1920), and the child's offset of (100, 200) units doubles to
    // (200, 400) pixels.
    Vector2 centre{1080 + 200, 1920 + 400};
    ExpectNear(canvas->WorldToScreenPoint(rt->Position()), centre);
    ExpectNear(*canvas->ScreenPointToLocalPoint(rt, centre), {0, 0});
    ExpectNear(*canvas->ScreenPointToLocalPoint(rt, {centre.x + 200, centre.y - 100}), {100, -50});
    // The child is 200 units wide, so its right edge lies 100 units or 200 pixels from the centre:
    // 199 is inside and 201 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {centre.x + 199, centre.y}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {centre.x + 201, centre.y}, nullptr));
    Engine::SetScreenSize(1080, 1920);
}

TEST(UiCanvas, CameraModePointConversionsAndTaps) {
    test::Harness h;
    SceneObject* camObject = SceneObject::Create("UICamera");
    camObject->GetTransform()->SetPosition({0, 5, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;  // 100 pixels a world unit

    SceneObject* c = uitest::MakeCanvas("Canvas");
    Canvas* canvas = c->GetComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    // No frame runs between the settings above and the checks below, so the root has to be placed
    // by hand before the child's position is read.
    canvas->UpdateRootTransform();
    EXPECT_FALSE(canvas->IsOverlay());

    SceneObject* child = uitest::MakeRect("Button", c, {100, 200}, {200, 100});
    RectTransform* rt = child->GetRectTransform();
    // The canvas fills the camera's view: 1920 UI units over 19.2 world units, centred on the camera.
    Vector3 world = rt->Position();
    // The offset (100, 200) is (1, 2) in world units, and the camera's y of 5 lifts it to (1, 7).
    // On screen that is (540 + 100, 960 + 200).
    EXPECT_NEAR(world.x, 1.0f, 1e-3f);
    EXPECT_NEAR(world.y, 7.0f, 1e-3f);
    ExpectNear(canvas->WorldToScreenPoint(world), {640, 1160});
    ExpectNear(*canvas->ScreenPointToLocalPoint(rt, {640, 1160}), {0, 0});
    ExpectNear(*canvas->ScreenPointToLocalPoint(rt, {690, 1160}), {50, 0});

    child->AddComponent<Image>();
    int clicks = 0;
    child->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    // The button covers y 1110 to 1210, so this tap passes well below it.
    h.TapAt(540, 960);  // the canvas centre: not on the button
    EXPECT_EQ(clicks, 1);
}

}  // namespace
