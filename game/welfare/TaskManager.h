#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "game/common/BigInteger.h"
#include "game/framework/StaticData.h"

namespace game {

// A row of "taskList": one task of the guided chain.
class TaskSData : public StaticData {
public:
    int id = 0;
    std::string title;
    std::string type;
    int reward = 0;
    int rewardType = 0;
    int target = 0;
    int targetLevel = 0;
    int action = 0;
    std::string actionType;
    std::string actionTip;
    int valid = 1;
    int next = 0;
    int sort = 0;

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("title", title);
        v("type", type);
        v("reward", reward);
        v("rewardType", rewardType);
        v("target", target);
        v("targetLevel", targetLevel);
        v("action", action);
        v("actionType", actionType);
        v("actionTip", actionTip);
        v("valid", valid);
        v("next", next);
        v("sort", sort);
    }
};

enum class TaskType {
    Employ = 0,
    Merge = 1,
    Build = 2,
    Select = 3,
    Send = 4,
    SpeedClick = 5,
    AutoMerge = 6,
    DoubleIncome = 7,
    ShopBuy = 8
};

enum class TaskActionType { FingerClick = 0, FingerMove = 1, Tip = 2, CameraFinger = 3, Camera = 4 };

struct TaskDataModel {
    std::optional<TaskType> type;  // none for a type text that names no value
    BigInteger rewardCoin;
    std::optional<TaskActionType> actionType;
    std::shared_ptr<const TaskSData> taskSData;
};

// The chain of guided tasks from "taskList" and the player's lifetime action counters, kept in stored
// settings. A lazily created singleton; main thread.
class TaskManager {
public:
    static inline const std::string CurrentTaskIdKey = "CurrentTaskIdKey";
    static inline const std::string TaskMergeLevelCountKey = "TaskMergeLevelCountKey";
    static inline const std::string TaskBuyWorkerCountKey = "TaskBuyWorkerCountKey";
    static inline const std::string TaskShopBuyWorkerCountKey = "TaskShopBuyWorkerCountKey";
    static inline const std::string TaskSendWorkerCountKey = "TaskSendWorkerCountKey";
    static inline const std::string TaskSpeedClickCountKey = "TaskSpeedClickCountKey";
    static inline const std::string TaskAutoMergeCountKey = "TaskAutoMergeCountKey";
    static inline const std::string TaskDoubleIncomeCountKey = "TaskDoubleIncomeCountKey";
    static constexpr int kFirstTaskId = 100001;

    static TaskManager& Instance();
    // Drops the manager (a restart of the game without a new process).
    static void DestroyInstance();

    int currentTaskId = kFirstTaskId;
    bool taskAllComplete = false;
    std::shared_ptr<const TaskDataModel> currentTask;  // none when finished or the id names no row
    std::map<int, std::shared_ptr<const TaskDataModel>> taskModelDic;
    std::map<int, int> mergeCountDic;
    int buyWorkerCount = 0;
    int shopBuyCount = 0;
    int sendWorkCount = 0;
    int speedClickCount = 0;
    int autoMergeCount = 0;
    int doubleIncomeCount = 0;

    void RecordBuyWorker();
    void RecordShopBuyWorker();
    void RecordSendWorker();
    void RecordSpeedClick();
    void RecordAutoMerge();
    void RecordDoubleIncome();
    void RecordMergeWorker(int level);

    int GetBuyWorkerCount() const { return buyWorkerCount; }
    int GetMergeWorkerCount(int level) const;
    std::shared_ptr<const TaskDataModel> GetTaskModelWithId(int id) const;

    bool IsCurrentTaskComplete() const;
    std::string GetCurrentTaskTitle() const;
    std::string GetCountRichString(int com) const;
    // The next valid task after the current one; 0 ends the chain (also on a missing row or a cycle).
    int GetNextTaskId() const;
    void SetNextTask();
    // Points the player to what the unfinished current task asks for.
    void UnCompleteClickAction();

private:
    TaskManager();
    // The current task's count; none for a type that has no rule.
    std::optional<int> CurrentCount() const;
    std::optional<int> CountOf(const TaskDataModel& task) const;
    bool IsComplete(const TaskDataModel& task) const;
    // "CurrentTaskIdKey" as stored: a number kept as text is read; an id that names no task is refused
    // (kept aside, logged) and the chain goes on at FirstTaskNotDone.
    int ReadStoredTaskId() const;
    // The first valid task of the chain that is not complete; 0 when every one is.
    int FirstTaskNotDone() const;
    static void Add(int& counter, const std::string& key);

    static inline std::unique_ptr<TaskManager> instance_;
};

}  // namespace game
