#include "tests/support/PastGuideGameTest.h"

#include <iostream>
#include <string>

#include "engine/EngineModules.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistration.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "sim/android/PlatformRecord.h"
#include "tests/support/GameState.h"
#include "tests/support/Probes.h"

namespace test {

PastGuideGameTest::PastGuideGameTest() {
    ResetGameState();
    engine::InstallModules();
    game::RegisterComponents();
    Harness::Options options;
    options.localServer = true;
    h = std::make_unique<Harness>(options);
    engine::Settings::SetInt("IsGuideFinishKey", 1);
}

PastGuideGameTest::~PastGuideGameTest() {
    if (HasFailure())
        for (const std::string& line : h->Logs().Errors()) std::cout << "  log: " << line << "\n";
    h.reset();
    ResetGameState();
}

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
