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
#include "game/framework/FrameworkRegistration.h"
#include "game/framework/WindowsRegistration.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeRegistration.h"
#include "sim/android/Android.h"

namespace {

using game::MergeGameLogic;
using game::MergeItemType;

constexpr int kFirstWorker = 1001;  // level 1 of the shipped table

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

// Twelve workers, two of each of six levels, so every slot holds a worker and 0 and 1 are equal.
void FillBoard() {
    MergeGameLogic& logic = MergeGameLogic::Instance();
    for (int i = 0; i < 12; ++i)
        logic.SetItem(i, logic.NewItem(MergeItemType::TYPE_WOKRER, kFirstWorker + 3 + i / 2));
}

game::MergeGame* FullBoard() {
    OpenStore();
    engine::InstallTweens();
    engine::InstallUi();
    engine::InstallWorld();
    game::RegisterFrameworkComponents();
    game::RegisterFrameworkWindowComponents();
    game::RegisterMergeComponents();
    FillBoard();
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
    MergeGameLogic& logic = MergeGameLogic::Instance();
    for (auto _ : state) {
        bool merged = board->MergeLevelUp(0, 1, false);
        benchmark::DoNotOptimize(merged);
        state.PauseTiming();
        logic.GetItem(1)->ID = kFirstWorker + 3;
        board->SpawnItem(MergeItemType::TYPE_WOKRER, kFirstWorker + 3, false);
        engine::Engine::Tick(1.0f / 60);
        state.ResumeTiming();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_MergeOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_SaveBoard(benchmark::State& state) {
    OpenStore();
    FillBoard();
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
    return 0;
}
