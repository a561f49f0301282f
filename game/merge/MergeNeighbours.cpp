/*
 * Hands a board worker to the tower and finds worker pictures, asking the live scene object first
 * and falling back on the models or the atlas when there is none.
 */
#include "game/merge/MergeNeighbours.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/framework/ResManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"
#include "game/tower/GlobalConstants.h"

namespace game {

void MergeNeighbours::SendWorker(int workerIdx, int stationIndex, int workerType) {
    if (BuildGame* scene = BuildGame::Instance()) {
        scene->AddWorker(workerIdx, stationIndex, static_cast<BuildGame::AddWorkerType>(workerType));
        return;
    }
    BuildGameLogic& tower = BuildGameLogic::Instance();
    int station = tower.ChooseWorkerStation(stationIndex);
    // A negative station means none could be chosen, and nothing is changed or saved.
    if (station < 0) return;
    if (!MergeGameLogic::Instance().GetItem(workerIdx)) {
        engine::Log::Warning("MergeNeighbours.SendWorker: no item at board index " +
                             std::to_string(workerIdx));
        return;
    }
    bool isChange = false;
    if (!tower.SetWorker(station, workerIdx, isChange)) return;
    // Both models are saved together, and only after SetWorker accepted, so the stored tower and
    // board agree about the worker.
    tower.SaveGame(true);
    MergeGameLogic::Instance().SaveGame(true);
}

std::shared_ptr<engine::Sprite> MergeNeighbours::WorkerIcon(const std::string& icon) {
    if (GameManager* manager = GameManager::Instance()) return manager->GetWorkerIcon(icon);
    auto atlas = ResManager::Instance().LoadSpriteAtlas(GlobalConstants::RES_KEY_MERGE);
    return atlas ? atlas->GetSprite("worker" + icon) : nullptr;
}

}  // namespace game
