#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/StaticData.h"

namespace game {

// A row of the table "investment".
class InvestmentData : public StaticData {
public:
    int id = 0;
    std::string name;
    int spend = 0;
    float reward = 0;
    int money = 0;
    int count = 0;
    int time = 0;  // seconds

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

// One investment of the list: its row and whether coins are invested until `endTime`.
struct InvestmentModel {
    InvestmentData data;
    bool investmenting = false;
    int64_t endTime = 0;  // Unix seconds; far in the past for a row never invested
    bool IsBreakfast() const { return data.id == 10001; }
};

// The list of investments, kept under "InvestmentDataKey" once stored (before that, from the table), and
// the main screen's two questions about it. A lazily created singleton; main thread. The breakfast row
// (10001) never counts.
class InvestmentManager {
public:
    static inline const std::string InvestmentDataKey = "InvestmentDataKey";

    static InvestmentManager& Instance();
    // Drops the manager (a restart of the game without a new process).
    static void DestroyInstance();

    std::vector<InvestmentModel> investmentModels;

    // An investment runs (endTime after now) or is invested.
    bool HasInvestingOrGet() const;
    // An invested return waits to be collected (endTime at or before now).
    bool HasInvestGet() const;

private:
    InvestmentManager();
    void LoadStored(const std::string& text);
    void LoadTable();

    static inline std::unique_ptr<InvestmentManager> instance_;
};

}  // namespace game
