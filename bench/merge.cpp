// The merge board's hot paths on a full board of twelve workers: one merge of two equal workers with
// its views and effects (the board is refilled outside the timing), and a forced save of the board.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/World.h"
#include "game/GameRegistration.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "sim/android/Android.h"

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

void OpenStore() {
    engine::Log::SetConsole(false);
    if (!sim::android::IsInstalled()) sim::android::Install();
    static bool opened = false;
    if (!opened) {
        auto dir = std::filesystem::temp_directory_path() / "towergame-bench-merge";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Paths::SetPersistentData(dir);
        engine::Settings::Open(dir);
        opened = true;
    }
    engine::Settings::DeleteAll();
    MergeGameLogic::DestroyInstance();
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

// The board scene on a full board, or none when the board cannot be filled.
game::MergeGame* FullBoard() {
    OpenStore();
    engine::InstallTweens();
    engine::InstallUi();
    engine::InstallWorld();
    game::RegisterComponents();  // the board's templates hold components of several subsystems
    if (!FillBoard()) return nullptr;
    engine::SceneObject* canvas = engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* root = engine::SceneObject::CreateUI("MergeBoard", canvas);
    engine::SceneObject::CreateUI("MergeParticle", root)
        ->AddComponent<engine::SkeletonGraphic>()
        ->animations.push_back({"animation", 0.5f});
    engine::SceneObject* board = engine::SceneObject::CreateUI("Board", root);
    engine::SceneObject::CreateUI("GameFiled", board);
    auto* game = root->AddComponent<game::MergeGame>();
    game->gameboard = board;
    engine::Engine::Tick(1.0f / 60);
    engine::Engine::Tick(1.0f / 60);
    return game;
}

void BM_MergeOnFullBoard(benchmark::State& state) {
    game::MergeGame* board = FullBoard();
    if (!board) {
        Fail(state, "the worker table has no levels 4 to 9");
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
        engine::Engine::Tick(1.0f / 60);
        state.ResumeTiming();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_MergeOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_SaveBoard(benchmark::State& state) {
    OpenStore();
    if (!FillBoard()) {
        Fail(state, "the worker table has no levels 4 to 9");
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
    engine::Settings::Close();
    if (sim::android::IsInstalled()) sim::android::Shutdown();
    return failed ? 1 : 0;
}
