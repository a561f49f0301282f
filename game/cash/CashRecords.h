#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/DeviceInfo.h"
#include "game/net/JsonMapper.h"
#include "game/platform/WXRecords.h"

// The records of the withdraw feature's server calls and of the cash cache. Amounts are integer fen; the
// active value is a float. JSON keys are the field names, in declaration order.
namespace game {

// One hourly quota step: until `hour` (0..24) the option may be withdrawn `max_num` times today.
struct HourNum {
    int32_t hour = 0;
    int32_t max_num = 0;

    HourNum() = default;
    HourNum(int32_t hour, int32_t maxNum) : hour(hour), max_num(maxNum) {}

    bool operator==(const HourNum&) const = default;

    template <class V>
    void Describe(V& v) {
        v("hour", hour);
        v("max_num", max_num);
    }
};

// One withdraw option.
struct CashWithdrawGood {
    static inline const std::string BANK_ORIGIN_WXPAY = "origin_wxpay";
    static inline const std::string BANK_YUN_ALIPAY = "yun_alipay";
    static inline const std::string BANK_YUN_WECHAT = "yun_wechat";
    static inline const std::string BANK_ALIPAY = "alipay";
    static inline const std::array<std::string, 2> ALIPAY_BANKS = {"alipay", "yun_alipay"};
    static inline const std::array<std::string, 2> WECHAT_BANKS = {"yun_wechat", "origin_wxpay"};
    static inline const std::string GOODS_TYPE_ONCE = "once";
    static inline const std::string GOODS_TYPE_DAILY = "daily";
    static constexpr int32_t BARTER_TICKET = 0;
    static constexpr int32_t BARTER_VIDEO = 1;
    static constexpr int32_t BARTER_SIGN_IN = 2;

    bool show = false;
    int32_t goods_id = 0;
    std::string bank;
    int32_t amount = 0;
    float ticket_num = 0;
    std::string goods_type;
    int32_t max_withdraw_num = 0;
    int32_t current_withdraw_num = 0;
    int32_t day_max_withdraw_num = 0;
    int32_t current_day_withdraw_num = 0;
    int32_t cash_type = 0;
    int32_t group = 0;
    int32_t barter = 0;
    int32_t version = 0;
    std::vector<HourNum> hour_withdraw_num;
    // Local: the end of the current quota period (Unix seconds); neither sent nor stored.
    std::optional<int64_t> endDate;

    static bool IsAlipayBank(std::string_view bank);
    static bool IsWechatBank(std::string_view bank);

    // current_withdraw_num >= max_withdraw_num.
    bool UserHadWithdraw() const;
    // current_day_withdraw_num < day_max_withdraw_num.
    bool EnableTodayWithdraw() const;
    // current_day_withdraw_num < max_num of GetNextHourNum().
    bool EnableTodayWithdrawByTimePeriod() const;
    bool HasCashTimePeriod() const { return !hour_withdraw_num.empty(); }
    // The first step, in list order, whose hour is after the current local hour; else (24, the day's
    // maximum).
    HourNum GetNextHourNum() const;
    // endDate = today at the next step's hour (23:59:59 for hour 24).
    void UpdateEndDate();
    // The time left until endDate ("hh:mm:ss"), moving endDate on first when it has passed.
    std::string GetTimeString();
    // The same as "{h}小时{m}分钟" or "{m}分钟".
    std::string GetTimeHmString();
    // Whole seconds from now until endDate (truncated), endDate brought up to date first.
    int64_t SecondsToEndDate();

    // The same option: id and channel.
    bool SameOption(const CashWithdrawGood& other) const {
        return goods_id == other.goods_id && bank == other.bank;
    }

    template <class V>
    void Describe(V& v) {
        v("show", show);
        v("goods_id", goods_id);
        v("bank", bank);
        v("amount", amount);
        v("ticket_num", ticket_num);
        v("goods_type", goods_type);
        v("max_withdraw_num", max_withdraw_num);
        v("current_withdraw_num", current_withdraw_num);
        v("day_max_withdraw_num", day_max_withdraw_num);
        v("current_day_withdraw_num", current_day_withdraw_num);
        v("cash_type", cash_type);
        v("group", group);
        v("barter", barter);
        v("version", version);
        v("hour_withdraw_num", hour_withdraw_num);
    }
};

// A fixed amount of the main screen's cash list.
struct CashWithdrawGoodLocalMergeAmount {
    int32_t amount = 0;
    bool userHadWithdraw = false;

    // The cached cash balance reaches the amount.
    bool userEnableWithdraw() const;
};

// The withdraw information: the server's answer and the content of the cash cache. Only the seven
// server fields are written; the groups and the version code are local.
struct CashWithdrawInfo {
    int32_t amount = 0;
    float ticket_num = 0;
    std::string rules;
    std::vector<CashWithdrawGood> goods;
    std::vector<std::string> notice;
    WechatInfo wechat;
    std::string uid;

    // Empties the four groups and fills them from the options that pass GoodFilter, by price kind and
    // channel; sign-in options only while the "cash_sign_in_opt" switch is on.
    void ProcessGoods();
    // Shown, allowed for this app version, and "once" with withdrawals left or "daily".
    bool GoodFilter(const CashWithdrawGood& good) const;
    const std::vector<CashWithdrawGood>& GetWeChatGoods() const { return _WeChatGoods; }
    const std::vector<CashWithdrawGood>& GetAlipayGoods() const { return _AlipayGoods; }
    const std::vector<CashWithdrawGood>& GetSignInWeChatGoods() const { return _SignInWeChatGoods; }
    const std::vector<CashWithdrawGood>& GetSignInAlipayGoods() const { return _SignInAlipayGoods; }
    // The amounts 30, 100, 300, 5000 and 10000 fen that a shown option offers, in that order, marked used
    // up when such an option has no withdrawals left.
    std::vector<CashWithdrawGoodLocalMergeAmount> ToGoodsLocalMergeAmount() const;
    // The app's version text without its dots, as a decimal number ("1.2.3" gives 123); 0 when that is
    // no number. Computed once per record.
    int appVersionCode() const;

    std::vector<CashWithdrawGood> _WeChatGoods;
    std::vector<CashWithdrawGood> _AlipayGoods;
    std::vector<CashWithdrawGood> _SignInWeChatGoods;
    std::vector<CashWithdrawGood> _SignInAlipayGoods;

    template <class V>
    void Describe(V& v) {
        v("amount", amount, kRequired);  // the balance: never taken from a default
        v("ticket_num", ticket_num);
        v("rules", rules);
        v("goods", goods);
        v("notice", notice);
        v("wechat", wechat);
        v("uid", uid);
    }

private:
    mutable std::optional<int> appVersionCode_;
};

// The cash-task report.
struct CashTaskReq {
    std::string task_id;

    template <class V>
    void Describe(V& v) {
        v("task_id", task_id);
    }
};

// The new active value in hundredths.
struct CashTaskResp {
    int32_t score = 0;

    template <class V>
    void Describe(V& v) {
        v("score", score, kRequired);
    }
};

// One withdraw order of the player.
struct CashOrder {
    std::string id;
    std::string order_no;
    std::string uid;
    int32_t amount = 0;
    int32_t status = 0;
    std::string goods_type;
    std::string bank;
    std::string bank_account;
    std::string name;
    std::string phone;
    std::string id_card;
    std::string tickets;
    std::string comment;
    std::string app_name;
    std::string created_at;
    std::string updated_at;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("order_no", order_no);
        v("uid", uid);
        v("amount", amount);
        v("status", status);
        v("goods_type", goods_type);
        v("bank", bank);
        v("bank_account", bank_account);
        v("name", name);
        v("phone", phone);
        v("id_card", id_card);
        v("tickets", tickets);
        v("comment", comment);
        v("app_name", app_name);
        v("created_at", created_at);
        v("updated_at", updated_at);
    }
};

// What the withdraw form collected. Local only; never logged.
struct CashUserInfo {
    std::string phone;
    std::string name;
    std::string id_card;
    std::string userZfbNum;  // the Alipay account
};

// The withdraw request before encryption. Unset fields are written as null.
struct DealWithdrawReqRawData {
    int32_t goods_id = 0;
    std::optional<std::string> bank;
    std::optional<std::string> bank_account;
    std::optional<DeviceInfo> device;
    std::optional<std::string> phone;
    std::optional<std::string> name;
    std::optional<std::string> id_card;

    // Takes the device report of the native cash controller (none when it gives nothing readable).
    DealWithdrawReqRawData();
    // With a device report given as its JSON text.
    explicit DealWithdrawReqRawData(const std::string& deviceStateJson);

    template <class V>
    void Describe(V& v) {
        v("goods_id", goods_id);
        v("bank", bank);
        v("bank_account", bank_account);
        v("device", device);
        v("phone", phone);
        v("name", name);
        v("id_card", id_card);
    }
};

// The body of the withdraw-information, order-list and withdraw calls.
struct CashWithdrawEncryptReq {
    std::string data;
    std::string sign_type = "aes";

    template <class V>
    void Describe(V& v) {
        v("data", data);
        v("sign_type", sign_type);
    }
};

struct DealWithdrawOrder {
    std::string order_no;
    std::string order_id;

    template <class V>
    void Describe(V& v) {
        v("order_no", order_no);
        v("order_id", order_id);
    }
};

// The answer of a withdraw.
struct DealWithdrawResp {
    int32_t amount = 0;
    float ticket_num = 0;
    CashWithdrawGood goods;
    DealWithdrawOrder order;

    template <class V>
    void Describe(V& v) {
        v("amount", amount, kRequired);  // the withdraw shows it
        v("ticket_num", ticket_num);
        v("goods", goods);
        v("order", order);
    }
};

}  // namespace game
