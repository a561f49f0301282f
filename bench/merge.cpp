// The merge board's hot paths on the shipped board of the running game, full with twelve workers: one
// merge of two equal workers with its views and effects (the board is refilled outside the timing), and a
// forced save of the board.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/RunningGame.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"

namespace {

using game::MergeGameLogic;
using game::MergeItemType;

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

// The running game of a player past the guide with a full board, made at the first benchmark that needs it;
// none when the table has no such workers.
std::unique_ptr<bench::RunningGame> running;
bool filled = false;

game::MergeGame* Board() {
    if (!running) {
        running = std::make_unique<bench::RunningGame>(
            [] {
                filled = FillBoard();
                if (filled) MergeGameLogic::Instance().SaveGame(true);
            },
            [] { return !filled || game::MergeGame::Instance(); });
        for (int i = 0; i < 60; ++i) bench::SettledFrame();  // the start-up's own requests and windows
    }
    return filled ? game::MergeGame::Instance() : nullptr;
}

void BM_MergeOnFullBoard(benchmark::State& state) {
    game::MergeGame* board = Board();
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
        bench::SettledFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_SaveBoard(benchmark::State& state) {
    if (!Board()) {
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
