#pragma once

#include <optional>
#include <string>

#include "game/cash/CashRecords.h"

namespace game {

// What the withdraw button does with the selected option: checks the hourly quota, then the price (active
// value, videos watched today or days signed in a row, and the free option's A/B condition), and either
// explains what is missing (a toast or a tip dialog) or hands the option on by payout channel. Every
// decision is recorded as "APP/Me/withdraw_cashout_click". Stateless.
class CashWidthdrawButtonHelper {
public:
    static void OnClick(const std::optional<CashWithdrawGood>& good);
    // "origin_wxpay": the withdraw without form; "yun_wechat": the form once the open id is known;
    // "yun_alipay": the form; any other bank: nothing.
    static void ProcessGoodClick(const CashWithdrawGood& good);
    // {"item": amount in fen, "source": text, "type": "True" or "False"}.
    static void WithdrawCashClickRecord(int num, const std::string& text, bool state);

    // A float as the general format writes it: up to seven significant digits, no trailing zeros.
    static std::string GeneralFloat(float value);
};

}  // namespace game
