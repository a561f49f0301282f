// One frame of the game scene: the tower with 25 floors (24 in business, the top one under construction
// with its three stations taken and the workers awake), a full merge board, the main screen, the reward
// bubbles and the ambience (clouds, birds, cars). Reports the time and the heap allocations per frame.
// BENCH_FLOORS=n in the environment builds n floors instead (the top one under construction).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/EngineModules.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/GameRegistration.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeRegistration.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorcontentSData.h"
#include "game/tower/MainScreenRegistration.h"
#include "game/tower/SceneRegistration.h"
#include "game/tower/StartupRegistration.h"
#include "sim/android/Android.h"

namespace {

std::atomic<long long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / ("towergame-bench-" + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

nlohmann::json GameScene() {
    auto full = [](const char* name) {
        return nlohmann::json{
            {"name", name}, {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
    };
    nlohmann::json board = {
        {"name", "Board"},
        {"rect", {{"anchoredPosition", {0, -520}}, {"sizeDelta", {1000, 560}}}},
        {"components", {{{"type", "MergeGame"}, {"gameboard", "@Canvas/Board"}}}},
        {"children",
         {{{"name", "GameFiled"},
           {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
           {"components",
            {{{"type", "GridLayoutGroup"}, {"cellSize", {180, 180}}, {"spacing", {20, 20}}}}}}}}};
    return {{"objects",
             {{{"name", "Main Camera"},
               {"tag", "MainCamera"},
               {"transform", {{"position", {0, 0, -10}}}},
               {"components", {{{"type", "Camera"}}}}},
              {{"name", "SoundManager"}, {"components", {{{"type", "SoundManager"}}}}},
              {{"name", "BuffManager"}, {"components", {{{"type", "BuffManager"}}}}},
              {{"name", "Canvas"},
               {"rect", nlohmann::json::object()},
               {"components",
                {{{"type", "Canvas"}, {"renderMode", "ScreenSpaceOverlay"}},
                 {{"type", "CanvasScaler"},
                  {"uiScaleMode", "ScaleWithScreenSize"},
                  {"referenceResolution", {1080, 1920}}}}},
               {"children",
                {{{"template", "prefabs/BuildGameTouch"}},
                 board,
                 {{"template", "prefabs/BubbleManager"}},
                 {{"template", "Prefabs/MainUI"}},
                 full("DialogRoot"),
                 full("TopViewRoot")}}},
              {{"name", "GameManager"},
               {"components",
                {{{"type", "GameManager"},
                  {"DialogRoot", "@Canvas/DialogRoot"},
                  {"TopViewRoot", "@Canvas/TopViewRoot"},
                  {"animationAtlas", "$atlas/Animation"}}}}},
              {{"template", "prefabs/BuildGame"}}}}};
}

void BuildTower() {
    game::BuildGameLogic& model = game::BuildGameLogic::Instance();
    model.LoadGame();
    int floors = std::getenv("BENCH_FLOORS") ? std::atoi(std::getenv("BENCH_FLOORS")) : 25;
    for (int i = 0; i < floors; ++i) {
        auto contents = model.GetAvailableFloorContent();
        auto f = contents.empty() ? nullptr : model.NewFloor(contents[0]->id);
        if (f && i < floors - 1) f->status = game::BuildingStatus::InBusiness;
    }
    // Twelve board workers; three of them take the stations.
    game::MergeGameLogic& board = game::MergeGameLogic::Instance();
    for (int slot = 0; slot < 12; ++slot) {
        auto row = board.GetStaticMergItemDataByLevel(22 + slot % 4);
        if (row) board.SetItem(slot, board.NewItem(game::MergeItemType::TYPE_WOKRER, row->id));
    }
    model.floorWorkerWakeUp = true;
}

void BM_GameFrame(benchmark::State& state) {
    fs::path dir = DataDir();
    engine::Log::SetConsole(false);
    engine::Clock::SetFixed(1767196800000);
    engine::Random::Seed(7);
    engine::MainThread::BindToCurrentThread();
    engine::Engine::SetScreenSize(1080, 1920);
    engine::Paths::SetPersistentData(dir);
    engine::Config::Load(engine::Paths::Assets() / "config.json", dir / "config.json");
    engine::Settings::Open(dir);
    engine::InstallModules();
    sim::android::Install();
    game::RegisterComponents();
    game::RegisterMergeComponents();
    game::RegisterStartupComponents();
    game::RegisterMainScreenComponents();
    game::RegisterTowerSceneComponents();

    BuildTower();
    engine::Template::FromJson("bench/GameScene", GameScene())
        ->InstantiateScene(engine::SceneManager::ActiveScene());
    const float dt = 1.0f / 60;
    for (int i = 0; i < 3; ++i) engine::Engine::Tick(dt);
    game::BuildGame* scene = game::BuildGame::Instance();
    for (int station = 0; station < 3; ++station)
        scene->AddWorker(station, station, game::BuildGame::AddWorkerType::auto_);
    // The construction never ends during the run; one minute of warm-up fills the pools and caches.
    auto under = game::BuildGameLogic::Instance().GetBuildingUnderConstruction();
    for (int i = 0; i < 3600; ++i) {
        if (under) under->TimeUsed = 10;
        engine::Clock::Advance(16);
        engine::Engine::Tick(dt);
    }

    long long frames = 0;
    long long before = g_allocations.load();
    for (auto _ : state) {
        if (under) under->TimeUsed = 10;
        engine::Clock::Advance(16);
        engine::Engine::Tick(dt);
        ++frames;
    }
    long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0);
    state.counters["floors"] = static_cast<double>(scene ? scene->building.size() : 0);

    engine::Engine::Shutdown();
    sim::android::Shutdown();
    engine::Settings::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
