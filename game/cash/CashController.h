#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/java/JavaBridge.h"
#include "game/cash/CashRecords.h"

namespace game {

// The player's cash state between server answers: the balance (fen), the active value, the WeChat open
// id and the last withdraw information, all kept in the stored cache "KEY_CASH_WITHDRAW_INFO_CACHE"
// (parsed afresh at every read). It drives the app's Java cash controller (withdraw web page, cipher,
// device report), runs the queue of cash-task reports and the withdraw submission. A lazily created
// singleton; main thread (the Java callbacks post their work there).
class CashController {
public:
    enum class CashTaskType {
        daily_use_app = 0,
        watch_ad = 1,
        do_guide_task = 2,
        do_title_task = 3,
        compound_worker = 4,
        build_new_floor = 5,
    };
    static constexpr std::array<CashTaskType, 6> AllCashTaskTypes = {
        CashTaskType::daily_use_app, CashTaskType::watch_ad,        CashTaskType::do_guide_task,
        CashTaskType::do_title_task, CashTaskType::compound_worker, CashTaskType::build_new_floor};
    // The task id sent to the server: the value's name.
    static std::string CashTaskTypeName(CashTaskType type);

    // The game's side of the Java interface "…CashController$Callback".
    class CashControllerCallback : public engine::java::Proxy {
    public:
        static inline const std::string InterfaceName =
            "com.Pelto.games.android.cash.CashController$Callback";
        CashControllerCallback() : Proxy(InterfaceName) {}
        // onCashWithdrawWebActivityStop: a withdraw-information query; onCashWithdrawWebActivityDestroy:
        // "Event:CashPageBack". Both run on the main thread.
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };

    static inline const std::string JavaClassName = "com.Pelto.games.android.cash.CashController";
    static inline const std::string KEY_CASH_WITHDRAW_INFO_CACHE = "KEY_CASH_WITHDRAW_INFO_CACHE";
    static inline const std::string KEY_CASH_TASK_TIME = "key_cash_task_time";
    static inline const std::string KEY_CASH_TASK_TYPE_STATE = "key_cash_task_type_state_2_";
    static inline const std::string KEY_HAS_OPEN_DRAW_CASH = "HasOpenDrawCash";
    static inline const std::string KEY_DEAL_WITHDRAW_REQ_LAST_DATE = "KEY_DEAL_WITHDRAW_REQ_LAST_DATE";
    static inline const std::string KEY_DEAL_WITHDRAW_REQ_ERROR_MSG = "KEY_DEAL_WITHDRAW_REQ_ERROR_MSG";
    static inline const std::string EVENT_CASH_PAGE_BACK = "Event:CashPageBack";
    static inline const std::string WithdrawPagePath = "/game/webpage/building-withdraw-v2/index.html";
    static inline const std::string WithdrawPagePathDev = "/game/webpage/dev/building-withdraw-v2/index.html";
    static inline const std::string DIALOG_CASH_WITHDRAW_RECORD = "Cash/CashWithdrawRecordDialog";
    static constexpr int CASH_TASK_DONE_TODAY = 74006;
    static constexpr int WITHDRAW_REFUSED_FOR_TODAY_A = 3011;
    static constexpr int WITHDRAW_REFUSED_FOR_TODAY_B = 3026;

    static CashController& GetInstance();
    // Drops the instance; the next GetInstance builds a new one (a new run in tests).
    static void DestroyInstance();

    // The cache: none when absent, empty or unreadable. Setting none changes nothing; no event.
    std::optional<CashWithdrawInfo> cashWithdrawInfoCache() const;
    void SetCashWithdrawInfoCache(const std::optional<CashWithdrawInfo>& info);
    int cashAmountCache() const;   // fen; 0 without cache
    float ticketNumCache() const;  // 0 without cache
    std::string wxOpenId() const;  // empty without cache or open id

    // The host of the withdraw web page: configuration "cash.webHost", or "cash.webHostDev" against the
    // beta server; empty when not configured.
    static std::string WithdrawWebHost();
    // The address of the withdraw web page on that host; empty without a host.
    static std::string CashWidthdraw_URL();
    static std::string CashWidthdrawHistory_URL();

    // One field of the cache changed (from an empty record when there is none) and written back.
    void UpdateCashAmountCache(int amount);          // then "Event:RefreshCashAmount"
    void UpdateTicketNumCache(float ticketNum);      // then "Event:RefreshCashTicketNum"
    void UpdateWXOpenId(const std::string& openId);  // no event

    // Asks the server; a success dispatches "Event:RefreshCashWithdrawInfo", "Event:RefreshCashAmount" and
    // "Event:RefreshCashTicketNum" in this order.
    void QueryCashWithdrawInfo();
    void QueryOrderList(std::function<void(bool, std::optional<std::vector<CashOrder>>)> callback);

    // Reports a game action unless its type is done today. Reports go out one request at a time, each as
    // soon as the one before is answered; the day is checked at every report.
    void AddDoCashTask(CashTaskType taskType);
    // Calls onAnswer once, with the server's answer to the next report of this type: true when it counted
    // it. False at once, or when the report is dropped, when the type is done today.
    void WaitCashTaskAnswer(CashTaskType taskType, std::function<void(bool counted)> onAnswer);
    bool CheckCashTask(CashTaskType taskType) const;
    bool GetCashTaskTypeData(CashTaskType taskType) const;
    void SetCashTaskTypeData(CashTaskType taskType, int taskValue);

    // Opens the withdraw page, then stores "HasOpenDrawCash" = "1".
    void OpenDrawCach();
    void OpenCashHistory();
    // Debug switches first (native debug logs when isDebug, the fake-reward switch from the skip-ad debug
    // setting), TryInit, then the native withdraw page at `url` when the Java controller exists.
    void OpenWithdrawPage(const std::string& url, const std::string& source, bool isDebug);

    // The native device report (JSON); empty without the Java controller or an answer.
    std::string GetDeviceState();
    // The native cipher's text ("aes"); empty without the Java controller or an answer.
    std::string Encrypt(const std::string& data);

    // Logs in with WeChat and exchanges the code for the open id (loading mask meanwhile); onResult gets
    // the open id on success. Login failures are toasted.
    void GetWXOpenIdByWXAuth(std::function<void(const std::string& openId)> onResult);
    // Entry of a withdraw: WeChat payouts make sure the open id is known first; "yun_alipay" goes on at
    // once; any other bank does nothing.
    void DealCashWithdrawGood(const std::optional<CashWithdrawGood>& cashWithdrawGood,
                              const std::optional<CashUserInfo>& userInfo);
    // Builds and sends the request, unless the server refused a withdraw today with 3011 or 3026. The
    // loading mask shows while it is in flight. When no readable answer came, the balance and the orders
    // are asked for and what the server did is shown.
    void ProcessDealCashWithdrawGood(const CashWithdrawGood& cashWithdrawGood,
                                     const std::optional<CashUserInfo>& userInfo);

    // Without the Java controller nothing; else registers the callback when none is, sets the native ad
    // id to 0 and loads today's task states.
    void TryInit();

    engine::java::Object mActivity;
    engine::java::Object mCashController;
    std::map<CashTaskType, bool> cashTaskStatus;
    std::deque<CashTaskType> cashTaskQueue;
    bool hasEnterCashPageInLifecycle = false;

private:
    CashController();

    void InitCashTaskCache();
    // A new day since the task states were stored: they start again.
    void CheckCashTaskDay();
    void UpdateCashTaskQueue();
    void OnCashTaskAnswer(CashTaskType type, bool ok, int errorCode);
    void AnswerCashTaskWaiters(CashTaskType type, bool counted);
    static void ShowWithdrawSuccess(int amountFen);
    // The refresh events of a new withdraw record in the cache.
    static void AnnounceWithdrawInfo();
    // After a withdraw sent with `balanceBefore` fen cached got no readable answer: it was paid when the
    // balance dropped by the option's amount and an order of that amount is kept and not refused.
    static void ConfirmUnansweredWithdraw(const CashWithdrawGood& good, int balanceBefore, int waits = 0);

    std::multimap<CashTaskType, std::function<void(bool)>> cashTaskAnswerWaiters_;

    static inline std::unique_ptr<CashController> _instance;
};

}  // namespace game
