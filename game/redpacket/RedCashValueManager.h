#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/redpacket/DateStyle.h"
#include "game/redpacket/RedCashValueData.h"

namespace game {

// The player's progress in the cash-value challenge; saved as JSON.
struct CashValueModel {
    int currentIndex = 0;         // claims made so far
    float currentValue = 0;       // yuan collected
    std::optional<int64_t> date;  // Unix seconds of the last claim; none (the minimum date-time) before

    void UpdateData(float value);
};

// The local six-day challenge of collecting 100 yuan: claims by table row, at most 15 a local day, from
// the midnight of the day of the first opening. Also the simulated rank list and the two masked ids of
// the withdrawal lines. Lives in stored settings only. A lazily created singleton; main thread.
//
// Days are told apart by the full local date ("yyyyMMdd"); the claims of today are counted again when
// the date changes while the game runs (read them through TodayCount()).
class RedCashValueManager {
public:
    static inline const std::string RedCashValueDataKey = "RedCashValueDataKey";
    static inline const std::string CashTodayGetCount = "CashTodayGetCount";
    static inline const std::string CashStartDateKey = "CashStartDateKey";
    static inline const std::string CashGetedIdsKey = "CashGetedIdsKey";
    static inline const std::string CashGetedDateKey = "CashGetedDateKey";
    // The stored form of the start date and of the ids' date (local time).
    static inline const std::string DateFormat = "yyyy-MM-dd HH:mm:ss";
    static inline const std::string MyName = "我自己";
    static constexpr int kDailyClaims = 15;
    static constexpr int kDays = 6;

    static RedCashValueManager& Instance();
    // Drops the instance (a restart of the game without a new process).
    static void DestroyInstance();

    std::vector<CashRankValueData> rankList;
    std::map<int, RedCashValueData> cashValueModels;
    CashValueModel currentModel;
    int todayCount = 0;
    // Unix seconds of the local midnight the challenge started; none before it was first opened.
    std::optional<int64_t> startDate;
    std::vector<std::string> getedIds;

    // Claims made today, counted again when the local date changed since they were last read.
    int TodayCount();
    // Makes one claim and returns its amount; 0 and nothing changed when the table has no row for it.
    float GetCurrentValue();
    void SaveData();
    bool IsFirstOpen() const;
    std::optional<int64_t> endDate() const;
    // Seconds left (negative once over); 0 before the start.
    int64_t GetTimeLeft() const;
    // The challenge has a start date and more than 6 days have passed since it.
    bool RedCashOutOfTime() const;
    DateStyle GetDateStyle() const;
    // The player's row and the table's rows, by value from high to low.
    std::vector<CashRankValueData> GetCashRankList() const;
    static bool RankSortComparason(const CashRankValueData& a, const CashRankValueData& b);

    // The model's JSON text ("date" as ISO 8601 local time with offset) and back; none when unreadable.
    static std::string ModelToJson(const CashValueModel& model);
    static std::optional<CashValueModel> ModelFromJson(const std::string& text);

private:
    RedCashValueManager();
    void LoadTables();
    void LoadModel();
    void LoadGetedIds();

    std::string countDay_;  // the local "yyyyMMdd" todayCount belongs to

    static inline std::unique_ptr<RedCashValueManager> instance_;
};

}  // namespace game
