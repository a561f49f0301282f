// One ordinary frame of the real game scene, started as the program starts it: every component registered
// by the program's own registration, the simulated Android side, the local game server, the start scene
// "Entry" leading into "Game", a player who has agreed and finished the guide. The save holds a tower of
// 25 floors (24 in business, the top one under construction with its three stations taken and the workers
// awake) and a full merge board; one minute of play before the measurement lets every timed feature come
// up (bubbles, superman, events, flying gift, entries). Reports the time and the heap allocations per frame
// (allocs_per_frame), and the share of frames that allocate nothing (alloc_free_frames).
// BENCH_FLOORS=n in the environment builds n floors instead (the top one under construction).
// BENCH_ALLOC_TRACE=n runs n more frames after the measurement and prints where their allocations
// come from (call stacks, grouped, most frequent first).
// BENCH_SCREENSHOT=file.png writes what the measured scene shows (offscreen; needs the SDL build).
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/RunningGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/Settings.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"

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

// Template arguments and an unknown place left out: "f<...>(...) at ??:?" reads "f<>()".
std::string Shorten(const std::string& symbol) {
    std::string out;
    int depth = 0;
    for (char c : symbol) {
        if (c == '<' || c == '(') {
            if (depth++ == 0) out += c;
        } else if (c == '>' || c == ')') {
            if (--depth == 0) out += c;
        } else if (depth == 0) {
            out += c;
        }
    }
    if (auto at = out.find(" at ??:?"); at != std::string::npos) out.erase(at);
    return out;
}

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
    return known[address] = Shorten(out);
}

// Grouped by the chain of the game's and the engine's own functions on the stack (library frames left out),
// innermost first.
void PrintAllocationTraces(long long frames) {
    int count = std::min(g_traceCount.load(), kMaxTraces);
    std::map<std::string, int> groups;
    // Frames 0-1 are the counting hook and operator new.
    for (int i = 0; i < count; ++i) {
        std::string chain;
        int kept = 0;
        for (int f = 2; f < g_traces[i].depth && kept < 8; ++f) {
            std::string name = Symbolize(g_traces[i].frames[f]);
            if (name.find("game::") == std::string::npos && name.find("engine::") == std::string::npos)
                continue;
            chain += "    " + name + "\n";
            ++kept;
        }
        groups[chain.empty() ? "    (outside the game and the engine)\n" : chain]++;
    }
    std::vector<std::pair<int, const std::string*>> sorted;
    for (auto& [chain, n] : groups) sorted.emplace_back(n, &chain);
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::fprintf(stderr, "%d allocations in %lld traced frames, %zu distinct chains\n", count, frames,
                 sorted.size());
    for (auto& [n, chain] : sorted)
        std::fprintf(stderr, "\n%d x (%.2f per frame)\n%s", n, static_cast<double>(n) / frames,
                     chain->c_str());
}

// The saved progress the game starts from.
void SaveProgress() {
    game::BuildGameLogic& model = game::BuildGameLogic::Instance();
    model.LoadGame();
    int floors = std::getenv("BENCH_FLOORS") ? std::atoi(std::getenv("BENCH_FLOORS")) : 25;
    for (int i = 0; i < floors; ++i) {
        auto contents = model.GetAvailableFloorContent();
        auto f = contents.empty() ? nullptr : model.NewFloor(contents[0]->id);
        if (f && i < floors - 1) f->status = game::BuildingStatus::InBusiness;
    }
    model.floorWorkerWakeUp = true;
    model.CalculateFloorConstructionTime();
    model.SaveGame(true);
    game::MergeGameLogic& board = game::MergeGameLogic::Instance();
    for (int slot = 0; slot < 12; ++slot) {
        auto row = board.GetStaticMergItemDataByLevel(22 + slot % 4);
        if (row) board.SetItem(slot, board.NewItem(game::MergeItemType::TYPE_WOKRER, row->id));
    }
    board.SaveGame(true);
}

// Keeps the floor under construction from finishing, so every measured frame is alike.
void HoldConstruction() {
    if (auto under = game::BuildGameLogic::Instance().GetBuildingUnderConstruction()) under->TimeUsed = 10;
}

// What opened by itself (a random event) is closed, as a player would close it.
void CloseDialogs() {
    game::UIManager& ui = game::UIManager::GetInstance();
    const std::vector<std::string> showing = ui.showingWindowsName;
    for (auto it = showing.rbegin(); it != showing.rend(); ++it) ui.CloseDialog(*it);
}

void Frame() {
    if (!game::UIManager::GetInstance().showingWindowsName.empty()) CloseDialogs();
    HoldConstruction();
    engine::Clock::Advance(16);
    engine::Engine::Tick(bench::kFrame);
}

bool ActiveAt(const char* path) {
    engine::SceneObject* o = engine::FindByPath(path);
    return o && o->ActiveInHierarchy();
}

int CountActive(engine::SceneObject* o) {
    if (!o->ActiveSelf()) return 0;
    int n = 1;
    for (int i = 0; i < o->ChildCount(); ++i) n += CountActive(o->Child(i));
    return n;
}

// What the measured scene holds, once, on stderr.
void PrintScene() {
    int objects = 0;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::SceneObject* root : scene->Roots()) objects += CountActive(root);
    std::string windows;
    for (const std::string& id : game::UIManager::GetInstance().showingWindowsName) windows += " " + id;
    std::fprintf(stderr, "scene '%s': %d active objects, %zu floors, dialogs:%s\n",
                 engine::SceneManager::ActiveScene()->Name().c_str(), objects,
                 game::BuildGame::Instance() ? game::BuildGame::Instance()->building.size() : 0,
                 windows.empty() ? " none" : windows.c_str());
    std::string shown;
    std::string hidden;
    for (const char* path :
         {"Canvas/MainUI/TopbarLeft/Investment", "Canvas/MainUI/TopbarLeft/RedCashBtn",
          "Canvas/MainUI/TopbarLeft/Countdown", "Canvas/MainUI/TopbarLeft/TopbarLottery",
          "Canvas/MainUI/BtnLottery", "Canvas/MainUI/BtnSignIn", "Canvas/MainUI/WelfareIcon",
          "Canvas/MainUI/CashProfit", "Canvas/MainUI/CashProfitLimitEntry", "Canvas/MainUI/SupermanButton",
          "Canvas/MainUI/btnSuperman", "Canvas/MainUI/BottomBar/EnergyRedPacket",
          "Canvas/MainUI/BottomBar/TaskBar/Content", "Canvas/prefabs/GiftManager/UFO", "Canvas/MainUI/UFO"})
        (ActiveAt(path) ? shown : hidden) += std::string(" ") + path;
    std::fprintf(stderr, "shown:%s\nhidden:%s\n", shown.c_str(), hidden.c_str());
}

// The program's start-up, up to the running game scene.
// The game scene of a saved tower, running.
class Game {
public:
    Game() : game_(SaveProgress, Running) {
        // The workers of the floor under construction, then whatever opened at start-up closed.
        for (int station = 0; station < 3; ++station)
            game::BuildGame::Instance()->AddWorker(station, station, game::BuildGame::AddWorkerType::auto_);
        // One minute of play fills the pools and caches and lets the timed features come up.
        for (int i = 0; i < 3600; ++i) {
            HoldConstruction();
            CloseDialogs();
            bench::SettledFrame();
        }
    }

    static bool Running() {
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        return scene && scene->Name() == "Game" && game::BuildGame::Instance() &&
               engine::FindByPath("Canvas/MainUI") && engine::FindByPath("GameLifecycle");
    }

private:
    bench::RunningGame game_;
};

void BM_GameFrame(benchmark::State& state) {
    long long frames = 0;
    long long quiet = 0;  // frames that allocated nothing
    long long before = g_allocations.load();
    for (auto _ : state) {
        long long start = g_allocations.load(std::memory_order_relaxed);
        Frame();
        if (g_allocations.load(std::memory_order_relaxed) == start) ++quiet;
        ++frames;
    }
    long long allocations = g_allocations.load() - before;
    auto perFrame = [frames](long long n) {
        return frames ? static_cast<double>(n) / static_cast<double>(frames) : 0.0;
    };
    state.counters["allocs_per_frame"] = benchmark::Counter(perFrame(allocations));
    state.counters["alloc_free_frames"] = benchmark::Counter(perFrame(quiet));
    game::BuildGame* scene = game::BuildGame::Instance();
    state.counters["floors"] = static_cast<double>(scene ? scene->building.size() : 0);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void TraceAllocations(long long frames) {
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder before tracing starts
    g_traceThread = std::this_thread::get_id();
    g_traceCount = 0;
    g_tracing = true;
    for (long long i = 0; i < frames; ++i) Frame();
    g_tracing = false;
    PrintAllocationTraces(frames);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        Game game;
        PrintScene();
        benchmark::RunSpecifiedBenchmarks();
        if (const char* trace = std::getenv("BENCH_ALLOC_TRACE"))
            TraceAllocations(std::max(1, std::atoi(trace)));
        if (const char* shot = std::getenv("BENCH_SCREENSHOT")) {
            std::string why;
            engine::WindowOptions offscreen;
            offscreen.offscreen = true;
            if (!engine::Window::Open(offscreen, &why) || (Frame(), !engine::Window::Screenshot(shot, &why)))
                std::fprintf(stderr, "no screenshot: %s\n", why.c_str());
            engine::Window::Close();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_game_frame: %s\n", e.what());
        benchmark::Shutdown();
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
