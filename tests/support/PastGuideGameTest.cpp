#include "tests/support/PastGuideGameTest.h"

#include "engine/scene/SceneManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "sim/android/PlatformRecord.h"
#include "tests/support/GameState.h"
#include "tests/support/Probes.h"

namespace test {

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

bool PastGuideGameTest::RunUntil(const std::function<bool()>& done, double seconds) {
    return test::RunUntil(*h, done, seconds);
}

}  // namespace test
