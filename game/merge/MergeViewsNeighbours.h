#pragma once

#include <functional>

namespace game {

// What the board's input, buttons and dialogs ask of parts of the game that are not plain singletons
// here: the cash tasks and the new-player guide's steps. The guide's running flag is
// PlatformNeighbours::IsInGuide and its NextStep is TowerSceneNeighbours::GuideNextStep. Each owner (or
// the program's wiring) sets its entries when it installs; an entry left empty answers the "absent"
// value given beside it and does nothing else. Main thread.
struct MergeViewsNeighbours {
    // CashController.GetInstance().AddDoCashTask(type) with the CashTaskType value. Empty: nothing.
    static inline std::function<void(int cashTaskType)> AddDoCashTask;
    // GuideManager.Instance.isGuideing: a guide step is shown and waits. Empty: false.
    static inline std::function<bool()> IsGuideing;
    // GuideManager.IsBuyWorkerStep(). Empty: false.
    static inline std::function<bool()> IsBuyWorkerStep;
    // GuideManager.SpawnClicked(). Empty: nothing.
    static inline std::function<void()> SpawnClicked;

    // CashTaskType compound_worker.
    static constexpr int CashTaskCompoundWorker = 4;

    // Calls with the "absent" answers.
    static void CashTask(int type) {
        if (AddDoCashTask) AddDoCashTask(type);
    }
    static bool Guideing() { return IsGuideing && IsGuideing(); }
    static bool BuyWorkerStep() { return IsBuyWorkerStep && IsBuyWorkerStep(); }
    static void GuideSpawnClicked() {
        if (SpawnClicked) SpawnClicked();
    }
};

}  // namespace game
