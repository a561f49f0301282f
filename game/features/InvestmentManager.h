#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/BigInteger.h"
#include "game/framework/StaticData.h"
#include "game/redpacket/DateStyle.h"

namespace game {

// A row of the table "investment".
class InvestmentData : public StaticData {
public:
    int id = 0;
    std::string name;
    int spend = 0;   // cost multiplier
    int reward = 0;  // return multiplier
    int money = 0;   // the breakfast's fixed return
    int count = 0;   // the breakfast's claims a day
    int time = 0;    // seconds

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("name", name);
        v("spend", spend);
        v("reward", reward);
        v("money", money);
        v("count", count);
        v("time", time);
    }
};

// One investment of the list. Times are Unix seconds; a model made from its row has never been invested
// (its times lie at the zero date-time).
struct InvestmentModel {
    static constexpr int BreakfastId = 10001;

    bool investmenting = false;
    std::optional<std::string> originSpend;  // coins paid, "0" once collected; none before the first
    int64_t startTime = 0;
    int64_t endTime = 0;
    int getCount = 0;  // breakfast claims on the day of startTime
    InvestmentData data;

    InvestmentModel() = default;
    explicit InvestmentModel(const InvestmentData& row);

    // The price now: the buyable shop row's base price × 10 × spend; 0 without a buyable shop row.
    BigInteger GetSpend() const;
    BigInteger GetOriginSpend() const;
    BigInteger GetReward() const;
    std::string GetTimeString() const;
    DateStyle GetDateStyle() const;
    // Takes the price now as the coins paid and starts the clock.
    void Investment();
    bool IsBreakfast() const { return data.id == BreakfastId; }
};

// The list of investments, kept as JSON under "InvestmentDataKey" once stored (before that, from the
// table), and the main screen's two questions about it. A lazily created singleton; main thread. The
// breakfast row (10001) never counts as invested.
class InvestmentManager {
public:
    static inline const std::string InvestmentDataKey = "InvestmentDataKey";
    // Where an unreadable stored list is kept before a fresh list replaces it.
    static inline const std::string InvestmentDataBackupKey = "InvestmentDataKey_backup";
    // Told when the shop sells no worker to price an investment by.
    static inline const std::string NO_PRICE_TOAST = "商店暂无可购买的工人，暂时无法投资";

    static InvestmentManager& Instance();
    // Drops the manager (a restart of the game without a new process).
    static void DestroyInstance();

    std::vector<std::shared_ptr<InvestmentModel>> investmentModels;

    // Pays and starts one investment; a toast tells the outcome.
    void StartInvestment(InvestmentModel& model);
    // Marks a return as collected (the caller credits the coins) and stores the list.
    void GetedInvestmentReward(InvestmentModel& model);
    void SaveData() const;
    // The breakfast's claims start again on a new local day ("yyyyMMdd" of its last claim differs).
    void ResetBreakfastOnNewDay();

    // An investment runs (endTime after now) or is invested.
    bool HasInvestingOrGet() const;
    // An invested return waits to be collected (endTime at or before now).
    bool HasInvestGet() const;

    // The JSON text of a list, and back; none when the text is no such list.
    static std::string ToJson(const std::vector<std::shared_ptr<InvestmentModel>>& models);
    static std::optional<std::vector<std::shared_ptr<InvestmentModel>>> FromJson(const std::string& text);

private:
    InvestmentManager();
    void LoadTable();

    static inline std::unique_ptr<InvestmentManager> instance_;
};

}  // namespace game
