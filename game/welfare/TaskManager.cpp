/*
 * Drives the chain of tasks read from the task table. The game reports actions through the Record
 * methods, which raise counters and save them at once. IsComplete compares these counters, or the
 * state of the tower, with the current row. SetNextTask follows the rows' `next` ids, and id 0
 * stands for the end of the chain. On construction the table and counters are loaded before the
 * current id, because recovering an unusable id walks the chain and checks which tasks are done.
 */
#include "game/welfare/TaskManager.h"

#include <algorithm>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/SaveBackup.h"
#include "game/features/GuideManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

constexpr const char* kTaskList = "taskList";
constexpr float kCameraFingerOffset = 5.22f;

// Compares the exact text, case included. An unknown name gives no value instead of an error: a
// task without a type does not complete, and one without an action does nothing on a tap.
template <class E, size_t N>
std::optional<E> ParseName(const std::string& text, const std::pair<const char*, E> (&names)[N]) {
    for (const auto& [name, value] : names)
        if (text == name) return value;
    return std::nullopt;
}

std::optional<TaskType> ParseTaskType(const std::string& text) {
    static const std::pair<const char*, TaskType> names[] = {
        {"Employ", TaskType::Employ},       {"Merge", TaskType::Merge},
        {"Build", TaskType::Build},         {"Select", TaskType::Select},
        {"Send", TaskType::Send},           {"SpeedClick", TaskType::SpeedClick},
        {"AutoMerge", TaskType::AutoMerge}, {"DoubleIncome", TaskType::DoubleIncome},
        {"ShopBuy", TaskType::ShopBuy}};
    return ParseName(text, names);
}

std::optional<TaskActionType> ParseActionType(const std::string& text) {
    static const std::pair<const char*, TaskActionType> names[] = {
        {"FingerClick", TaskActionType::FingerClick},
        {"FingerMove", TaskActionType::FingerMove},
        {"Tip", TaskActionType::Tip},
        {"CameraFinger", TaskActionType::CameraFinger},
        {"Camera", TaskActionType::Camera}};
    return ParseName(text, names);
}

// The floor index of the floor under construction, else the floors in business.
int SelectedFloor(const BuildGameLogic& tower) {
    auto f = tower.GetBuildingUnderConstruction();
    return f ? f->floorIndex : tower.GetInBusinessFloorCount();
}

}  // namespace

TaskManager& TaskManager::Instance() {
    if (!instance_) instance_.reset(new TaskManager());
    return *instance_;
}

void TaskManager::DestroyInstance() {
    // The next Instance() call builds a new manager from the table and the saved values.
    instance_.reset();
}

TaskManager::TaskManager() {
    StaticDataManager& data = StaticDataManager::Instance();
    try {
        // A table already loaded is reused. A failed load is logged and not passed on, leaving the
        // manager without models.
        if (!data.HasTable(kTaskList)) data.LoadCSV<TaskSData>(kTaskList);
    } catch (const StaticDataError& e) {
        engine::Log::Warning(std::string("TaskManager: ") + e.what());
    }
    if (auto rows = data.getDict<TaskSData>()) {
        for (auto [id, row] : *rows) {
            auto model = std::make_shared<TaskDataModel>();
            model->type = ParseTaskType(row->type);
            // The table's reward is passed to GetBasePrice, and the price it returns becomes the
            // coin reward. It is worked out once, here.
            model->rewardCoin = WorkShopManager::Instance().GetBasePrice(row->reward);
            model->actionType = ParseActionType(row->actionType);
            model->taskSData = row;
            taskModelDic[row->id] = model;
        }
    }

    std::string merges = engine::Settings::GetString(TaskMergeLevelCountKey);
    if (!merges.empty()) {
        // With exceptions turned off, unreadable text gives a discarded value. That is not an
        // object, so it ends in the warning and the merge counts start empty.
        nlohmann::json map = nlohmann::json::parse(merges, nullptr, false);
        if (!map.is_object())
            engine::Log::Warning("TaskManager: unreadable " + TaskMergeLevelCountKey);
        else
            for (const auto& [key, value] : map.items()) {
                auto level = engine::Format::ParseInt(key);
                // A bad entry is skipped on its own, and the other levels keep their counts.
                if (level && value.is_number_integer())
                    mergeCountDic[static_cast<int>(*level)] = value.get<int>();
            }
    }
    buyWorkerCount = engine::Settings::GetInt(TaskBuyWorkerCountKey, 0);
    shopBuyCount = engine::Settings::GetInt(TaskShopBuyWorkerCountKey, 0);
    sendWorkCount = engine::Settings::GetInt(TaskSendWorkerCountKey, 0);
    speedClickCount = engine::Settings::GetInt(TaskSpeedClickCountKey, 0);
    autoMergeCount = engine::Settings::GetInt(TaskAutoMergeCountKey, 0);
    doubleIncomeCount = engine::Settings::GetInt(TaskDoubleIncomeCountKey, 0);

    if (engine::Settings::HasKey(CurrentTaskIdKey)) currentTaskId = ReadStoredTaskId();
    // 0 is what SetNextTask stores at the end of the chain, so a finished chain stays finished
    // after a restart.
    if (currentTaskId == 0) taskAllComplete = true;
    currentTask = GetTaskModelWithId(currentTaskId);
}

// Returns the saved id if it is usable, else repairs the save. It needs taskModelDic and the
// counters to be filled.
int TaskManager::ReadStoredTaskId() const {
    // A marker for "not stored as an int". 0 would not do, since it already means a finished
    // chain.
    constexpr int kNotAnInt = std::numeric_limits<int>::min();
    int id = engine::Settings::GetInt(CurrentTaskIdKey, kNotAnInt);
    const std::string text = engine::Settings::GetString(CurrentTaskIdKey);
    if (id == kNotAnInt) {
        // A number kept as text is still the number.
        auto number = engine::Format::ParseInt(text);
        // The range test precedes the narrowing cast. The text "12" becomes 12 and is written back
        // as an int, so the next start reads it directly.
        if (number && *number >= 0 && *number <= std::numeric_limits<int>::max()) {
            id = static_cast<int>(*number);
            engine::Settings::SetInt(CurrentTaskIdKey, id);
        }
    }
    // Accepts the end marker and ids that have a row in the table. Everything else, negative
    // numbers included, goes to the recovery below.
    if (id == 0 || (id != kNotAnInt && taskModelDic.contains(id))) return id;
    // Which task was current cannot be told. The chain goes on at the first task not yet done, so no
    // reward is offered that may have been taken, and none that lies ahead is lost.
    const std::string kept = SaveBackup::Keep(CurrentTaskIdKey + "_BACKUP", text);
    int resumed = FirstTaskNotDone();
    engine::Log::Error("TaskManager: the stored " + CurrentTaskIdKey + " '" + text + "' names no task of " +
                       kTaskList + "; it is kept under \"" + kept + "\" and the chain goes on at " +
                       std::to_string(resumed));
    engine::Settings::SetInt(CurrentTaskIdKey, resumed);
    return resumed;
}

// Walks from the first id and skips rows that are finished or marked invalid. If 1 is done, 2 is
// invalid and 3 is open, the result is 3. A missing row or the end of the chain gives 0, which the
// constructor takes as all complete.
int TaskManager::FirstTaskNotDone() const {
    std::set<int> seen;
    // The set of visited ids ends the walk when `next` leads back to an earlier task.
    for (int id = kFirstTaskId; id != 0 && seen.insert(id).second;) {
        auto model = GetTaskModelWithId(id);
        if (!model) return 0;
        if (model->taskSData->valid != 0 && !IsComplete(*model)) return id;
        id = model->taskSData->next;
    }
    return 0;
}

void TaskManager::Add(int& counter, const std::string& key) {
    ++counter;
    // Saved on each step, so the count does not depend on a later save.
    engine::Settings::SetInt(key, counter);
}

void TaskManager::RecordBuyWorker() {
    Add(buyWorkerCount, TaskBuyWorkerCountKey);
}

void TaskManager::RecordShopBuyWorker() {
    Add(shopBuyCount, TaskShopBuyWorkerCountKey);
    // A purchase in the shop also counts as hiring, so one call advances both ShopBuy and Employ
    // tasks.
    RecordBuyWorker();
}

void TaskManager::RecordSendWorker() {
    Add(sendWorkCount, TaskSendWorkerCountKey);
}

void TaskManager::RecordSpeedClick() {
    Add(speedClickCount, TaskSpeedClickCountKey);
}

void TaskManager::RecordAutoMerge() {
    Add(autoMergeCount, TaskAutoMergeCountKey);
}

void TaskManager::RecordDoubleIncome() {
    Add(doubleIncomeCount, TaskDoubleIncomeCountKey);
}

void TaskManager::RecordMergeWorker(int level) {
    ++mergeCountDic[level];
    nlohmann::json map = nlohmann::json::object();
    // JSON object keys are text, so the level is written as a string and parsed back in the
    // constructor. Two merges to level 3 and one to level 4 give {"3":2,"4":1}.
    for (const auto& [l, count] : mergeCountDic) map[std::to_string(l)] = count;
    engine::Settings::SetString(TaskMergeLevelCountKey, map.dump());
}

int TaskManager::GetMergeWorkerCount(int level) const {
    // Looked up with find, since operator[] would add an entry and cannot be used in a const
    // method.
    auto it = mergeCountDic.find(level);
    return it == mergeCountDic.end() ? 0 : it->second;
}

std::shared_ptr<const TaskDataModel> TaskManager::GetTaskModelWithId(int id) const {
    auto it = taskModelDic.find(id);
    return it == taskModelDic.end() ? nullptr : it->second;
}

std::optional<int> TaskManager::CurrentCount() const {
    return currentTask ? CountOf(*currentTask) : std::nullopt;
}

// The number shown in the title. Counted tasks return their running total, which goes on from
// earlier tasks of the same type, while Build and Select return 1 or 0 for reached or not.
std::optional<int> TaskManager::CountOf(const TaskDataModel& task) const {
    if (!task.type) return std::nullopt;
    const TaskSData& row = *task.taskSData;
    const BuildGameLogic& tower = BuildGameLogic::Instance();
    switch (*task.type) {
        case TaskType::Employ:
            return buyWorkerCount;
        case TaskType::Merge:
            return GetMergeWorkerCount(row.targetLevel);
        case TaskType::Build:
            // With a target level of 3, two floors in business give 0 and three give 1.
            return tower.GetInBusinessFloorCount() >= row.targetLevel ? 1 : 0;
        case TaskType::Select:
            return SelectedFloor(tower) >= row.targetLevel ? 1 : 0;
        case TaskType::Send:
            return sendWorkCount;
        case TaskType::SpeedClick:
            return speedClickCount;
        case TaskType::AutoMerge:
            return autoMergeCount;
        case TaskType::DoubleIncome:
            return doubleIncomeCount;
        case TaskType::ShopBuy:
            return shopBuyCount;
    }
    return std::nullopt;
}

bool TaskManager::IsCurrentTaskComplete() const {
    return currentTask && IsComplete(*currentTask);
}

// Build and Select are measured against targetLevel, the other types against target. For a merge
// task, targetLevel picks the counter and target says how many are needed.
bool TaskManager::IsComplete(const TaskDataModel& task) const {
    if (!task.type) return false;
    const TaskSData& row = *task.taskSData;
    const BuildGameLogic& tower = BuildGameLogic::Instance();
    switch (*task.type) {
        case TaskType::Build:
            return tower.GetInBusinessFloorCount() >= row.targetLevel;
        case TaskType::Select:
            return SelectedFloor(tower) >= row.targetLevel;
        default:
            // The type was checked above, and CountOf returns a number for each of the types that
            // get here.
            return *CountOf(task) >= row.target;
    }
}

std::string TaskManager::GetCurrentTaskTitle() const {
    if (!currentTask) return {};
    std::string title = currentTask->taskSData->title;
    // A task of unknown type keeps its plain title.
    if (auto count = CurrentCount()) title += GetCountRichString(*count);
    return title;
}

std::string TaskManager::GetCountRichString(int com) const {
    int target = currentTask ? currentTask->taskSData->target : 0;
    // The count is cut off at the target, so 7 of 5 reads 5/5.
    return engine::Format::Compose("<color=#ff9341>（{0}/{1}）</color>", std::min(com, target), target);
}

// Finds the next valid task without changing anything. If 5 leads to 6 and 6 is marked invalid
// with next 7, the result is 7. Reaching the end gives 0, as do a missing row and a cycle of
// invalid rows, which are logged as well.
int TaskManager::GetNextTaskId() const {
    if (!currentTask) return 0;
    std::set<int> seen{currentTaskId};
    int id = currentTask->taskSData->next;
    while (id != 0) {
        auto model = GetTaskModelWithId(id);
        if (!model) {
            engine::Log::Error("TaskManager: task " + std::to_string(id) + " is not in " + kTaskList);
            return 0;
        }
        if (model->taskSData->valid != 0) return id;
        // insert reports false for an id already visited. Without this test, invalid rows pointing
        // at each other would loop forever.
        if (!seen.insert(id).second) {
            engine::Log::Error("TaskManager: the invalid tasks of " + std::string(kTaskList) +
                               " form a cycle at " + std::to_string(id));
            return 0;
        }
        id = model->taskSData->next;
    }
    return 0;
}

void TaskManager::SetNextTask() {
    // Must come first, since GetNextTaskId starts from the currentTask that is replaced below.
    currentTaskId = GetNextTaskId();
    if (currentTaskId != 0) {
        currentTask = GetTaskModelWithId(currentTaskId);
        engine::Settings::SetInt(CurrentTaskIdKey, currentTaskId);
    } else {
        currentTask = nullptr;
        taskAllComplete = true;
        // The stored 0 makes the next start set taskAllComplete instead of looking for a task.
        engine::Settings::SetInt(CurrentTaskIdKey, 0);
    }
}

// Points the player to an unfinished task. The row's action chooses the kind of hint, and for the
// finger hints the task's type chooses the target. If the guide, board or tower it needs is
// absent, it does nothing.
void TaskManager::UnCompleteClickAction() {
    if (!currentTask || !currentTask->actionType) return;
    const TaskSData& row = *currentTask->taskSData;
    GuideManager* guide = GuideManager::Instance();
    BuildGame* tower = BuildGame::Instance();
    std::optional<TaskType> type = currentTask->type;
    switch (*currentTask->actionType) {
        case TaskActionType::FingerClick:
            if (!guide || !type) return;
            if (type == TaskType::Employ)
                guide->TaskEmployClick();
            else if (type == TaskType::DoubleIncome)
                guide->TaskDoubleIncomClick();
            else if (type == TaskType::ShopBuy)
                guide->TaskShopBuyClick();
            else if (type == TaskType::AutoMerge)
                guide->TaskAutoMergeClick();
            return;
        case TaskActionType::FingerMove:
            if (!guide || !type) return;
            if (type == TaskType::Merge) {
                MergeGame* board = MergeGame::Instance();
                if (!board) return;
                // Looks for a pair one level below the target: for a target level of 5, two of
                // level 4 to be merged. The finger moves from the first slot to the second, and
                // with fewer than two matches no hint appears.
                std::vector<int> slots = board->FindSameTwoBuildingIndexWithLevel(row.targetLevel - 1);
                if (slots.size() >= 2) guide->TaskMoveFinger(slots[0], slots[1]);
            } else if (type == TaskType::Send) {
                guide->TaskSendWorker();
            }
            return;
        case TaskActionType::Tip:
            UIManager::GetInstance().ShowToastBox(row.actionTip, 2);
            return;
        case TaskActionType::CameraFinger:
            if (!tower || !tower->TopFloor()) return;
            // Stops 5.22 below the top camera position: a top position of 20 moves the camera to
            // 14.78.
            tower->MovingCamAnimated(static_cast<float>(tower->TopCamPosition()) - kCameraFingerOffset);
            // The finger appears while a floor is under construction. Without one, the camera
            // still moves.
            if (guide && BuildGameLogic::Instance().GetBuildingUnderConstruction())
                guide->TaskFingerScale(tower->TopFloor());
            return;
        case TaskActionType::Camera:
            if (!tower || !tower->TopFloor()) return;
            tower->MovingCamAnimated(static_cast<float>(tower->TopCamPosition()));
            return;
    }
}

}  // namespace game
