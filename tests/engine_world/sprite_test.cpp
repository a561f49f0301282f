/*
 * Checks that a sprite can come from an atlas entry, from an atlas entry with a PNG, or from a
 * loose picture, and that a template can hand one to a renderer. The fixture fills a temporary
 * resource root, so the expected names, sizes and colours are the ones written in SetUp. The
 * global asset path is pointed at that root and put back afterwards. Loads go through Resources or
 * Sprite::LoadAsset, and a failure shows as a null result, for malformed atlases with a log line
 * as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/World.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;

namespace {

// A resource root of its own: config, an atlas, one sprite PNG, a loose picture.
class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::Paths::Assets();
        root_ = temp_.Path();
        Write("config.json", "{}");
        // An entry is a bare name or an object: roof sets size, pivot, colour and label, the two
        // floors set nothing.
        Write("atlas/Buildings.json",
              R"(["floor_1", {"name": "roof", "size": [200, 50], "pivot": [0.5, 0], "color": "#e8423a",)"
              R"( "label": "屋顶"}, "floor_2"])");
        Write("atlas/Broken.json", R"({"sprites": [42]})");
        Write("atlas/BadColour.json", R"([{"name": "x", "color": "red"}])");
        // Read from the source tree, then stored under two names: one matches the atlas entry
        // floor_2, the other belongs to no atlas.
        auto png = engine::File::ReadText(engine::Paths::SourceDir() / "tests/fixtures/tiny.png");
        ASSERT_TRUE(png);
        Write("Sprites/Buildings/floor_2.png", *png);
        Write("UI/logo.png", *png);
        harness_ = std::make_unique<test::Harness>();
        engine::Paths::SetAssets(root_);  // after the boot, which checks the shipped tables
    }
    // The harness goes first, while the temporary root is still the asset path.
    void TearDown() override {
        harness_.reset();
        engine::Paths::SetAssets(saved_);
    }
    void Write(const std::string& rel, const std::string& text) {
        // An ofstream makes no folders, so they must exist first; binary mode keeps the PNG bytes
        // unchanged.
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel, std::ios::binary) << text;
    }

    test::TempDir temp_;
    fs::path root_;
    fs::path saved_;
    std::unique_ptr<test::Harness> harness_;
};

TEST_F(SpriteAtlasTest, SpritesByNameArePlaceholdersUnlessTheirPngExists) {
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>("atlas/Buildings");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->SpriteCount(), 3);
    EXPECT_EQ(atlas->Name(), "Buildings");
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

    auto floor1 = atlas->GetSprite("floor_1");
    ASSERT_TRUE(floor1);
    EXPECT_TRUE(floor1->IsPlaceholder());
    EXPECT_EQ(floor1->atlas, "atlas/Buildings");
    EXPECT_EQ(atlas->GetSprite("floor_1"), floor1);  // kept

    auto roof = atlas->GetSprite("roof");
    EXPECT_TRUE(roof->IsPlaceholder());
    EXPECT_EQ(roof->rect, (engine::Rect{0, 0, 200, 50}));
    EXPECT_EQ(roof->pivot, (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(roof->placeholderColor, engine::Color::FromHex("#e8423a"));
    EXPECT_EQ(roof->placeholderLabel, "屋顶");
    EXPECT_FALSE(floor1->placeholderColor);

    // The picture is found in the folder named after the atlas. The entry gives no size, so the
    // rect takes the 3 by 2 pixels of the PNG.
    auto floor2 = atlas->GetSprite("floor_2");
    ASSERT_FALSE(floor2->IsPlaceholder());
    EXPECT_EQ(floor2->texture->Width(), 3);
    EXPECT_EQ(floor2->rect, (engine::Rect{0, 0, 3, 2}));

    // Through the asset path of a template field, and a loose picture.
    EXPECT_EQ(engine::Sprite::LoadAsset("atlas/Buildings#floor_2"), floor2);
    // An unknown sprite name and an unknown atlas both give null, never a placeholder.
    EXPECT_EQ(engine::Sprite::LoadAsset("atlas/Buildings#nope"), nullptr);
    EXPECT_EQ(engine::Sprite::LoadAsset("atlas/Nowhere#floor_1"), nullptr);
    auto logo = engine::Sprite::LoadAsset("UI/logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->name, "logo");
    EXPECT_EQ(logo->texture->Height(), 2);
}

TEST_F(SpriteAtlasTest, MalformedAtlasIsLoggedAndGivesNone) {
    // Both files are valid JSON with a bad entry, a number as sprite and a colour that is no hex
    // code; one bad entry refuses the whole atlas.
    EXPECT_EQ(engine::Resources::Load<engine::SpriteAtlas>("atlas/Broken"), nullptr);
    EXPECT_TRUE(harness_->Logs().Contains("Broken.json"));
    EXPECT_EQ(engine::Resources::Load<engine::SpriteAtlas>("atlas/BadColour"), nullptr);
    EXPECT_TRUE(harness_->Logs().Contains("color must be"));
}

TEST_F(SpriteAtlasTest, TemplateSetsASpriteRendererFromTheAtlas) {
    auto tmpl =
        engine::Template::FromJson("test/Sprite", nlohmann::json::parse(R"({"name": "Floor", "components": [
            {"type": "SpriteRenderer", "sprite": "$atlas/Buildings#roof", "sortingOrder": 3, "flipX": true}]})"));
    engine::SceneObject* o = tmpl->Instantiate();
    auto* r = o->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    EXPECT_EQ(r->sprite->name, "roof");
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_TRUE(r->flipX);
    // 200×50 pixels at 100 per unit, pivot at the bottom centre.
    EXPECT_EQ(r->Bounds(), (engine::Rect{-1, 0, 2, 0.5f}));

    // Each renderer's own material: a property set on one does not reach another.
    auto* copy = engine::SceneObject::Instantiate(o)->GetComponent<engine::SpriteRenderer>();
    // Set after the copy exists: a shared material would read 0.5 through both renderers.
    r->GetMaterial().SetFloat("_Progress", 0.5f);
    EXPECT_FLOAT_EQ(r->GetMaterial().GetFloat("_Progress"), 0.5f);
    EXPECT_FLOAT_EQ(copy->GetMaterial().GetFloat("_Progress"), 0.0f);
}

}  // namespace
