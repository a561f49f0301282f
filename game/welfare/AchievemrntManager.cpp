#include "game/welfare/AchievemrntManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/StaticDataManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/ABHelper.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

constexpr const char* kAchievementList = "AchievementList";
constexpr const char* kAchievementTask = "AchievementTask";
// The task manager's stored count of workers bought.
constexpr const char* kTaskBuyWorkerCountKey = "TaskBuyWorkerCountKey";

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
    if (!instance_) instance_.reset(new AchievemrntManager());
    return *instance_;
}

void AchievemrntManager::DestroyInstance() {
    instance_.reset();
}

AchievemrntManager::AchievemrntManager() {
    LoadRewarded();
    LoadChain();
    currentAchiId = engine::Settings::GetInt(CurrentAchiIdKey, 10001);
    currentAchi = GetCurrentAchiModel();
}

void AchievemrntManager::LoadRewarded() {
    std::string text = engine::Settings::GetString(AchiTaskRewardedKey);
    if (text.empty()) return;
    nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
    if (!map.is_object()) {
        engine::Log::Warning("AchievemrntManager: unreadable " + AchiTaskRewardedKey);
        return;
    }
    for (const auto& [key, value] : map.items()) {
        auto id = engine::Format::ParseInt(key);
        if (id && value.is_number_integer()) achiTaskRewardedDic[static_cast<int>(*id)] = value.get<int>();
    }
}

void AchievemrntManager::LoadChain() {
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
            if (shareLocation && t.type == AchiTaskType::Ranking) continue;
            t.reward = WorkShopManager::Instance().GetBasePrice(task->reward);
            t.rewardType = task->rewardType;
            t.target = task->target;
            t.taskData = task;
            model->achiTasks.push_back(std::move(t));
        }
        achiArray.push_back(model);
        achiModelDic[model->id] = model;
    }
}

std::shared_ptr<AchievementModel> AchievemrntManager::GetCurrentAchiModel() const {
    auto it = achiModelDic.find(currentAchiId);
    return it == achiModelDic.end() ? nullptr : it->second;
}

float AchievemrntManager::GetAchiProgress(const AchiTaskModel& model) const {
    if (!model.type) return 0;
    float target = static_cast<float>(model.target);
    BuildGameLogic& tower = BuildGameLogic::Instance();
    switch (*model.type) {
        case AchiTaskType::UnlockWorker:
            return static_cast<float>(MergeGameLogic::Instance().DiscoverLevel()) / target;
        case AchiTaskType::Buy:
            return static_cast<float>(engine::Settings::GetInt(kTaskBuyWorkerCountKey, 0)) / target;
        case AchiTaskType::Ranking:
            return tower.ranking.MyRank() <= model.target ? 1.0f : 0.0f;
        case AchiTaskType::Money:
            return static_cast<float>(tower.currency.coins.ToDouble() / model.target);
        case AchiTaskType::UnlockBuilding:
            return static_cast<float>(tower.GetInBusinessFloorCount()) / target;
    }
    return 0;
}

bool AchievemrntManager::GetAchiTaskRewarded(int id) const {
    return achiTaskRewardedDic.contains(id);
}

bool AchievemrntManager::HasAchievementToGet() const {
    if (!currentAchi) return false;
    for (const AchiTaskModel& task : currentAchi->achiTasks)
        if (!GetAchiTaskRewarded(task.id) && GetAchiProgress(task) >= 1.0f) return true;
    return false;
}

}  // namespace game
