/*
 * Checks the cache that the resource manager keeps on top of the engine's resource store, for
 * atlases, and its loading of templates and texts. The asset root is a temporary folder into which
 * tests write files before or after a load, so a cached answer can be told from a fresh read.
 * Synchronous and asynchronous loads treat a miss differently, and a test covers each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "game/framework/ResManager.h"
#include "tests/support/Harness.h"

using game::ResManager;

namespace {

// A resource root in a temporary folder, so a test can add an atlas after a miss. Each test uses its
// own paths: the manager keeps what it cached for the whole process.
class ResManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedAssets_ = engine::Paths::Assets();
        engine::Paths::SetAssets(dir_.Path());
    }
    void TearDown() override {
        // Empties the store while the temporary root is still set, so nothing read from it is kept
        // for later tests.
        engine::Resources::UnloadAll();
        engine::Paths::SetAssets(savedAssets_);
    }
    // A path of this test alone.
    std::string Path(const std::string& name) const { return name + "_" + dir_.Path().filename().string(); }
    // Takes a path without extension, as the loaders do, and adds .json.
    void WriteAtlas(const std::string& path) {
        auto file = dir_.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"(["floor_1", "floor_2"])";
    }

    // Built with the fixture and so before SetUp swaps the root: it boots against the shipped
    // assets.
    test::Harness h;
    test::TempDir dir_;
    std::filesystem::path savedAssets_;
};

TEST_F(ResManagerTest, AtlasIsLoadedOnceAndKept) {
    WriteAtlas(Path("atlas/Kept"));
    auto first = ResManager::Instance().LoadSpriteAtlas(Path("atlas/Kept"));
    ASSERT_TRUE(first);
    // With the file gone and the store emptied below, only the manager's own cache can return the
    // same pointer.
    ASSERT_TRUE(std::filesystem::remove(dir_.Path() / (Path("atlas/Kept") + ".json")));
    engine::Resources::UnloadAll();  // the store forgets it; the manager does not
    EXPECT_EQ(ResManager::Instance().LoadSpriteAtlas(Path("atlas/Kept")), first);
    EXPECT_EQ(ResManager::Instance().GetAtlas(Path("atlas/Kept")), first);
    EXPECT_TRUE(ResManager::Instance().GetSpriteFromAtlas(Path("atlas/Kept"), "floor_2"));
    EXPECT_FALSE(ResManager::Instance().GetSpriteFromAtlas(Path("atlas/Kept"), "floor_9"));
    // Ends the manager's hold on the path; there is no file left to load again.
    ResManager::Instance().Unload(Path("atlas/Kept"));
    EXPECT_FALSE(ResManager::Instance().GetAtlas(Path("atlas/Kept")));
}

TEST_F(ResManagerTest, SynchronousMissIsAskedAgain) {
    EXPECT_FALSE(ResManager::Instance().LoadSpriteAtlas(Path("atlas/Later")));
    EXPECT_FALSE(ResManager::Instance().GetAtlas(Path("atlas/Later")));
    // The miss above was not remembered, so the same path succeeds as soon as the file exists.
    WriteAtlas(Path("atlas/Later"));
    EXPECT_TRUE(ResManager::Instance().LoadSpriteAtlas(Path("atlas/Later")));
}

TEST_F(ResManagerTest, AsynchronousMissIsCachedAsNone) {
    int calls = 0;
    // Starts as true, so only a callback with a null atlas can turn it false.
    bool gotAtlas = true;
    ResManager::Instance().LoadSpriteAtlasAsync(Path("atlas/Never"),
                                                [&](std::shared_ptr<engine::SpriteAtlas> atlas) {
                                                    ++calls;
                                                    gotAtlas = atlas != nullptr;
                                                });
    // For a path not cached yet the callback does not come within the call; it needs frames to
    // run.
    EXPECT_EQ(calls, 0);
    h.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gotAtlas);
    WriteAtlas(Path("atlas/Never"));
    // Here the miss was stored: although the file now exists, even a synchronous load still
    // answers none.
    EXPECT_FALSE(ResManager::Instance().LoadSpriteAtlas(Path("atlas/Never")));
}

TEST_F(ResManagerTest, AsynchronousLoadOfACachedPathCallsBackAtOnce) {
    WriteAtlas(Path("atlas/Cached"));
    auto atlas = ResManager::Instance().LoadSpriteAtlas(Path("atlas/Cached"));
    std::shared_ptr<engine::SpriteAtlas> got;
    ResManager::Instance().LoadSpriteAtlasAsync(Path("atlas/Cached"),
                                                [&](std::shared_ptr<engine::SpriteAtlas> a) { got = a; });
    // No frame has run since the request, so the callback must have come within the call.
    EXPECT_EQ(got, atlas);
}

TEST_F(ResManagerTest, TemplatesAndTexts) {
    EXPECT_FALSE(ResManager::Instance().LoadTemplate("UI/Nothing"));
    // A missing template gives null, but a missing text throws, so a caller of LoadText has an
    // exception to handle and no null to test.
    EXPECT_THROW(ResManager::Instance().LoadText("frame_animation_data/nothing"), game::ResourceError);
    std::filesystem::create_directories(dir_.Path() / "frame_animation_data");
    std::ofstream(dir_.Path() / "frame_animation_data/car.xml") << "<a/>";
    EXPECT_EQ(ResManager::Instance().LoadText("frame_animation_data/car"), "<a/>");
}

}  // namespace
