#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/EngineModules.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistration.h"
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

namespace taskstest {

// The program as it starts, past the agreement and the guide: every component registered as the program
// registers them, the simulated Android side and the local game server.
class TasksTest : public ::testing::Test {
protected:
    TasksTest() { Reset(); }
    ~TasksTest() override {
        if (HasFailure() && h)
            for (const std::string& line : h->Logs().Errors()) std::cout << "  log: " << line << "\n";
        h.reset();
        Reset();
    }

    static void Reset() {
        game::EventManager::Instance().Dispose();
        test::ResetGameProcess();
        sim::android::Script::Reset();
    }

    void Boot(bool guideFinished = true) {
        engine::InstallModules();
        game::RegisterComponents();
        h.reset();  // the last run's teardown first: it resets the game's state
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "", .localServer = true});
        game::RouteHelper::GetInstance().isProcessingPush = false;
        engine::Settings::SetInt("KEY_AGREEMENT",
                                 game::CommonConfigManager::GetInstance().commonConfigWithFallback().version);
        if (guideFinished) engine::Settings::SetInt("IsGuideFinishKey", 1);
    }

    void StartGame() {
        engine::SceneManager::LoadSceneNow("Entry");
        ASSERT_TRUE(RunUntil([this] { return h->Find("GameLifecycle") && h->Find("Canvas/MainUI"); }))
            << "the game scene loads";
        h->Step(1.0);
    }

    // A new run of the program on the same data folder.
    void Restart() {
        h->Restart();
        test::ResetGameProcess();
    }

    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / test::Harness::kFrame) && !done(); ++i) h->Frames(1);
        return done();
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
