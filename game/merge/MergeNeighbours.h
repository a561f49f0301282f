#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/tower/BigInteger.h"

namespace engine {
class Sprite;
}

namespace game {

// What the merge board asks of features that come with later work: the task counters. Each owner sets its
// entries when it installs; while an entry is unset, a call logs an error once and answers as given beside
// it. Also here: the board's calls into the tower scene and the game manager, which fall back on the models
// when no scene stands. Main thread.
struct MergeNeighbours {
    // TaskHelper.ToggleTaskProgress(key). Unset: nothing.
    static inline std::function<void(const std::string& key)> ToggleTaskProgress;
    // TaskManager.Instance.RecordMergeWorker(level). Unset: nothing.
    static inline std::function<void(int level)> RecordMergeWorker;

    // AddWorkerType values.
    static constexpr int AddWorkerDrag = 0;
    static constexpr int AddWorkerClick = 1;
    static constexpr int AddWorkerAuto = 2;

    static void TaskProgress(const std::string& key);
    static void MergeWorkerRecorded(int level);
    // BuildGame.Instance.AddWorker(workerIdx, stationIndex, workerType). Without a tower scene the tower
    // model takes the worker itself (BuildGameLogic.SetWorker on that station, the first free one for -1,
    // the lowest-level one when all are taken) and both models are saved.
    static void SendWorker(int workerIdx, int stationIndex, int workerType);
    // GameManager.Instance.GetWorkerIcon(icon); without a game manager the sprite "worker" + icon of the
    // worker atlas "atlas/MergeItems".
    static std::shared_ptr<engine::Sprite> WorkerIcon(const std::string& icon);
};

}  // namespace game
