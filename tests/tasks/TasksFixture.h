#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/net/CommonConfigManager.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/TaskHelper.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/Script.h"
#include "tests/support/GameState.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace taskstest {

// The program as it starts, past the agreement and the guide: every component registered as the program
// registers them, the simulated Android side and the local game server.
class TasksTest : public ::testing::Test {
protected:
    void Boot(bool guideFinished = true) {
        h.reset();  // the last run's teardown first: it resets the game's state
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "", .localServer = true});
        test::StoreAgreement();
        if (guideFinished) test::StoreGuideFinished();
    }

    void StartGame() {
        engine::SceneManager::LoadSceneNow("Entry");
        ASSERT_TRUE(StepUntil([this] { return h->Find("GameLifecycle") && h->Find("Canvas/MainUI"); }))
            << "the game scene loads";
        h->Step(1.0);
    }

    // A new run of the program on the same data folder.
    void Restart() { h->Restart(); }

    // Runs frames until `done` holds, for up to `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::StepUntil(*h, done, seconds);
    }

    static game::TaskManager& Tasks() { return game::TaskManager::Instance(); }
    static game::AchievemrntManager& Achievements() { return game::AchievemrntManager::Instance(); }
    static game::UIManager& UI() { return game::UIManager::GetInstance(); }

    std::unique_ptr<test::Harness> h;
};

// The static tables read from a folder of our own (with the shipped worker table beside them), for
// chains the shipped tables do not hold.
class OwnTables {
public:
    OwnTables() {
        saved_ = engine::Paths::Assets();
        std::filesystem::create_directories(dir_.Path() / "CSV");
        std::filesystem::copy_file(saved_ / "CSV" / "MergeItem.csv", dir_.Path() / "CSV" / "MergeItem.csv");
        engine::Paths::SetAssets(dir_.Path());
        Drop();
    }
    ~OwnTables() {
        Drop();
        engine::Paths::SetAssets(saved_);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.Path() / "CSV" / (name + ".csv"), std::ios::binary) << text;
        Drop();
    }

private:
    static void Drop() {
        game::StaticDataManager::Instance().Clear();
        engine::Resources::UnloadAll();
        test::ResetGameProcess();
    }
    test::TempDir dir_;
    std::filesystem::path saved_;
};

}  // namespace taskstest
