#include "game/merge/MergeNeighbours.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/framework/ResManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GlobalConstants.h"

namespace game {

void MergeNeighbours::MergeLevelUpGuided() {
    if (GuideMergeLevelUp) GuideMergeLevelUp();
}

void MergeNeighbours::WorkerMergedGuided() {
    if (GuideWorkerMerged) GuideWorkerMerged();
}

void MergeNeighbours::RedPacketEnergy(int energy) {
    if (AddRedPacketEnergy) AddRedPacketEnergy(energy);
}

void MergeNeighbours::CashProfitTask(const std::string& taskId) {
    if (CashProfitAddDoTask) CashProfitAddDoTask(taskId);
}

void MergeNeighbours::FuCat(const BigInteger& coins, int level, std::function<void(bool)> onResult) {
    if (TryGetFuCat) {
        TryGetFuCat(coins, level, std::move(onResult));
        return;
    }
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.currency.AddCoins(coins);
    tower.ShowCointToast(coins);
    if (onResult) onResult(false);
}

void MergeNeighbours::SendWorker(int workerIdx, int stationIndex, int workerType) {
    if (AddWorker) {
        AddWorker(workerIdx, stationIndex, workerType);
        return;
    }
    BuildGameLogic& tower = BuildGameLogic::Instance();
    int station = stationIndex;
    if (station < 0) station = tower.GetFreeWorkerStation();
    if (station < 0) station = tower.GetLowerLevelWorkerStationIndex();
    if (station < 0) return;
    if (!MergeGameLogic::Instance().GetItem(workerIdx)) {
        engine::Log::Warning("MergeNeighbours.SendWorker: no item at board index " +
                             std::to_string(workerIdx));
        return;
    }
    bool isChange = false;
    if (!tower.SetWorker(station, workerIdx, isChange)) return;
    tower.SaveGame(true);
    MergeGameLogic::Instance().SaveGame(true);
}

std::shared_ptr<engine::Sprite> MergeNeighbours::WorkerIcon(const std::string& icon) {
    if (GetWorkerIcon) return GetWorkerIcon(icon);
    auto atlas = ResManager::Instance().LoadSpriteAtlas(GlobalConstants::RES_KEY_MERGE);
    return atlas ? atlas->GetSprite("worker" + icon) : nullptr;
}

std::optional<int> MergeNeighbours::FreeBoxRedPacket() {
    return QueryFreeBoxRedPacket ? QueryFreeBoxRedPacket() : std::nullopt;
}

bool MergeNeighbours::RainRedPacket() {
    return QueryRainRedPacket && QueryRainRedPacket();
}

void MergeNeighbours::ShowRainRedPacketDialog() {
    if (TryShowRainRedPacketDialog) TryShowRainRedPacketDialog();
}

void MergeNeighbours::ClaimFreeBoxRedPacket(std::function<void(bool)> onResult) {
    if (GotRedPacketFreeBox) {
        GotRedPacketFreeBox(std::move(onResult));
        return;
    }
    if (onResult) onResult(false);
}

}  // namespace game
