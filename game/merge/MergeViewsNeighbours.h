#pragma once

#include <functional>

#include "game/framework/LogOnce.h"

namespace game {

// What the board's input, buttons and dialogs ask of the daily task counters (TaskManager), which come
// with later work. The task feature sets these entries when it installs; while an entry is unset, a
// call logs an error once and does nothing else. Main thread.
struct MergeViewsNeighbours {
    // TaskManager.Instance.RecordShopBuyWorker() (which also counts a purchase).
    static inline std::function<void()> RecordShopBuyWorker;
    // TaskManager.Instance.RecordBuyWorker().
    static inline std::function<void()> RecordBuyWorker;
    // TaskManager.Instance.RecordAutoMerge().
    static inline std::function<void()> RecordAutoMerge;
    // TaskManager.Instance.RecordDoubleIncome().
    static inline std::function<void()> RecordDoubleIncome;

    static void ShopBuyWorkerRecorded() { Run(RecordShopBuyWorker, "RecordShopBuyWorker"); }
    static void BuyWorkerRecorded() { Run(RecordBuyWorker, "RecordBuyWorker"); }
    static void AutoMergeRecorded() { Run(RecordAutoMerge, "RecordAutoMerge"); }
    static void DoubleIncomeRecorded() { Run(RecordDoubleIncome, "RecordDoubleIncome"); }

private:
    static void Run(const std::function<void()>& entry, const char* name) {
        if (entry)
            entry();
        else
            LogErrorOnce(std::string("MergeViewsNeighbours.") + name + " is unset");
    }
};

}  // namespace game
