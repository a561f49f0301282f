// One frame of the game scene: the tower with 25 floors (24 in business, the top one under construction
// with its three stations taken and the workers awake), a full merge board, the main screen, the reward
// bubbles and the ambience (clouds, birds, cars). Reports the time and the heap allocations per frame.
// BENCH_FLOORS=n in the environment builds n floors instead (the top one under construction).
// BENCH_ALLOC_TRACE=n runs n more frames after the measurement and prints where their allocations
// come from (call stacks, grouped, most frequent first).
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

// Call stacks of the main thread's allocations while tracing is on (fixed storage: recording allocates
// nothing).
constexpr int kTraceDepth = 24;
constexpr int kMaxTraces = 8192;
struct AllocTrace {
    void* frames[kTraceDepth];
    int depth;
};
AllocTrace g_traces[kMaxTraces];
std::atomic<int> g_traceCount{0};
std::atomic<bool> g_tracing{false};
std::thread::id g_traceThread;
thread_local bool t_inTrace = false;

void CountAllocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (!g_tracing.load(std::memory_order_relaxed) || t_inTrace ||
        std::this_thread::get_id() != g_traceThread)
        return;
    t_inTrace = true;
    int i = g_traceCount.fetch_add(1);
    if (i < kMaxTraces) g_traces[i].depth = backtrace(g_traces[i].frames, kTraceDepth);
    t_inTrace = false;
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    CountAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    CountAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow forms too (std::stable_sort's buffer uses them): every form this file does not replace would
// pair the runtime's allocator with the free() below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    CountAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    CountAllocation();
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
// Out of line: inlined into callers, the compiler would pair the free() with the default operator new.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace fs = std::filesystem;

// "function at file:line" for a return address, through addr2line.
std::string Symbolize(void* address) {
    static std::map<void*, std::string> known;
    if (auto it = known.find(address); it != known.end()) return it->second;
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return "?";
    // Return addresses point after the call; step back into it.
    auto offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase) - 1;
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", static_cast<unsigned long>(offset));
    std::string command =
        std::string("addr2line -C -f -p -e '") + info.dli_fname + "' " + hex + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, pipe)) out += buf;
        pclose(pipe);
    }
    if (out.empty() || out.starts_with("??")) out = info.dli_sname ? info.dli_sname : info.dli_fname;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return known[address] = out;
}

void PrintAllocationTraces(long long frames) {
    int count = std::min(g_traceCount.load(), kMaxTraces);
    std::map<std::vector<void*>, int> groups;
    // Frames 0-1 are the counting hook and operator new.
    for (int i = 0; i < count; ++i)
        groups[std::vector<void*>(g_traces[i].frames + 2, g_traces[i].frames + g_traces[i].depth)]++;
    std::vector<std::pair<int, const std::vector<void*>*>> sorted;
    for (auto& [stack, n] : groups) sorted.emplace_back(n, &stack);
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::fprintf(stderr, "%d allocations in %lld traced frames, %zu distinct stacks\n", count, frames,
                 sorted.size());
    for (auto& [n, stack] : sorted) {
        std::fprintf(stderr, "\n%d x (%.2f per frame)\n", n, static_cast<double>(n) / frames);
        for (size_t i = 0; i < stack->size() && i < 12; ++i)
            std::fprintf(stderr, "    %s\n", Symbolize((*stack)[i]).c_str());
    }
}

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

    // Once: the library runs this function several times while it sizes the measurement.
    static bool traced = false;
    if (const char* trace = std::getenv("BENCH_ALLOC_TRACE"); trace && !traced) {
        traced = true;
        long long traceFrames = std::max(1, std::atoi(trace));
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before tracing starts
        g_traceThread = std::this_thread::get_id();
        g_traceCount = 0;
        g_tracing = true;
        for (long long i = 0; i < traceFrames; ++i) {
            if (under) under->TimeUsed = 10;
            engine::Clock::Advance(16);
            engine::Engine::Tick(dt);
        }
        g_tracing = false;
        PrintAllocationTraces(traceFrames);
    }

    engine::Engine::Shutdown();
    sim::android::Shutdown();
    engine::Settings::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
