#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// One profit building's detail as the profit-cat information caches it (fen).
struct CashProfitDetail {
    int32_t award_today_amount = 0;

    template <class V>
    void Describe(V& v) {
        v("award_today_amount", award_today_amount);
    }
};

// The profit-cat feature's state kept between server answers and the opener of its pages. A lazily
// created singleton; main thread.
class CashProfitController {
public:
    static inline const std::string KEY_CASH_PROFIT_USER_EXP_CACHE = "KEY_CASH_PROFIT_USER_EXP_CACHE";
    static inline const std::string KEY_CASH_PROFIT_DETAIL_CACHE = "KEY_CASH_PROFIT_DETAIL_CACHE";

    static CashProfitController& GetInstance();

    // Progress toward the next profit building (10000 is a full bar); 0 when nothing is cached.
    int userExpCache() const;
    void SetUserExpCache(int exp);
    // The cached detail; none when absent, empty or unreadable. Setting none keeps the stored one.
    std::optional<CashProfitDetail> cashProfitDetailCache() const;
    void SetCashProfitDetailCache(const std::optional<CashProfitDetail>& detail);

    // Opens "CashProfit/CashProfitMainPage" with {"extra_source": source}.
    void ShowCashProfitMainPage(const std::string& source);

private:
    CashProfitController() = default;
};

}  // namespace game
