// The tower model's hot paths on a full 25-floor tower: the 2-second income tick, one 0.01 s
// construction step of the top floor with three workers, and a forced save of the tower.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorSData.h"
#include "sim/android/Android.h"

namespace {

using game::BuildGameLogic;
using game::BuildingStatus;

// 24 floors in business and the 25th under construction with three workers of its level.
BuildGameLogic& FullTower() {
    engine::Log::SetConsole(false);
    if (!sim::android::IsInstalled()) sim::android::Install();
    engine::Settings::DeleteAll();
    BuildGameLogic::DestroyInstance();
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.LoadGame();
    auto& floors = tower.data->Floors;
    for (int i = 1; i <= 25; ++i) {
        auto row = tower.GetFloorStaticDataByIndex(i);
        auto f = std::make_shared<game::FloorData>();
        f->ID = row->id;
        f->floorIndex = i;
        f->floorContentID = 100 + i;
        f->status = i < 25 ? BuildingStatus::InBusiness : BuildingStatus::UnderConstuction;
        f->ConstructStartTime = 1767196800;
        f->TimeUsed = i < 25 ? 0.0f : 1.5f;
        f->additionPercent = 0.15f;
        f->level = 3;
        if (i % 4 == 0) f->AddFlag(game::FloorData::FLAG_INCOME_INCREASE);
        floors.push_back(f);
    }
    auto worker = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(
        floors.back()->StaticData()->worker_level);
    tower.data->workers = {worker->id, worker->id, worker->id};
    tower.data->workerPool = {worker->id, worker->id};
    tower.CalculateFloorConstructionTime();
    return tower;
}

void BM_IncomeTick(benchmark::State& state) {
    BuildGameLogic& tower = FullTower();
    for (auto _ : state) tower.UpdateBuilding();
    benchmark::DoNotOptimize(tower.currency.coins);
}
BENCHMARK(BM_IncomeTick)->Unit(benchmark::kMicrosecond);

void BM_ConstructionStep(benchmark::State& state) {
    BuildGameLogic& tower = FullTower();
    // A construction time out of reach, so every step is an ordinary one.
    tower.GetBuildingUnderConstruction()->TimeUsed = -1e9f;
    for (auto _ : state) {
        tower.UpdateConstruction(0.01f);
        tower.UpdateWorkerPool();
    }
    benchmark::DoNotOptimize(tower.GetBuildingUnderConstruction()->TimeUsed);
}
BENCHMARK(BM_ConstructionStep)->Unit(benchmark::kMicrosecond);

void BM_SaveTower(benchmark::State& state) {
    BuildGameLogic& tower = FullTower();
    for (auto _ : state) tower.SaveGame(true);
}
BENCHMARK(BM_SaveTower)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
