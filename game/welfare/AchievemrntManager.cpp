/*
 * Builds the chain of titles from two tables, keeps which task rewards were taken, and moves the
 * player along the chain. Progress is never stored: GetAchiProgress works it out from the live
 * game on each call, while the current id and the rewarded map are written to the settings as they
 * change. The constructor's order matters, since repairing a damaged record needs both the chain
 * and the current id. Moving on is a separate step: recording the last reward of a title doesn't
 * advance it, SetNextAchiId does.
 */
#include "game/welfare/AchievemrntManager.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/SaveBackup.h"
#include "game/framework/StaticDataManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/ABHelper.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

constexpr const char* kAchievementList = "AchievementList";
constexpr const char* kAchievementTask = "AchievementTask";

// The match is exact, including case. A text that matches nothing yields a task whose progress
// stays 0, so it never becomes claimable.
std::optional<AchiTaskType> ParseType(const std::string& text) {
    static const std::pair<const char*, AchiTaskType> names[] = {
        {"UnlockWorker", AchiTaskType::UnlockWorker},
        {"Buy", AchiTaskType::Buy},
        {"Ranking", AchiTaskType::Ranking},
        {"Money", AchiTaskType::Money},
        {"UnlockBuilding", AchiTaskType::UnlockBuilding}};
    for (const auto& [name, type] : names)
        if (text == name) return type;
    return std::nullopt;
}

// Loads a table only if it isn't there yet. A load error is logged and reported as false instead
// of thrown, which lets the manager be built with an empty chain.
template <class T>
bool EnsureTable(const char* name) {
    StaticDataManager& data = StaticDataManager::Instance();
    if (data.HasTable(name)) return true;
    try {
        data.LoadCSV<T>(name);
        return true;
    } catch (const StaticDataError& e) {
        engine::Log::Warning(std::string("AchievemrntManager: ") + e.what());
        return false;
    }
}

}  // namespace

AchievemrntManager& AchievemrntManager::Instance() {
    // instance_ is set only after the constructor has returned, so nothing the constructor runs
    // may call Instance() again.
    if (!instance_) instance_.reset(new AchievemrntManager());
    return *instance_;
}

// References obtained from Instance() end here. The next Instance() builds the chain anew and
// reads the settings again.
void AchievemrntManager::DestroyInstance() {
    instance_.reset();
}

AchievemrntManager::AchievemrntManager() {
    // Must come first: LoadRewarded walks achiModelDic and compares with currentAchiId when the
    // record is unusable.
    LoadChain();
    currentAchiId = engine::Settings::GetInt(CurrentAchiIdKey, 10001);
    LoadRewarded();
    currentAchi = GetCurrentAchiModel();
    // The stored title can have lost all its tasks since it was saved, for example when it held
    // only ranking tasks and these are now dropped. It is left at once, unless it is the last one.
    if (currentAchi && currentAchi->achiTasks.empty() && currentAchi->next != 0) SetNextAchiId();
}

// What cannot be read of the record is not granted again: an entry of a task id whose value is no count
// counts as rewarded, and a record that is no map at all counts every reward as taken that the player
// could have taken (the tasks of the titles passed and the done ones of the current title). The record
// is kept aside, logged and written back as read.
void AchievemrntManager::LoadRewarded() {
    std::string text = engine::Settings::GetString(AchiTaskRewardedKey);
    // Leaves before parsing, because empty text is not valid JSON and would be taken for a damaged
    // record, marking rewards as taken.
    if (text.empty()) return;
    // With exceptions turned off, broken text gives a discarded value, which fails the is_object
    // test below just as a list or a number does.
    nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> refused;
    if (!map.is_object()) {
        refused.push_back("it is no map");
        // Walks the chain from the first title to the current one. With 10001, 10002, 10003 linked
        // in order and 10003 current, all tasks of the first two are marked, but of 10003 only
        // those with progress of 1 or more. The step limit ends the walk if the links form a loop.
        for (int id = 10001, steps = 0; id != 0 && steps <= static_cast<int>(achiArray.size()); ++steps) {
            auto it = achiModelDic.find(id);
            if (it == achiModelDic.end()) break;
            for (const AchiTaskModel& task : it->second->achiTasks)
                if (id != currentAchiId || GetAchiProgress(task) >= 1.0f) achiTaskRewardedDic[task.id] = 1;
            if (id == currentAchiId) break;
            id = it->second->next;
        }
    } else {
        for (const auto& [key, value] : map.items()) {
            auto id = engine::Format::ParseInt(key);
            // The range is checked before the cast to int below. An entry with such a key is left
            // out of the map, so it also disappears from the record when that is written back.
            if (!id || *id < 0 || *id > std::numeric_limits<int>::max()) {
                refused.push_back("the key '" + key + "' is no task id");
                continue;
            }
            // The number is kept as it stands, and even a 0 means rewarded, because
            // GetAchiTaskRewarded looks only for the key. A value such as "1" in quotes or 1.5
            // falls through to the lines below.
            if (value.is_number_integer()) {
                achiTaskRewardedDic[static_cast<int>(*id)] = value.get<int>();
                continue;
            }
            refused.push_back("task " + key + " holds " + value.dump() + ", counted as rewarded");
            achiTaskRewardedDic[static_cast<int>(*id)] = 1;
        }
    }
    if (refused.empty()) return;
    // The backup is made from the raw text before StoreRewarded replaces the record, otherwise the
    // unreadable parts would be lost.
    const std::string kept = SaveBackup::Keep(AchiTaskRewardedKey + "_BACKUP", text);
    std::string why;
    for (const std::string& r : refused) why += (why.empty() ? "" : "; ") + r;
    engine::Log::Error("AchievemrntManager: the stored " + AchiTaskRewardedKey + " reads badly (" + why +
                       "); it is kept under \"" + kept + "\"");
    StoreRewarded();
}

// Writes the whole map each time. JSON keys are strings, so task 7 rewarded once becomes {"7":1},
// and LoadRewarded turns the key back into a number.
void AchievemrntManager::StoreRewarded() const {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [taskId, count] : achiTaskRewardedDic) map[std::to_string(taskId)] = count;
    engine::Settings::SetString(AchiTaskRewardedKey, map.dump());
}

void AchievemrntManager::LoadChain() {
    // Both tables are needed; if either fails, the chain stays empty and the current title is
    // none.
    if (!EnsureTable<AchievementData>(kAchievementList) || !EnsureTable<AchievementTask>(kAchievementTask))
        return;
    StaticDataManager& data = StaticDataManager::Instance();
    auto achievements = data.getDict<AchievementData>();
    auto tasks = data.getDict<AchievementTask>();
    if (!achievements || !tasks) return;
    bool shareLocation = ABHelper::ShareLocationChange();
    for (auto [id, row] : *achievements) {
        auto model = std::make_shared<AchievementModel>();
        model->id = row->id;
        model->title = row->title;
        model->image = row->image;
        model->next = row->next;
        for (auto [taskId, task] : *tasks) {
            if (task->achiId != row->id) continue;
            AchiTaskModel t;
            t.id = task->id;
            t.title = task->title;
            t.type = ParseType(task->type);
            // Dropped tasks never enter the model, so they neither hold back the title's
            // completion nor show up as claimable.
            if (shareLocation && t.type == AchiTaskType::Ranking) continue;
            // The table's reward number isn't the amount itself; the coins are the base price
            // WorkShopManager gives for it.
            t.reward = WorkShopManager::Instance().GetBasePrice(task->reward);
            t.rewardType = task->rewardType;
            t.target = task->target;
            t.taskData = task;
            model->achiTasks.push_back(std::move(t));
        }
        // The list and the map share one model object, and currentAchi points to the same one.
        achiArray.push_back(model);
        achiModelDic[model->id] = model;
    }
}

std::shared_ptr<AchievementModel> AchievemrntManager::GetCurrentAchiModel() const {
    auto it = achiModelDic.find(currentAchiId);
    return it == achiModelDic.end() ? nullptr : it->second;
}

// The result isn't capped: 15 of 10 gives 1.5, so callers test for 1 or more and not for equality.
// A task without a type gives 0.
float AchievemrntManager::GetAchiProgress(const AchiTaskModel& model) const {
    if (!model.type) return 0;
    float target = static_cast<float>(model.target);
    BuildGameLogic& tower = BuildGameLogic::Instance();
    switch (*model.type) {
        case AchiTaskType::UnlockWorker:
            return static_cast<float>(MergeGameLogic::Instance().DiscoverLevel()) / target;
        case AchiTaskType::Buy:
            return static_cast<float>(TaskManager::Instance().GetBuyWorkerCount()) / target;
        case AchiTaskType::Ranking:
            // A smaller rank is better, and there are no steps between: with a target of 50, rank
            // 50 gives 1 and rank 51 gives 0.
            return tower.ranking.MyRank() <= model.target ? 1.0f : 0.0f;
        case AchiTaskType::Money:
            // Uses the coins held now, not those earned in total, and divides as double before
            // narrowing to float.
            return static_cast<float>(tower.currency.coins.ToDouble() / model.target);
        case AchiTaskType::UnlockBuilding:
            return static_cast<float>(tower.GetInBusinessFloorCount()) / target;
    }
    return 0;
}

bool AchievemrntManager::GetAchiTaskRewarded(int id) const {
    return achiTaskRewardedDic.contains(id);
}

void AchievemrntManager::RecordAchiTaskRewarded(int id) {
    // A first reward creates the entry at 0 and raises it to 1. The map is stored in the same
    // call, so memory and settings stay in step. Nothing here refuses a second call for the same
    // id; callers check GetAchiTaskRewarded first.
    ++achiTaskRewardedDic[id];
    StoreRewarded();
}

bool AchievemrntManager::GetCurrentAchiTasksComplete() const {
    // No current title counts as complete here, whereas HasAchievementToGet answers false for it:
    // there is nothing to finish and nothing to take.
    if (!currentAchi) return true;
    for (const AchiTaskModel& task : currentAchi->achiTasks)
        if (!GetAchiTaskRewarded(task.id)) return false;
    return true;
}

void AchievemrntManager::SetNextAchiId() {
    // At most one step per title, so a cycle of empty titles or a missing row cannot hold it.
    for (size_t steps = 0; currentAchi && currentAchi->next != 0 && steps < achiArray.size(); ++steps) {
        auto it = achiModelDic.find(currentAchi->next);
        if (it == achiModelDic.end()) {
            engine::Log::Error("AchievemrntManager: title " + std::to_string(currentAchi->next) +
                               " is not in " + kAchievementList);
            break;
        }
        // The id and the model move together. If 10002 has no tasks, a move from 10001 passes it
        // in the first step and stops at 10003 in the second.
        currentAchiId = it->first;
        currentAchi = it->second;
        if (!currentAchi->achiTasks.empty()) break;
    }
    currentAchi = GetCurrentAchiModel();
    // Stored once, after the walk, so the titles passed over are not written one by one.
    engine::Settings::SetInt(CurrentAchiIdKey, currentAchiId);
}

bool AchievemrntManager::HasAchievementToGet() const {
    if (!currentAchi) return false;
    // Looks at the current title alone; finished tasks of later titles don't count until the chain
    // gets there.
    for (const AchiTaskModel& task : currentAchi->achiTasks)
        if (!GetAchiTaskRewarded(task.id) && GetAchiProgress(task) >= 1.0f) return true;
    return false;
}

}  // namespace game
