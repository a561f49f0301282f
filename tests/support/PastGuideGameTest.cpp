/*
 * Brings the game to its main screen, with a local server and no window open, as the starting
 * point for tests. StartOnMainScreen loads the scene, waits for the main screen, lets web requests
 * die down and then closes windows, relying on the harness made in the constructor.
 */
#include "tests/support/PastGuideGameTest.h"

#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "sim/android/PlatformRecord.h"
#include "tests/support/GameState.h"
#include "tests/support/Probes.h"

namespace test {

// The options name no scene, so StoreGuideFinished runs before the "Game" scene is loaded.
PastGuideGameTest::PastGuideGameTest() {
    ResetGameState();
    Harness::Options options;
    options.localServer = true;
    h = std::make_unique<Harness>(options);
    StoreGuideFinished();
}

PastGuideGameTest::~PastGuideGameTest() = default;

void PastGuideGameTest::LoadGameScene() {
    sim::android::PlatformRecord::Clear();
    game::BuildGameLogic::Instance().LoadGame();
    game::DataSourceLoader::Instance().PreLoadSourceAtlas();
    engine::SceneManager::LoadSceneNow("Game");
}

// The test:: prefix is needed: a plain RunUntil would find this member.
bool PastGuideGameTest::RunUntil(const std::function<bool()>& done, double seconds) {
    return test::RunUntil(*h, done, seconds);
}

// Needs three idle checks in a row, as one reply may start another request: idle, idle, busy sets
// the count back to 0.
void PastGuideGameTest::Settle() {
    for (int quiet = 0; quiet < 3;) {
        RunUntil([] { return engine::WebRequest::ActiveCount() == 0; }, 5);
        h->Step(0.3);
        quiet = engine::WebRequest::ActiveCount() == 0 ? quiet + 1 : 0;
    }
    h->Step(0.5);
}

// Repeats because closing one window may show another, for at most 20 rounds. Windows under
// DialogRoot that the cache pass left showing are closed directly.
void PastGuideGameTest::CloseAllWindows() {
    game::UIManager& ui = game::UIManager::GetInstance();
    for (int guard = 0; guard < 20 && ui.GetShowingWindowsCount() > 0; ++guard) {
        for (auto& [id, window] : ui.uiCache)
            if (window && window->windowShowing) ui.CloseDialog(id);
        for (int i = 0; ui.DialogRoot && i < ui.DialogRoot->ChildCount(); ++i)
            if (auto* window = ui.DialogRoot->Child(i)->GetComponent<game::UIWindow>();
                window && window->windowShowing)
                window->Close(false);
        h->Step(0.5);
    }
    h->Step(0.3);
}

// A failed ASSERT_TRUE returns at once, skipping the steps below.
void PastGuideGameTest::StartOnMainScreen() {
    LoadGameScene();
    ASSERT_TRUE(RunUntil([this] {
        engine::SceneObject* main = h->Find("Canvas/MainUI");
        return main && main->ActiveInHierarchy();
    })) << "the main screen shows";
    Settle();
    CloseAllWindows();
}

}  // namespace test
