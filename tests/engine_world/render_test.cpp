/*
 * Builds one scene with world sprites and an overlay canvas, then checks it twice: as a list of
 * draw commands, and as pixels of an offscreen screenshot. Both tests create the harness before
 * the scene and run frames before drawing. The expected places are worked out by hand from world
 * units, with the camera looking at the centre of a 1080x1920 screen, pixel (540, 960). Changing a
 * position, size or colour in the scene therefore means reworking the numbers in the tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/File.h"
#include "engine/media/ImageDecoder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/World.h"
#include "tests/support/Harness.h"

using engine::Color;
using engine::DrawCommand;

namespace {

// A camera over two sprites (a placeholder and a picture), and an overlay canvas with a panel and a
// text line.
struct TestScene {
    // Plain pointers kept so that tests can reach the components; this struct does not free them.
    engine::Camera* camera;
    engine::SpriteRenderer* placeholder;
    engine::SpriteRenderer* picture;
    engine::Image* panel;
    engine::Text* label;

    TestScene() {
        camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->backgroundColor = {0.2f, 0.4f, 0.8f, 1};

        auto* a = engine::SceneObject::Create("Floor");
        a->GetTransform()->SetPosition({-1, 1, 0});
        placeholder = a->AddComponent<engine::SpriteRenderer>();
        placeholder->sprite = std::make_shared<engine::Sprite>();
        placeholder->sprite->name = "floor_1";
        // This sprite has a name and a rectangle but no texture, so it is drawn as a placeholder.
        // Its 200x150 pixels come out as 2x1.5 world units.
        placeholder->sprite->rect = {0, 0, 200, 150};
        // Higher than the picture's order of 1, although this object is created first, so the
        // expected order can't come from creation order.
        placeholder->sortingOrder = 2;

        auto* b = engine::SceneObject::Create("Picture");
        b->GetTransform()->SetPosition({1.5f, -2, 0});
        b->GetTransform()->SetLocalScale(100);
        picture = b->AddComponent<engine::SpriteRenderer>();
        std::vector<uint8_t> red(4 * 4 * 4, 0);
        // Sets red and alpha in each four-byte pixel; green and blue stay 0, giving opaque red.
        for (size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 255;
        picture->sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(4, 4, red), "red");
        picture->sortingOrder = 1;

        auto* canvasObject = engine::SceneObject::CreateUI("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        auto* panelObject = engine::SceneObject::CreateUI("Panel", canvasObject);
        panelObject->GetRectTransform()->sizeDelta = {400, 200};
        // Canvas y points up, so -600 puts the panel's centre at screen y 960 + 600 = 1560.
        panelObject->GetRectTransform()->anchoredPosition = {0, -600};
        panel = panelObject->AddComponent<engine::Image>();
        panel->SetColor({0, 0.8f, 0, 1});
        auto* textObject = engine::SceneObject::CreateUI("Title", panelObject);
        textObject->GetRectTransform()->sizeDelta = {400, 200};
        label = textObject->AddComponent<engine::Text>();
        // White and yellow glyphs both have strong red and green, which the pixel count in the
        // screenshot test depends on.
        label->SetText("高楼 <color=#ffff00>Tower</color>");
        label->SetFontSize(60);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetColor(Color::White());
    }
};

TEST(DrawListTest, CameraSpritesInSortingOrderThenOverlayCanvas) {
    test::Harness h;
    TestScene scene;
    h.Frames(1);
    auto commands = engine::DrawList::Build(1080, 1920);
    std::vector<std::string> order;
    for (const auto& c : commands)
        if (c.kind != DrawCommand::Kind::Clear)
            order.push_back(c.source + (c.kind == DrawCommand::Kind::Label ? "#label" : ""));
    // Clears are left out and a placeholder's name label follows its own panel at once. The
    // picture comes before the floor because of its lower sorting order.
    EXPECT_EQ(order, (std::vector<std::string>{"Picture", "Floor", "Floor#label", "Panel", "Title"}));
    // The indexes from here on include the clears that the order list leaves out: the camera's
    // clear is 1, the picture 2 and the floor 3.
    ASSERT_EQ(commands[1].kind, DrawCommand::Kind::Clear);
    EXPECT_EQ(commands[1].color, scene.camera->backgroundColor);

    // The placeholder's panel: its name's colour, 2×1.5 units around its centre.
    const auto& floor = commands[3];
    EXPECT_EQ(floor.vertices[0].color, engine::DrawList::PlaceholderColor("floor_1"));
    float unit = 1920.0f / (2 * scene.camera->orthographicSize);
    // Vertex 0 is the bottom left corner: centre (-1, 1) less half the size, (1, 0.75), gives (-2,
    // 0.25). With 192 pixels per unit that would be x 156, y 912.
    EXPECT_NEAR(floor.vertices[0].position.x, 540 + (-1 - 1) * unit, 0.01);
    EXPECT_NEAR(floor.vertices[0].position.y, 960 - (1 - 0.75f) * unit, 0.01);

    // A flipped sprite swaps its texture corners, not its quad.
    scene.picture->flipX = true;
    // Built without running a frame, so the list must read flipX directly from the component.
    auto flipped = engine::DrawList::Build(1080, 1920);
    EXPECT_EQ(flipped[2].vertices[0].uv.x, 1.0f);
    EXPECT_EQ(flipped[2].vertices[0].position, commands[2].vertices[0].position);
}

TEST(WindowTest, OffscreenScreenshotShowsTheScene) {
    if (!engine::Window::Supported()) GTEST_SKIP() << "built without SDL";
    test::Harness h;
    TestScene scene;
    h.Frames(2);
    engine::WindowOptions options;
    options.offscreen = true;
    std::string error;
    ASSERT_TRUE(engine::Window::Open(options, &error)) << error;
    test::TempDir dir;
    auto file = dir.Path() / "shot.png";
    bool written = engine::Window::Screenshot(file, &error);
    // Closed before the result is asserted, because a fatal assertion leaves the test at once and
    // would keep the window open.
    engine::Window::Close();
    ASSERT_TRUE(written) << error;

    auto png = engine::File::ReadText(file);
    ASSERT_TRUE(png);
    auto shot = engine::ImageDecoder::DecodePng(*png);
    ASSERT_EQ(shot->Width(), 1080);
    ASSERT_EQ(shot->Height(), 1920);
    // Allows a difference of less than 6 out of 255 per colour channel and ignores alpha.
    auto near = [](std::array<uint8_t, 4> p, Color c) {
        return std::abs(p[0] - c.r * 255) < 6 && std::abs(p[1] - c.g * 255) < 6 &&
               std::abs(p[2] - c.b * 255) < 6;
    };
    // World y is subtracted to get screen y. The floor covers x -2 to 0 and y 0.25 to 1.75, so the
    // sample at (-1.9, 1.6) below lies just inside its upper left corner.
    float unit = 1920.0f / (2 * scene.camera->orthographicSize);
    EXPECT_TRUE(near(shot->Pixel(20, 20), scene.camera->backgroundColor));
    // Placeholder panel near its corner (the name is written in its middle).
    EXPECT_TRUE(near(shot->Pixel(static_cast<int>(540 - 1.9f * unit), static_cast<int>(960 - 1.6f * unit)),
                     engine::DrawList::PlaceholderColor("floor_1")));
    // The picture's centre, (1.5, -2) in world units; being below the camera's centre, its y is
    // added.
    EXPECT_TRUE(near(shot->Pixel(static_cast<int>(540 + 1.5f * unit), static_cast<int>(960 + 2 * unit)),
                     {1, 0, 0, 1}));
    // The panel, with the text drawn over its middle in bright glyph pixels, on both halves (the CJK
    // characters on the left, the Latin word on the right).
    EXPECT_TRUE(near(shot->Pixel(540 - 190, 960 + 600 + 90), {0, 0.8f, 0, 1}));
    int left = 0, right = 0;
    for (int y = 960 + 600 - 40; y < 960 + 600 + 40; ++y) {
        for (int x = 540 - 200; x < 540 + 200; ++x) {
            auto p = shot->Pixel(x, y);
            // The panel's green has no red, so needing both channels above 200 counts glyph pixels
            // alone. The halves are split at x 500, 40 pixels left of the panel's centre.
            if (p[0] > 200 && p[1] > 200) ++(x < 540 - 40 ? left : right);
        }
    }
    EXPECT_GT(left, 100);
    EXPECT_GT(right, 100);
}

}  // namespace
