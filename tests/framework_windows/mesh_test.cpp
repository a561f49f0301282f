/*
 * These tests check generated UI geometry vertex by vertex, for an image with rounded corners and
 * for an effect that widens triangles to make room for an outline. The corner tests set fields on
 * a 100 × 50 widget, mark it dirty and read the mesh back. The outline tests pass a hand-built
 * mesh straight to the effect, while the UIEffectTest cases go through a graphic on a canvas,
 * where a requested change reaches the material on the next frame. Several expectations rely on
 * the order in which vertices and triangles are added, so reordering the parts breaks them even if
 * the picture stays the same.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"
#include "game/framework/UICornerImage.h"
#include "game/framework/UIEffect.h"
#include "tests/framework_windows/WindowsFixture.h"

using engine::Vector2;
using engine::Vector3;
using game::UICornerImage;

namespace {

// The label names the vertex in a failure message, since calls from a loop all report the same
// line.
void ExpectXY(Vector3 got, float x, float y, const char* what) {
    EXPECT_NEAR(got.x, x, 1e-4) << what;
    EXPECT_NEAR(got.y, y, 1e-4) << what;
}
void ExpectUV(Vector2 got, float u, float v, const char* what) {
    EXPECT_NEAR(got.x, u, 1e-4) << what;
    EXPECT_NEAR(got.y, v, 1e-4) << what;
}

class CornerImageTest : public ::testing::Test {
protected:
    // A 100 × 50 widget centred on its pivot: xMin -50, xMax 50, yMin -25, yMax 25.
    UICornerImage* Make(float radius, int triangles) {
        engine::SceneObject* o = engine::SceneObject::CreateUI("Card");
        o->GetRectTransform()->sizeDelta = {100, 50};
        auto* image = o->AddComponent<UICornerImage>();
        image->Radius = radius;
        image->TriangleNum = triangles;
        return image;
    }
    const engine::UIMesh& Mesh(UICornerImage* image) {
        // The tests write the radius, triangle count and corner switches straight into fields, so
        // the mesh is marked dirty by hand before it is read.
        image->SetVerticesDirty();
        return image->GetMesh();
    }
    test::Harness h;
};

TEST_F(CornerImageTest, RoundedRectangleInThePartsOrder) {
    UICornerImage* image = Make(10, 6);
    const engine::UIMesh& m = Mesh(image);
    // Twelve band vertices plus four fans of 7 rim points make 40. Six band triangles plus four
    // fans of 6 make 30. The fan centres are band vertices and add none.
    ASSERT_EQ(m.vertices.size(), 40u);
    ASSERT_EQ(m.TriangleCount(), 30);

    // The twelve band vertices; without a sprite the UVs are only the rx = 0.1, ry = 0.2 offsets.
    struct V {
        float x, y, u, v;
    } band[12] = {{-50, 15, 0, -0.2f},    {-50, -15, 0, 0.2f}, {-40, 25, 0.1f, 0}, {-40, 15, 0.1f, -0.2f},
                  {-40, -15, 0.1f, 0.2f}, {-40, -25, 0.1f, 0}, {40, 25, -0.1f, 0}, {40, 15, -0.1f, -0.2f},
                  {40, -15, -0.1f, 0.2f}, {40, -25, -0.1f, 0}, {50, 15, 0, -0.2f}, {50, -15, 0, 0.2f}};
    // The band vertices run in columns from left to right, at x = -50, -40, 40 and 50, and from
    // top to bottom within each column.
    for (int i = 0; i < 12; ++i) {
        std::string what = "vertex " + std::to_string(i);
        ExpectXY(m.vertices[i].position, band[i].x, band[i].y, what.c_str());
        ExpectUV(m.vertices[i].uv0, band[i].u, band[i].v, what.c_str());
        EXPECT_EQ(m.vertices[i].position.z, 0);
    }
    // Two triangles each for the left strip, the middle block and the right strip. The middle
    // block takes the full height between x = -40 and 40, while the side strips stop at y = 15 and
    // -15 to leave room for the corners.
    const int bands[18] = {1, 0, 3, 1, 3, 4, 5, 2, 6, 5, 6, 9, 8, 7, 10, 8, 10, 11};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(m.indices[i], bands[i]) << "band index " << i;

    // Fans: right-top (12..18) around 7, left-top (19..25) around 3, left-bottom around 4, right-bottom
    // around 8, each rim from where the one before ended.
    ExpectXY(m.vertices[12].position, 50, 15, "right-top rim start");
    ExpectXY(m.vertices[18].position, 40, 25, "right-top rim end");
    ExpectXY(m.vertices[19].position, -40, 25, "left-top rim start");
    ExpectXY(m.vertices[25].position, -50, 15, "left-top rim end");
    ExpectXY(m.vertices[26].position, -50, -15, "left-bottom rim start");
    ExpectXY(m.vertices[33].position, 40, -25, "right-bottom rim start");
    ExpectXY(m.vertices[39].position, 50, -15, "right-bottom rim end");
    ExpectUV(m.vertices[12].uv0, 0, -0.2f, "right-top rim uv");
    // A fan triangle lists its centre, then the farther rim point, then the nearer one. The rim
    // runs counter-clockwise, so this order turns clockwise like the band triangles.
    EXPECT_EQ(m.indices[18], 7);
    EXPECT_EQ(m.indices[19], 13);
    EXPECT_EQ(m.indices[20], 12);
    // The bands take 18 indices and the right-top fan takes 6 × 3 more, so the left-top fan starts
    // at index 36.
    EXPECT_EQ(m.indices[18 + 6 * 3], 3);  // first triangle of the left-top fan
    EXPECT_EQ(m.indices[18 + 6 * 3 + 1], 20);
    EXPECT_EQ(m.indices[18 + 6 * 3 + 2], 19);
    for (const auto& v : m.vertices) EXPECT_EQ(v.color, image->GetColor());
}

TEST_F(CornerImageTest, CountsRadiusAndSquareCorners) {
    // With n triangles per corner and s square corners there are 12 + 4(n + 1) + s vertices and 6
    // + 4n + s triangles. For n = 6 and s = 4 that gives 44 and 34; for n clamped to 30 it gives
    // 136 and 126. A square corner keeps its fan and adds one vertex and one triangle.
    struct Case {
        const char* name;
        float radius;
        int triangles;
        int squareCorners;
        int vertices;
        int tris;
    } cases[] = {
        {"all round", 10, 6, 0, 40, 30},
        {"all square", 10, 6, 4, 44, 34},
        {"one square", 10, 6, 1, 41, 31},
        {"triangle count 0 is clamped to 1", 10, 0, 0, 20, 10},
        {"triangle count 100 is clamped to 30", 10, 100, 0, 136, 126},
    };
    for (const Case& c : cases) {
        UICornerImage* image = Make(c.radius, c.triangles);
        // Corners turn square in this order as the count rises: 1 affects only the left-top one,
        // and 4 affects all of them.
        image->EnableLeftTop = c.squareCorners < 1;
        image->EnableRightTop = c.squareCorners < 2;
        image->EnableLeftBottom = c.squareCorners < 3;
        image->EnableRightBottom = c.squareCorners < 4;
        const engine::UIMesh& m = Mesh(image);
        EXPECT_EQ(static_cast<int>(m.vertices.size()), c.vertices) << c.name;
        EXPECT_EQ(m.TriangleCount(), c.tris) << c.name;
        for (const auto& v : m.vertices) {
            // Dividing by a triangle count of 0 would show up here as an infinity or a NaN.
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << c.name;
            EXPECT_TRUE(std::isfinite(v.uv0.x) && std::isfinite(v.uv0.y)) << c.name;
        }
    }
}

TEST_F(CornerImageTest, SquareCornerCoversTheOuterHalf) {
    UICornerImage* image = Make(10, 6);
    image->EnableLeftTop = false;
    const engine::UIMesh& m = Mesh(image);
    ASSERT_EQ(m.vertices.size(), 41u);
    ExpectXY(m.vertices[40].position, -50, 25, "corner point");
    // The extra triangle comes last. It joins (-50, 15), (-40, 25) and the corner point, filling
    // the part of the 10 × 10 corner square outside that diagonal; the fan around vertex 3 covers
    // the inner part.
    size_t last = m.indices.size() - 3;
    EXPECT_EQ(m.indices[last], 0);
    EXPECT_EQ(m.indices[last + 1], 2);
    EXPECT_EQ(m.indices[last + 2], 40);
}

TEST_F(CornerImageTest, RadiusIsClampedToHalfTheShorterSide) {
    // Half of the shorter side is 25, so a radius of 40 becomes 25. The side strips shrink to no
    // height, with vertices 0 and 1 both at y = 0, and the u offset is 25 / 100 = 0.25.
    const engine::UIMesh& m = Mesh(Make(40, 4));
    ExpectXY(m.vertices[0].position, -50, 0, "left band top");
    ExpectXY(m.vertices[1].position, -50, 0, "left band bottom");
    ExpectXY(m.vertices[2].position, -25, 25, "middle band left");
    ExpectUV(m.vertices[2].uv0, 0.25f, 0, "uv radius follows the clamped radius");

    const engine::UIMesh& flat = Mesh(Make(0, 4));
    // The first 12 vertices belong to the bands. With no radius, the rim points of a fan all fall
    // on one corner of the widget.
    for (size_t i = 12; i < flat.vertices.size(); ++i) {
        Vector3 p = flat.vertices[i].position;
        EXPECT_TRUE((std::abs(p.x) == 50) && (std::abs(p.y) == 25)) << "rim vertex " << i << " on its corner";
    }
}

TEST_F(CornerImageTest, SpriteUVsOffsetFromTheOuterRectangle) {
    UICornerImage* image = Make(10, 6);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 100, 50};
    image->SetSprite(sprite);  // a placeholder spans (0, 0) to (1, 1)
    const engine::UIMesh& m = Mesh(image);
    // The offsets of 0.1 and 0.2 now start from the sprite's edges: the top edge gives v = 1 - 0.2
    // = 0.8, and the right edge gives u = 1 - 0.1 = 0.9.
    ExpectUV(m.vertices[0].uv0, 0, 0.8f, "vertex 0");
    ExpectUV(m.vertices[9].uv0, 0.9f, 0, "vertex 9");
    ExpectUV(m.vertices[11].uv0, 1, 0.2f, "vertex 11");
}

// The outline mesh: every triangle grows outward by the width; uv0 follows, uv2 and uv3 carry the
// triangle's texture rectangle.
TEST(UIEffectMeshTest, QuadGrowsByTheWidthOnEverySide) {
    test::Harness h;
    auto* effect = engine::SceneObject::CreateUI("Label")->AddComponent<game::UIEffect>();
    effect->OutlineWidth = 2;
    engine::VertexHelper vh;
    vh.AddVert({0, 0, 0}, engine::Color::White(), {0, 0});
    vh.AddVert({0, 20, 0}, engine::Color::White(), {0, 1});
    vh.AddVert({10, 20, 0}, engine::Color::White(), {1, 1});
    vh.AddVert({10, 0, 0}, engine::Color::White(), {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    effect->ModifyMesh(vh);

    std::vector<engine::UIVertex> out;
    vh.GetUIVertexStream(out);
    // The stream holds three vertices per triangle, so the two shared corners appear twice, and 4
    // added vertices become 6.
    ASSERT_EQ(out.size(), 6u);
    // Each point moves 2 units away from the middle of its triangle's box on both axes. The
    // texture follows in proportion: 2 / 10 is 0.2 in u and 2 / 20 is 0.1 in v. uv2 and uv3 keep
    // the smallest and largest coordinates from before the growth.
    struct V {
        float x, y, u, v;
    } expected[6] = {{-2, -2, -0.2f, -0.1f}, {-2, 22, -0.2f, 1.1f}, {12, 22, 1.2f, 1.1f},
                     {12, 22, 1.2f, 1.1f},   {12, -2, 1.2f, -0.1f}, {-2, -2, -0.2f, -0.1f}};
    for (int i = 0; i < 6; ++i) {
        std::string what = "vertex " + std::to_string(i);
        ExpectXY(out[i].position, expected[i].x, expected[i].y, what.c_str());
        ExpectUV(out[i].uv0, expected[i].u, expected[i].v, what.c_str());
        ExpectUV(out[i].uv2, 0, 0, what.c_str());
        ExpectUV(out[i].uv3, 1, 1, what.c_str());
    }
}

TEST(UIEffectMeshTest, ApexAtTheCentreMovesByMinusWidth) {
    test::Harness h;
    auto* effect = engine::SceneObject::CreateUI("Label")->AddComponent<game::UIEffect>();
    effect->OutlineWidth = 2;
    engine::VertexHelper vh;
    vh.AddVert({0, 0, 0}, engine::Color::White(), {0, 0});
    vh.AddVert({5, 10, 0}, engine::Color::White(), {0.5f, 1});
    vh.AddVert({10, 0, 0}, engine::Color::White(), {1, 0});
    vh.AddTriangle(0, 1, 2);
    effect->ModifyMesh(vh);
    std::vector<engine::UIVertex> out;
    vh.GetUIVertexStream(out);
    // The apex has x = 5, exactly the middle of 0 to 10. A point not beyond the middle moves by
    // minus the width, so x becomes 3, while y = 10 lies above its middle and becomes 12.
    ExpectXY(out[1].position, 3, 12, "apex");
    ExpectXY(out[0].position, -2, -2, "left");
    ExpectXY(out[2].position, 12, -2, "right");
}

class UIEffectTest : public fwtest::WindowsTest {
protected:
    // A plain drawn widget (a quad over its 10 × 20 rectangle) with an effect, on the test canvas.
    game::UIEffect* Make(engine::ShaderChannels channels) {
        // The channels are set before the effect is added, so the effect starts from the state the
        // test asked for.
        canvas->GetComponent<engine::Canvas>()->SetAdditionalShaderChannels(channels);
        engine::SceneObject* o = engine::SceneObject::CreateUI("Widget", canvas);
        o->GetRectTransform()->sizeDelta = {10, 20};
        graphic = o->AddComponent<engine::Graphic>();
        auto* effect = o->AddComponent<game::UIEffect>();
        h.Frames(1);
        return effect;
    }
    // Points to the widget from the latest Make call; the scene object holds the component.
    engine::Graphic* graphic = nullptr;
};

TEST_F(UIEffectTest, MaterialFollowsOnTheFrameAfterARefreshIsAsked) {
    game::UIEffect* effect = Make(engine::ShaderChannels::None);
    auto material = graphic->GetMaterial();
    EXPECT_EQ(material->ShaderName(), "UI/UIEffect");
    EXPECT_TRUE(material->Keywords().empty());

    // The setters only ask for a refresh. The material fetched above stays without the keyword
    // until the next frame, which applies both requests to that same material.
    effect->SetOutline(true, engine::Color{1, 0, 0, 1}, 2);
    effect->SetFillColor(true, engine::Color{0, 0, 1, 1});
    EXPECT_FALSE(material->IsKeywordEnabled("UI_EFF_OUTLINE"));
    h.Frames(1);
    EXPECT_FALSE(effect->needRefresh);
    EXPECT_TRUE(material->IsKeywordEnabled("UI_EFF_OUTLINE"));
    EXPECT_TRUE(material->IsKeywordEnabled("UI_EFF_FILLCOLOR"));
    EXPECT_EQ(material->GetColor("_OutlineColor"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(material->GetColor("_ColorFill"), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(material->GetInt("_OutlineWidth"), 2);
}

TEST_F(UIEffectTest, OutlineOffStillGrowsTheMesh) {
    game::UIEffect* effect = Make(engine::ShaderChannels::None);
    // The switch controls the shader keyword, while the width alone controls the mesh. A 10-wide
    // widget spans -5 to 5 and grows to -8 to 8.
    effect->SetOutline(false, engine::Color::Black(), 3);
    h.Frames(1);
    EXPECT_FALSE(graphic->GetMaterial()->IsKeywordEnabled("UI_EFF_OUTLINE"));
    const engine::UIMesh& m = graphic->GetMesh();
    // The starting values lie far outside the widget, so the first vertex replaces both.
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : m.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(minX, -5 - 3, 1e-4);
    EXPECT_NEAR(maxX, 5 + 3, 1e-4);
}

TEST_F(UIEffectTest, CanvasChannelsAreAddedOnlyWhenMissing) {
    using engine::ShaderChannels;
    // uv2 and uv3 carry the texture rectangle, so the canvas has to pass both channels on. The
    // last row shows that an unrelated channel already set is kept.
    struct Case {
        ShaderChannels before;
        ShaderChannels after;
    } cases[] = {
        {ShaderChannels::None, ShaderChannels::TexCoord2 | ShaderChannels::TexCoord3},
        {ShaderChannels::TexCoord2, ShaderChannels::TexCoord2 | ShaderChannels::TexCoord3},
        {ShaderChannels::TexCoord1 | ShaderChannels::TexCoord2 | ShaderChannels::TexCoord3,
         ShaderChannels::TexCoord1 | ShaderChannels::TexCoord2 | ShaderChannels::TexCoord3},
    };
    for (const Case& c : cases) {
        // All cases share one canvas, and Make overwrites its channels each time, so what an
        // earlier case added does not carry over.
        Make(c.before);
        EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->AdditionalShaderChannels(), c.after)
            << static_cast<int>(c.before);
    }
}

}  // namespace
