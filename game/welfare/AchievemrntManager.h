#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/BigInteger.h"
#include "game/framework/StaticData.h"

namespace game {

// A row of "AchievementList": one title of the chain.
class AchievementData : public StaticData {
public:
    int id = 0;
    std::string title;
    std::string image;
    int next = 0;

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("title", title);
        v("image", image);
        v("next", next);
    }
};

// A row of "AchievementTask": one task of a title.
class AchievementTask : public StaticData {
public:
    int id = 0;
    std::string title;
    std::string type;
    int reward = 0;
    int rewardType = 0;
    int target = 0;
    int achiId = 0;
    int sort = 0;

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("title", title);
        v("type", type);
        v("reward", reward);
        v("rewardType", rewardType);
        v("target", target);
        v("achiId", achiId);
        v("sort", sort);
    }
};

enum class AchiTaskType { UnlockWorker = 0, Buy = 1, Ranking = 2, Money = 3, UnlockBuilding = 4 };

struct AchiTaskModel {
    int id = 0;
    std::string title;
    std::optional<AchiTaskType> type;  // none for a type text that names no value
    BigInteger reward;
    int rewardType = 0;
    int target = 0;
    std::shared_ptr<const AchievementTask> taskData;
};

struct AchievementModel {
    int id = 0;
    std::string title;
    std::string image;
    int next = 0;
    std::vector<AchiTaskModel> achiTasks;
};

// The chain of titles from the two tables, the rewarded tasks ("AchiTaskRewardedKey") and the current
// title ("CurrentAchiIdKey"); task progress comes from the live game. A lazily created singleton; main
// thread. Without the tables the chain is empty and no reward waits. A title left without tasks (the
// ranking tasks dropped by the A/B switch) is passed over, so the chain never waits on it.
class AchievemrntManager {
public:
    static inline const std::string CurrentAchiIdKey = "CurrentAchiIdKey";
    static inline const std::string AchiTaskRewardedKey = "AchiTaskRewardedKey";

    static AchievemrntManager& Instance();
    // Drops the manager (a restart of the game without a new process).
    static void DestroyInstance();

    int currentAchiId = 10001;
    std::shared_ptr<AchievementModel> currentAchi;  // none when the chain has no such title
    std::vector<std::shared_ptr<AchievementModel>> achiArray;
    std::map<int, std::shared_ptr<AchievementModel>> achiModelDic;
    std::map<int, int> achiTaskRewardedDic;

    std::shared_ptr<AchievementModel> GetCurrentAchiModel() const;
    // 1 or more is done.
    float GetAchiProgress(const AchiTaskModel& model) const;
    bool GetAchiTaskRewarded(int id) const;
    void RecordAchiTaskRewarded(int id);
    // Every task of the current title was rewarded (true for a title without tasks).
    bool GetCurrentAchiTasksComplete() const;
    // Moves to the next title, passing over titles without tasks; the last title stays current.
    void SetNextAchiId();
    // A task of the current title is done and its reward not yet taken.
    bool HasAchievementToGet() const;

private:
    AchievemrntManager();
    void LoadRewarded();
    void StoreRewarded() const;
    void LoadChain();

    static inline std::unique_ptr<AchievemrntManager> instance_;
};

}  // namespace game
