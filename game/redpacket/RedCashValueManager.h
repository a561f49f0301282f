#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

// The seven-day cash-value challenge: when it started and whether its week is over. A lazily created
// singleton; main thread.
class RedCashValueManager {
public:
    static inline const std::string CashStartDateKey = "CashStartDateKey";
    // The stored form of the start date (local time).
    static inline const std::string DateFormat = "yyyy-MM-dd HH:mm:ss";

    static RedCashValueManager& Instance();
    // Drops the instance (a restart of the game without a new process).
    static void DestroyInstance();

    // Unix seconds of the start, or none before the challenge was first opened.
    std::optional<int64_t> startDate;

    bool IsFirstOpen() const;
    // The challenge has a start date and more than 6 days have passed since it.
    bool RedCashOutOfTime() const;

private:
    RedCashValueManager();

    static inline std::unique_ptr<RedCashValueManager> instance_;
};

}  // namespace game
