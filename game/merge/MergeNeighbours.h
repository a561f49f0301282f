#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/tower/BigInteger.h"

namespace engine {
class Sprite;
}

namespace game {

// The board's calls into the tower scene and the game manager, which fall back on the models when no
// scene stands. Main thread.
struct MergeNeighbours {
    // AddWorkerType values.
    static constexpr int AddWorkerDrag = 0;
    static constexpr int AddWorkerClick = 1;
    static constexpr int AddWorkerAuto = 2;

    // BuildGame.Instance.AddWorker(workerIdx, stationIndex, workerType). Without a tower scene the tower
    // model takes the worker itself (BuildGameLogic.SetWorker on that station, the first free one for -1,
    // the lowest-level one when all are taken) and both models are saved.
    static void SendWorker(int workerIdx, int stationIndex, int workerType);
    // GameManager.Instance.GetWorkerIcon(icon); without a game manager the sprite "worker" + icon of the
    // worker atlas "atlas/MergeItems".
    static std::shared_ptr<engine::Sprite> WorkerIcon(const std::string& icon);
};

}  // namespace game
