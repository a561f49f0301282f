// The merge board's hot paths on the shipped board of the running game, full with twelve workers: one
// merge of two equal workers with its views and effects (the board is refilled outside the timing), and a
// forced save of the board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/Boot.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/net/CommonConfigManager.h"
#include "sim/android/UiThread.h"

namespace {

namespace fs = std::filesystem;
using game::MergeGameLogic;
using game::MergeItemType;

constexpr float kFrame = 1.0f / 60;

// A benchmark that cannot run as meant fails the program, so that a broken one is noticed.
bool failed = false;

void Fail(benchmark::State& state, const char* why) {
    failed = true;
    state.SkipWithError(why);
}

// The id of the worker of a level in the shipped table (ids are the table's business, levels are not).
int WorkerOfLevel(int level) {
    auto row = MergeGameLogic::Instance().GetStaticMergItemDataByLevel(level);
    return row ? row->id : -1;
}

// Twelve workers, two of each of the levels 4 to 9, so every slot holds a worker and 0 and 1 are equal.
// False when the table has no such workers.
bool FillBoard() {
    MergeGameLogic& logic = MergeGameLogic::Instance();
    for (int i = 0; i < 12; ++i) {
        auto worker = logic.NewItem(MergeItemType::TYPE_WOKRER, WorkerOfLevel(4 + i / 2));
        if (!worker) return false;
        logic.SetItem(i, worker);
    }
    return true;
}

// A frame as the program runs it faster than real time: the answers in flight arrive first.
void Frame() {
    sim::android::UiThread::WaitIdle(10);
    engine::WebRequest::WaitForTransfers(10);
    engine::Clock::Advance(16);
    engine::Engine::Tick(kFrame);
}

// The program's start-up for a player past the guide with a full board, up to the running board.
class Game {
public:
    Game() : dir_(fs::temp_directory_path() / "towergame-bench-merge") {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Log::SetConsole(false);
        app::Boot::Options o;
        o.dataDir = dir_;
        o.clockMillis = 1767196800000;
        o.seed = 7;
        o.androidOnGameClock = true;
        boot_ = std::make_unique<app::Boot>(std::move(o));
        if (!FillBoard()) return;
        MergeGameLogic::Instance().SaveGame(true);
        engine::Settings::SetInt("KEY_AGREEMENT",
                                 game::CommonConfigManager::GetInstance().commonConfigWithFallback().version);
        engine::Settings::SetInt("IsGuideFinishKey", 1);
        engine::Settings::Save();
        engine::SceneManager::LoadSceneNow(engine::Config::GetString("startScene", "Entry"));
        for (int i = 0; i < 60 * 60 && !game::MergeGame::Instance(); ++i) Frame();
        for (int i = 0; i < 60; ++i) Frame();
        board_ = game::MergeGame::Instance();
    }
    ~Game() {
        engine::Engine::Quit();
        boot_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The shipped board, or none when the table has no such workers or the board did not come up.
    game::MergeGame* Board() const { return board_; }

private:
    fs::path dir_;
    std::unique_ptr<app::Boot> boot_;
    game::MergeGame* board_ = nullptr;
};

std::unique_ptr<Game> running;

Game& Running() {
    if (!running) running = std::make_unique<Game>();
    return *running;
}

void BM_MergeOnFullBoard(benchmark::State& state) {
    game::MergeGame* board = Running().Board();
    if (!board) {
        Fail(state, "no full board: the worker table has no levels 4 to 9, or the board did not come up");
        return;
    }
    MergeGameLogic& logic = MergeGameLogic::Instance();
    const int worker = WorkerOfLevel(4);
    for (auto _ : state) {
        bool merged = board->MergeLevelUp(0, 1, false);
        if (!merged) {
            Fail(state, "the two workers did not merge");
            break;
        }
        state.PauseTiming();
        logic.GetItem(1)->ID = worker;
        board->SpawnItem(MergeItemType::TYPE_WOKRER, worker, false);
        Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_SaveBoard(benchmark::State& state) {
    if (!Running().Board()) {
        Fail(state, "no full board: the worker table has no levels 4 to 9, or the board did not come up");
        return;
    }
    MergeGameLogic& logic = MergeGameLogic::Instance();
    for (auto _ : state) logic.SaveGame(true);
}
BENCHMARK(BM_SaveBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    running.reset();
    return failed ? 1 : 0;
}
