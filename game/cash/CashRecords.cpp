/*
 * Holds the rules for withdrawal goods: how often one may be taken, when the current time step
 * ends, and which goods are offered for which bank. The limits by hour and the countdown both rest
 * on GetNextHourNum, so they agree on the step in force. ProcessGoods sorts the goods that pass
 * GoodFilter into four lists and must run again whenever `goods` changes. ToGoodsLocalMergeAmount
 * reads `goods` directly and applies neither the version nor the type rule.
 */
#include "game/cash/CashRecords.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/cash/CashController.h"
#include "game/framework/MTimeUtil.h"
#include "game/net/JsonMapper.h"
#include "game/platform/ABHelper.h"

namespace game {

namespace {

template <size_t N>
bool Contains(const std::array<std::string, N>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::optional<DeviceInfo> ReadDevice(const std::string& json) {
    // An empty report gives none silently; an unreadable one also gives none, but logs why.
    if (json.empty()) return std::nullopt;
    JsonErrors errors;
    auto device = JsonMapper::Parse<DeviceInfo>(json, errors);
    if (!device)
        engine::Log::Warning("DealWithdrawReqRawData: unreadable device report: " + errors.lastMessage);
    return device;
}

}  // namespace

bool CashWithdrawGood::IsAlipayBank(std::string_view bank) {
    return Contains(ALIPAY_BANKS, bank);
}

bool CashWithdrawGood::IsWechatBank(std::string_view bank) {
    return Contains(WECHAT_BANKS, bank);
}

bool CashWithdrawGood::UserHadWithdraw() const {
    // A maximum of 0 counts as used up from the start, since 0 >= 0.
    return current_withdraw_num >= max_withdraw_num;
}

bool CashWithdrawGood::EnableTodayWithdraw() const {
    return current_day_withdraw_num < day_max_withdraw_num;
}

bool CashWithdrawGood::EnableTodayWithdrawByTimePeriod() const {
    // The count covers the whole day, so the step limits are running totals: with 1 until 12:00
    // and 3 until 18:00, a user who took 1 in the morning can take 2 more after noon.
    return current_day_withdraw_num < GetNextHourNum().max_num;
}

HourNum CashWithdrawGood::GetNextHourNum() const {
    int hour = engine::Clock::LocalNow().hour;
    // Takes the first match in list order, so the steps must be sorted by rising hour. With steps
    // at 12 and 18, 12:30 gives 18, because a step ends as its hour begins; from 18:00 on, the
    // fallback of 24 and the daily maximum applies.
    for (const HourNum& step : hour_withdraw_num)
        if (step.hour > hour) return step;
    return HourNum(24, day_max_withdraw_num);
}

void CashWithdrawGood::UpdateEndDate() {
    engine::DateTime now = engine::Clock::LocalNow();
    int hour = GetNextHourNum().hour;
    engine::DateTime end = now;
    end.millisecond = 0;
    // Hour 24 isn't a valid time on today's date, so the last step ends at 23:59:59.
    if (hour >= 24) {
        end.hour = 23;
        end.minute = 59;
        end.second = 59;
    } else {
        end.hour = std::max(hour, 0);
        end.minute = 0;
        end.second = 0;
    }
    endDate = engine::Clock::FromLocal(end);
}

int64_t CashWithdrawGood::SecondsToEndDate() {
    int64_t nowMs = engine::Clock::UnixMillis();
    // endDate is in seconds and the clock in milliseconds, hence the factor of 1000. A passed end
    // is moved on to the current step's end before the difference is taken.
    if (!endDate || *endDate * 1000 < nowMs) UpdateEndDate();
    // Within the day's last second even the new end can lie up to 999 ms back; the division
    // truncates toward zero, so the result is 0 and not negative.
    return (*endDate * 1000 - nowMs) / 1000;
}

std::string CashWithdrawGood::GetTimeString() {
    return MTimeUtil::FormatTime(static_cast<int>(SecondsToEndDate()));
}

std::string CashWithdrawGood::GetTimeHmString() {
    return MTimeUtil::FormatHm(static_cast<int>(SecondsToEndDate()));
}

bool CashWithdrawGoodLocalMergeAmount::userEnableWithdraw() const {
    return CashController::GetInstance().cashAmountCache() >= amount;
}

int CashWithdrawInfo::appVersionCode() const {
    if (!appVersionCode_) {
        std::string version = engine::Config::GetString("app.version");
        // Dropping the dots turns "1.4.2" into 142, the form good.version is compared with.
        std::erase(version, '.');
        auto code = engine::Format::ParseInt(version);
        if (!code || *code < 0 || *code > INT32_MAX) {
            engine::Log::Warning("CashWithdrawInfo: the app version '" +
                                 engine::Config::GetString("app.version") + "' gives no version code");
            // The 0 is cached like a real code, so the warning comes once per object, and goods
            // that need a version above 0 stay hidden.
            code = 0;
        }
        appVersionCode_ = static_cast<int>(*code);
    }
    return *appVersionCode_;
}

bool CashWithdrawInfo::GoodFilter(const CashWithdrawGood& good) const {
    if (!good.show || appVersionCode() < good.version) return false;
    if (good.goods_type == CashWithdrawGood::GOODS_TYPE_ONCE)
        return good.current_withdraw_num < good.max_withdraw_num;
    // A daily good stays listed even when today's count is used up, unlike a one-time good; other
    // types are dropped.
    return good.goods_type == CashWithdrawGood::GOODS_TYPE_DAILY;
}

void CashWithdrawInfo::ProcessGoods() {
    // Clearing first keeps a repeated call from adding goods twice, and leaves the lists empty
    // when there are no goods.
    _WeChatGoods.clear();
    _AlipayGoods.clear();
    _SignInWeChatGoods.clear();
    _SignInAlipayGoods.clear();
    if (goods.empty()) return;
    bool signInOn = ABHelper::EnableCashSignInOpt();
    for (const CashWithdrawGood& good : goods) {
        if (!GoodFilter(good)) continue;
        bool wechat = CashWithdrawGood::IsWechatBank(good.bank);
        bool alipay = CashWithdrawGood::IsAlipayBank(good.bank);
        if (good.barter == CashWithdrawGood::BARTER_TICKET || good.barter == CashWithdrawGood::BARTER_VIDEO) {
            if (wechat) _WeChatGoods.push_back(good);
            if (alipay) _AlipayGoods.push_back(good);
        } else if (good.barter == CashWithdrawGood::BARTER_SIGN_IN && signInOn) {
            if (wechat) _SignInWeChatGoods.push_back(good);
            if (alipay) _SignInAlipayGoods.push_back(good);
        }
    }
}

std::vector<CashWithdrawGoodLocalMergeAmount> CashWithdrawInfo::ToGoodsLocalMergeAmount() const {
    std::vector<CashWithdrawGoodLocalMergeAmount> out;
    if (goods.empty()) return out;
    enum class Mark { NotOffered, Offered, UsedUp };
    constexpr std::array<int32_t, 5> amounts = {30, 100, 300, 5000, 10000};
    std::array<Mark, 5> marks{};
    marks.fill(Mark::NotOffered);
    for (const CashWithdrawGood& good : goods) {
        if (!good.show) continue;
        auto it = std::find(amounts.begin(), amounts.end(), good.amount);
        if (it == amounts.end()) continue;
        Mark& mark = marks[static_cast<size_t>(it - amounts.begin())];
        // Used up wins for an amount: if one good of 300 is used up and another isn't, 300 is
        // reported as used up whichever comes first.
        if (mark == Mark::UsedUp) continue;
        mark = good.current_withdraw_num >= good.max_withdraw_num ? Mark::UsedUp : Mark::Offered;
    }
    // The result follows the order of the amounts table, not that of `goods`.
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (marks[i] == Mark::NotOffered) continue;
        out.push_back({amounts[i], marks[i] == Mark::UsedUp});
    }
    return out;
}

DealWithdrawReqRawData::DealWithdrawReqRawData()
    : device(ReadDevice(CashController::GetInstance().GetDeviceState())) {}

DealWithdrawReqRawData::DealWithdrawReqRawData(const std::string& deviceStateJson)
    : device(ReadDevice(deviceStateJson)) {}

}  // namespace game
