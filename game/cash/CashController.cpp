/*
 * Holds the client side of cash withdrawal: the cached account record, the daily cash tasks, the
 * native withdraw page and the withdraw itself. The record lives in settings as JSON; getters
 * parse it, updates rewrite it whole, and events tell the listeners to read again. Tasks pass
 * through a queue that sends one request at a time, and each answer starts the next. A withdraw
 * collects the payee data, is sent encrypted through CashApi and, if no readable answer comes, is
 * checked against the balance and the order list. Callbacks reach the controller through
 * GetInstance, as it may be rebuilt in between.
 */
#include "game/cash/CashController.h"

#include <type_traits>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/SaveBackup.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/framework/StringUtils.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/net/ApiException.h"
#include "game/net/JsonMapper.h"
#include "game/platform/AdsConfigHelper.h"
#include "game/platform/AndroidClassUtils.h"
#include "game/platform/AndroidDebugUtils.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/Usager.h"
#include "game/platform/WXApi.h"
#include "game/platform/WXController.h"

namespace game {

namespace {

const std::string kInfoDialog = "Cash/CashWithdrawInfoDialog";
const std::string kWithdrawFailed = "提现失败";
// Together with the 0.2 second pause this bounds the waiting in ConfirmUnansweredWithdraw to about
// 40 seconds.
constexpr int kMaxConfirmWaits = 200;
constexpr float kConfirmWaitSeconds = 0.2f;

// An order in review or paid (the record dialog's "提现中" and "成功到账"); the other states are refusals.
bool OrderStands(int status) {
    switch (status) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 6:
        case 7:
            return true;
        // An unknown status counts as a refusal, so a new paid or pending status has to be added
        // above, or an unanswered withdraw with it is reported as failed.
        default:
            return false;
    }
}

// The event carries no data; listeners read the values from the cache, so the cache has to be
// written before the dispatch.
void Dispatch(const std::string& event) {
    EventManager::Instance().DispatchEvent(event, nullptr, nullptr);
}

}  // namespace

// The name is both the task id sent to the server and the end of the settings key, so changing one
// breaks the request and loses the stored mark. A value outside the enum gives its number as text.
std::string CashController::CashTaskTypeName(CashTaskType type) {
    switch (type) {
        case CashTaskType::daily_use_app:
            return "daily_use_app";
        case CashTaskType::watch_ad:
            return "watch_ad";
        case CashTaskType::do_guide_task:
            return "do_guide_task";
        case CashTaskType::do_title_task:
            return "do_title_task";
        case CashTaskType::compound_worker:
            return "compound_worker";
        case CashTaskType::build_new_floor:
            return "build_new_floor";
    }
    return std::to_string(static_cast<int>(type));
}

// Receives the native page's reports. The work is posted to the main thread, where CashApi has to
// be called, and native code gets its return value without waiting for it. Other methods go to the
// base proxy.
engine::java::Value CashController::CashControllerCallback::Invoke(const std::string& method,
                                                                   const engine::java::Args& args) {
    if (method == "onCashWithdrawWebActivityStop") {
        engine::MainThread::Post([] { CashController::GetInstance().QueryCashWithdrawInfo(); });
        return {};
    }
    if (method == "onCashWithdrawWebActivityDestroy") {
        engine::MainThread::Post([] { Dispatch(EVENT_CASH_PAGE_BACK); });
        return {};
    }
    return Proxy::Invoke(method, args);
}

// The pointer is set only after the constructor has finished, so nothing the constructor runs may
// call GetInstance; it would start a second construction.
CashController& CashController::GetInstance() {
    if (!_instance) _instance.reset(new CashController());
    return *_instance;
}

// Drops the queued tasks, the waiters and the day's marks held in memory. What is in settings
// stays, and the next GetInstance starts from it.
void CashController::DestroyInstance() {
    _instance.reset();
}

CashController::CashController() {
    mActivity = GuardedJavaCall("CashController", [] { return AndroidClassUtils::GetVelmorActivity(); });
    mCashController = AndroidClassUtils::KtObjectOrNone(JavaClassName);
    TryInit();
}

// ---- the cache

std::optional<CashWithdrawInfo> CashController::cashWithdrawInfoCache() const {
    // Parsed from settings on each call, with no copy in memory, so a reader sees the last write.
    // Code that needs several fields should fetch the record once.
    std::string text = engine::Settings::GetString(KEY_CASH_WITHDRAW_INFO_CACHE);
    if (text.empty()) return std::nullopt;
    JsonErrors errors;
    auto info = JsonMapper::Parse<CashWithdrawInfo>(text, errors);
    // A balance of zero is valid; only a negative one is rejected.
    if (info && info->amount >= 0) return info;
    // Neither an unreadable cache nor a balance below zero is shown; the next withdraw-info answer
    // writes the cache anew.
    const std::string kept = SaveBackup::Keep(KEY_CASH_WITHDRAW_INFO_CACHE + "_BACKUP", text);
    engine::Log::Error("CashController: the withdraw cache " +
                       (info ? "holds the balance " + std::to_string(info->amount) + " fen"
                             : "reads badly (" + errors.lastMessage + ")") +
                       "; it is kept under \"" + kept + "\" and not used");
    // Deleted after the backup, so that the next read ends at the empty test and does not back up
    // and log the same text again.
    engine::Settings::DeleteKey(KEY_CASH_WITHDRAW_INFO_CACHE);
    return std::nullopt;
}

// None leaves the cache as it is; it does not clear it.
void CashController::SetCashWithdrawInfoCache(const std::optional<CashWithdrawInfo>& info) {
    if (!info) return;
    engine::Settings::SetString(KEY_CASH_WITHDRAW_INFO_CACHE, JsonMapper::Write(*info).dump());
}

// The amount is in fen. Zero can mean an empty balance or no cached record.
int CashController::cashAmountCache() const {
    auto info = cashWithdrawInfoCache();
    return info ? info->amount : 0;
}

float CashController::ticketNumCache() const {
    auto info = cashWithdrawInfoCache();
    return info ? info->ticket_num : 0.0f;
}

std::string CashController::wxOpenId() const {
    auto info = cashWithdrawInfoCache();
    return info ? info->wechat.open_id : std::string();
}

void CashController::UpdateCashAmountCache(int amount) {
    // Reads the whole record, changes one field and writes it back, so the others survive. Without
    // a cache it starts from a default record.
    CashWithdrawInfo info = cashWithdrawInfoCache().value_or(CashWithdrawInfo{});
    info.amount = amount;
    SetCashWithdrawInfoCache(info);
    Dispatch(BuildGameDefine::EVEENT_REFRESH_CASH_AMOUNT);
}

void CashController::UpdateTicketNumCache(float ticketNum) {
    CashWithdrawInfo info = cashWithdrawInfoCache().value_or(CashWithdrawInfo{});
    info.ticket_num = ticketNum;
    SetCashWithdrawInfoCache(info);
    Dispatch(BuildGameDefine::EVENT_REFRESH_CASH_TICKET_NUM);
}

// Replaces the wechat part of the record as a whole and, unlike the amount and ticket updates,
// sends no event.
void CashController::UpdateWXOpenId(const std::string& openId) {
    CashWithdrawInfo info = cashWithdrawInfoCache().value_or(CashWithdrawInfo{});
    info.wechat = WechatInfo{openId};
    SetCashWithdrawInfoCache(info);
}

std::string CashController::WithdrawWebHost() {
    return engine::Config::GetString(DebugConfig::IsBetaService() ? "cash.webHostDev" : "cash.webHost");
}

std::string CashController::CashWidthdraw_URL() {
    std::string host = WithdrawWebHost();
    // Without a configured host the address is empty, and CashWidthdrawHistory_URL passes that on
    // instead of returning a bare fragment.
    if (host.empty()) return {};
    return "https://" + host + (DebugConfig::IsBetaService() ? WithdrawPagePathDev : WithdrawPagePath);
}

std::string CashController::CashWidthdrawHistory_URL() {
    std::string url = CashWidthdraw_URL();
    return url.empty() ? url : url + "#/cash-out-record";
}

// ---- server queries

void CashController::AnnounceWithdrawInfo() {
    // One withdraw-info answer replaces the whole record, so listeners for the balance and for the
    // tickets are told as well.
    Dispatch(BuildGameDefine::EVEENT_REFRESH_CASH_WITHDRAW_INFO);
    Dispatch(BuildGameDefine::EVEENT_REFRESH_CASH_AMOUNT);
    Dispatch(BuildGameDefine::EVENT_REFRESH_CASH_TICKET_NUM);
}

void CashController::QueryCashWithdrawInfo() {
    // On failure no event goes out and listeners keep what they show. The callback captures
    // nothing, so one static copy serves all calls.
    static const CashApi::InfoResult onInfo = [](bool ok, const std::optional<CashWithdrawInfo>&) {
        if (ok) AnnounceWithdrawInfo();
    };
    CashApi::QueryWithdrawInfo(onInfo);
}

void CashController::QueryOrderList(
    std::function<void(bool, std::optional<std::vector<CashOrder>>)> callback) {
    CashApi::QueryOrderList(std::move(callback));
}

// ---- cash tasks

bool CashController::CheckCashTask(CashTaskType taskType) const {
    // True means the task is still open today. An entry in the map marks it as done; its value is
    // not looked at.
    return cashTaskStatus.find(taskType) == cashTaskStatus.end();
}

bool CashController::GetCashTaskTypeData(CashTaskType taskType) const {
    return engine::Settings::GetInt(KEY_CASH_TASK_TYPE_STATE + CashTaskTypeName(taskType), 0) != 0;
}

void CashController::SetCashTaskTypeData(CashTaskType taskType, int taskValue) {
    engine::Settings::SetInt(KEY_CASH_TASK_TYPE_STATE + CashTaskTypeName(taskType), taskValue);
}

// Rebuilds the day's marks in memory. If the stored date is today, the marks in settings are
// loaded; otherwise today is stored and the marks are set to 0, so a task done yesterday is open
// again.
void CashController::InitCashTaskCache() {
    cashTaskStatus.clear();
    std::string today = engine::Format::Today();
    if (engine::Settings::GetString(KEY_CASH_TASK_TIME) == today) {
        for (CashTaskType type : AllCashTaskTypes)
            if (GetCashTaskTypeData(type)) cashTaskStatus[type] = true;
        return;
    }
    engine::Settings::SetString(KEY_CASH_TASK_TIME, today);
    for (CashTaskType type : AllCashTaskTypes) SetCashTaskTypeData(type, 0);
}

// Handles midnight passing while the game runs; it has to come before CheckCashTask, which knows
// nothing of dates. An empty stored date means the cache was not set up yet, and is left alone.
void CashController::CheckCashTaskDay() {
    std::string stored = engine::Settings::GetString(KEY_CASH_TASK_TIME);
    if (!stored.empty() && stored != engine::Format::Today()) InitCashTaskCache();
}

// Queues a task for the server, or answers its waiters with false at once if it is already done
// today. The same type may be queued more than once, and each entry is sent separately.
void CashController::AddDoCashTask(CashTaskType taskType) {
    CheckCashTaskDay();
    if (!CheckCashTask(taskType)) {
        AnswerCashTaskWaiters(taskType, false);
        return;
    }
    cashTaskQueue.push_back(taskType);
    UpdateCashTaskQueue();
}

void CashController::UpdateCashTaskQueue() {
    // The flag test keeps tasks one at a time. CashApi drops a call made during another without a
    // callback, so a task taken off the queue then would be lost. After a send the raised flag
    // ends the loop, and OnCashTaskAnswer resumes it.
    while (!cashTaskQueue.empty() && !CashApi::CheckQueryCashTask()) {
        CashTaskType type = cashTaskQueue.front();
        cashTaskQueue.pop_front();
        // The day may have changed while the task was queued, which would reopen a task marked as
        // done yesterday.
        CheckCashTaskDay();
        if (!CheckCashTask(type)) {  // became done while it waited
            AnswerCashTaskWaiters(type, false);
            continue;
        }
        CashApi::DoCashTask(CashTaskTypeName(type), [type](bool ok, int errorCode) {
            GetInstance().OnCashTaskAnswer(type, ok, errorCode);
        });
    }
}

void CashController::OnCashTaskAnswer(CashTaskType type, bool ok, int errorCode) {
    // Only the server's "done today" code closes a task for the day. A plain success leaves no
    // mark, so the task can be sent again, and other failures are not retried here.
    if (!ok && errorCode == CASH_TASK_DONE_TODAY) {
        // The stored date must be today before the mark is written; with an older date the next
        // CheckCashTaskDay would wipe the mark.
        if (engine::Settings::GetString(KEY_CASH_TASK_TIME) != engine::Format::Today()) InitCashTaskCache();
        cashTaskStatus[type] = true;
        SetCashTaskTypeData(type, 1);
    }
    AnswerCashTaskWaiters(type, ok);
    // CashApi clears its flag before the callback, so the next queued task can go out here.
    UpdateCashTaskQueue();
}

// Registers for the next answer to a task of this type and sends nothing itself; AddDoCashTask
// does that. A task already done today is answered with false before this returns.
void CashController::WaitCashTaskAnswer(CashTaskType taskType, std::function<void(bool counted)> onAnswer) {
    if (!onAnswer) return;
    CheckCashTaskDay();
    if (!CheckCashTask(taskType)) {
        onAnswer(false);
        return;
    }
    cashTaskAnswerWaiters_.emplace(taskType, std::move(onAnswer));
}

void CashController::AnswerCashTaskWaiters(CashTaskType type, bool counted) {
    auto [first, last] = cashTaskAnswerWaiters_.equal_range(type);
    std::vector<std::function<void(bool)>> waiters;
    for (auto it = first; it != last; ++it) waiters.push_back(std::move(it->second));
    // The entries are moved out and erased before any waiter runs, because a waiter may register
    // again for the same type. Its new entry then waits for the next answer and is not erased with
    // the old ones.
    cashTaskAnswerWaiters_.erase(first, last);
    for (auto& waiter : waiters) waiter(counted);
}

// ---- pages

void CashController::OpenDrawCach() {
    WithdrawCashPage::ShowWithdrawCashPage();
    // The setting outlasts a restart; the member below lasts no longer than the process.
    engine::Settings::SetString(KEY_HAS_OPEN_DRAW_CASH, "1");
    hasEnterCashPageInLifecycle = true;
}

void CashController::OpenCashHistory() {
    UIManager::GetInstance().ShowDialog(DIALOG_CASH_WITHDRAW_RECORD, {}, true);
}

void CashController::OpenWithdrawPage(const std::string& url, const std::string& source, bool isDebug) {
    // A failure in the debug or ad switches is only logged, so that it does not keep the page from
    // opening. isDebug can turn the debug mode on but not off.
    try {
        if (isDebug) AndroidDebugUtils::SetIsDebug(true);
        AdsConfigHelper::GetInstance().SetIsFakeRewardAd(DebugConfig::IsJumpAd());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("CashController.OpenWithdrawPage: ") + e.what());
    }
    // The callback has to be in place before the page opens, since the page's stop and destroy
    // reports arrive through it.
    TryInit();
    if (mCashController.IsNull()) return;
    GuardedJavaCall("CashController.OpenWithdrawPage",
                    [&] { mCashController.Call("openWithdrawPage", mActivity, url, source); });
}

void CashController::TryInit() {
    if (mCashController.IsNull()) return;
    GuardedJavaCall("CashController.TryInit", [&] {
        // TryInit runs at construction and before each withdraw page, so a callback already set is
        // kept and not replaced.
        if (mCashController.Call<engine::java::Object>("getCallback").IsNull())
            mCashController.Call("setCallback", std::make_shared<CashControllerCallback>());
        mCashController.Call("setCashPemloNativeAdId", 0);
    });
    InitCashTaskCache();
}

// ---- the native side

std::string CashController::GetDeviceState() {
    // Without the native object the state is empty, and a null from the native method becomes
    // empty too.
    if (mCashController.IsNull()) return {};
    return GuardedJavaCall("CashController.GetDeviceState", [&] {
        return mCashController.Call<std::optional<std::string>>("getDeviceState").value_or("");
    });
}

// An empty result means the text could not be encrypted: no native object, or a null from the
// cipher. CashApi::DealWithdraw then refuses to send.
std::string CashController::Encrypt(const std::string& data) {
    if (mCashController.IsNull()) return {};
    // The message names the method only: the text is never logged.
    return GuardedJavaCall("CashController.Encrypt", [&] {
        return mCashController.Call<std::optional<std::string>>("encrypt", std::string("aes"), data)
            .value_or("");
    });
}

// ---- the withdraw

void CashController::GetWXOpenIdByWXAuth(std::function<void(const std::string& openId)> onResult) {
    // Works in two steps: the WeChat login gives an auth code, and WXApi exchanges it for the open
    // id. onResult runs only on success; a failure in either step ends with a toast.
    WXController::GetInstance().Login(
        [onResult](const std::string& authCode) {
            // The loading mask covers only the exchange, and the answer takes it off before
            // anything else happens.
            UIManager::GetInstance().ShowLoading(true);
            WXApi::GetWXOpenId(authCode, [onResult](bool ok, std::optional<WXOpenIdResp> resp) {
                UIManager::GetInstance().ShowLoading(false);
                if (!ok || !resp || resp->openid.empty()) {
                    UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
                    return;
                }
                // WXApi has stored the open id with the answer; the cache follows it should it differ.
                CashController& self = GetInstance();
                if (!resp->openid.empty() && self.wxOpenId() != resp->openid)
                    self.UpdateWXOpenId(resp->openid);
                if (onResult) onResult(resp->openid);
            });
        },
        [](int errorCode, const std::string&) {
            std::string text = errorCode == WXController::LOGIN_WX_UNINSTALLED_ERROR ? "未安装微信"
                               : errorCode == WXController::LOGIN_NETWORK_ERROR ? TextConst::NETWORK_ERROR
                                                                                : "微信授权失败，请重试！";
            UIManager::GetInstance().ShowToastBox(text, 2);
        });
}

void CashController::DealCashWithdrawGood(const std::optional<CashWithdrawGood>& cashWithdrawGood,
                                          const std::optional<CashUserInfo>& userInfo) {
    if (!cashWithdrawGood) return;
    const CashWithdrawGood& good = *cashWithdrawGood;
    // These two banks pay to a WeChat open id, so without a cached one the login comes first and
    // the withdraw goes on from its callback. Alipay needs no login; a good of any other bank does
    // nothing.
    if (good.bank == CashWithdrawGood::BANK_ORIGIN_WXPAY || good.bank == CashWithdrawGood::BANK_YUN_WECHAT) {
        if (wxOpenId().empty()) {
            // The id passed in is not used: it is in the cache by now, and
            // ProcessDealCashWithdrawGood reads it there. The good and the user info are copied
            // because the login answers later.
            GetWXOpenIdByWXAuth([good, userInfo](const std::string&) {
                GetInstance().ProcessDealCashWithdrawGood(good, userInfo);
            });
            return;
        }
        ProcessDealCashWithdrawGood(good, userInfo);
        return;
    }
    if (good.bank == CashWithdrawGood::BANK_YUN_ALIPAY) ProcessDealCashWithdrawGood(good, userInfo);
}

void CashController::ProcessDealCashWithdrawGood(const CashWithdrawGood& cashWithdrawGood,
                                                 const std::optional<CashUserInfo>& userInfo) {
    DealWithdrawReqRawData raw;
    raw.goods_id = cashWithdrawGood.goods_id;
    raw.bank = cashWithdrawGood.bank;
    if (userInfo) {
        raw.phone = userInfo->phone;
        raw.name = userInfo->name;
        raw.id_card = userInfo->id_card;
    }
    // The payee account depends on the bank: the Alipay number typed by the user, or the cached
    // WeChat open id.
    if (CashWithdrawGood::IsAlipayBank(cashWithdrawGood.bank)) {
        if (userInfo) raw.bank_account = userInfo->userZfbNum;
    } else if (CashWithdrawGood::IsWechatBank(cashWithdrawGood.bank)) {
        std::string openId = wxOpenId();
        if (!openId.empty()) raw.bank_account = openId;
    }

    std::string today = engine::Format::Today();
    std::string refusal = engine::Settings::GetString(KEY_DEAL_WITHDRAW_REQ_ERROR_MSG);
    // A refusal that holds for the day is shown again from settings without asking the server. One
    // stored yesterday fails the date test, and both keys are deleted before the new attempt.
    if (engine::Settings::GetString(KEY_DEAL_WITHDRAW_REQ_LAST_DATE) == today && !refusal.empty()) {
        UIManager::GetInstance().ShowToastBox(refusal, 2);
        return;
    }
    engine::Settings::DeleteKey(KEY_DEAL_WITHDRAW_REQ_LAST_DATE);
    engine::Settings::DeleteKey(KEY_DEAL_WITHDRAW_REQ_ERROR_MSG);

    if (CashApi::IsDealWithdraw) return;  // the mask of the one in flight still shows
    // Read before sending, because ConfirmUnansweredWithdraw compares the later balance with it.
    const int balanceBefore = cashAmountCache();
    // Tells whether a request really went out. If the cipher gives nothing, the callback runs
    // inside DealWithdraw while this is still false, and the plain failure is shown. It is set
    // after the call returns, so it has to be shared with the callback.
    auto sent = std::make_shared<bool>(false);
    UIManager::GetInstance().ShowLoading(true);
    CashApi::DealWithdraw(raw, [today, sent, good = cashWithdrawGood, balanceBefore](
                                   bool ok, std::optional<DealWithdrawResp> resp, const Rx::Error& error) {
        if (ok && resp) {
            UIManager::GetInstance().ShowLoading(false);
            // The answer does not touch the cached balance, so the record is fetched again.
            GetInstance().QueryCashWithdrawInfo();
            ShowWithdrawSuccess(resp->amount);
            return;
        }
        // An ApiException is an answer from the server, so the withdraw was refused. Any other
        // error after sending leaves the result open and must not be reported as a failure yet.
        const ApiException* api = error.As<ApiException>();
        if (!api && *sent) {
            // No readable answer: the server may have paid all the same.
            ConfirmUnansweredWithdraw(good, balanceBefore);
            // The loading mask stays on here; each way out of ConfirmUnansweredWithdraw takes it
            // off.
            return;
        }
        UIManager::GetInstance().ShowLoading(false);
        std::string text = kWithdrawFailed;
        if (api) {
            if (!api->msg.empty()) text = api->msg;
            if (api->errorCode == WITHDRAW_REFUSED_FOR_TODAY_A ||
                api->errorCode == WITHDRAW_REFUSED_FOR_TODAY_B) {
                // The date is the one taken before sending, so a refusal that arrives after
                // midnight does not block the new day. The text is not empty, as the test at the
                // next attempt requires.
                engine::Settings::SetString(KEY_DEAL_WITHDRAW_REQ_LAST_DATE, today);
                engine::Settings::SetString(KEY_DEAL_WITHDRAW_REQ_ERROR_MSG, text);
            }
        }
        UIManager::GetInstance().ShowToastBox(text, 2);
    });
    *sent = CashApi::IsDealWithdraw;
}

// Shows the success dialog for an amount in fen. Confirming closes the dialog and leads on to the
// withdraw records.
void CashController::ShowWithdrawSuccess(int amountFen) {
    Usager::Record("APP/Me/withdraw_cashout_submit_successPop_show");
    static const std::function<void()> onConfirm = [] {
        UIManager::GetInstance().CloseDialog(kInfoDialog);
        Usager::Record("APP/Me/withdraw_cashout_submit_successPop_got");
        GetInstance().OpenCashHistory();
    };
    std::string title = engine::Format::Compose("{0}元提现成功啦", StringUtils::CashMoneyToYuan(amountFen));
    CashWithdrawTipDialog::ShowDialog(title, "50元在向你招手，继续玩游戏很快就能提现啦！", "好的", onConfirm);
}

// Finds out whether a withdraw without a readable answer went through. It asks for the balance,
// then for the orders, and reports success only if both agree. If either query fails, the result
// stays unknown and the network error is shown instead of a failed withdraw.
void CashController::ConfirmUnansweredWithdraw(const CashWithdrawGood& good, int balanceBefore, int waits) {
    auto unknown = [] {
        UIManager::GetInstance().ShowLoading(false);
        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
    };
    // A query already in flight would drop these and never answer: wait for it to end (each ends within
    // the web request's time-out).
    if (CashApi::IsQueryWithdrawInfo || CashApi::IsQueryOrderList) {
        if (waits >= kMaxConfirmWaits) {
            unknown();
            return;
        }
        // Tries again with the count raised by one, so the waiting ends at the limit above.
        DelayUtils::StartDelaySafely(
            [good, balanceBefore, waits] { ConfirmUnansweredWithdraw(good, balanceBefore, waits + 1); },
            kConfirmWaitSeconds);
        return;
    }
    CashApi::QueryWithdrawInfo([good, balanceBefore, unknown](bool ok, std::optional<CashWithdrawInfo> info) {
        if (!ok || !info) {
            unknown();
            return;
        }
        // The new record is already in the cache, so listeners are told even if the order query
        // then fails.
        AnnounceWithdrawInfo();
        // With 5000 fen before and a good of 3000, a balance of 2000 or less counts as paid out.
        const bool balanceDropped = info->amount <= balanceBefore - good.amount;
        CashApi::QueryOrderList(
            [good, balanceDropped, unknown](bool ok, std::optional<std::vector<CashOrder>> orders) {
                if (!ok || !orders) {
                    unknown();
                    return;
                }
                UIManager::GetInstance().ShowLoading(false);
                // One standing order of the same amount is enough. It could be an older one, which
                // is why the drop in balance is required as well.
                bool ordered = false;
                for (const CashOrder& order : *orders)
                    ordered = ordered || (order.amount == good.amount && OrderStands(order.status));
                if (balanceDropped && ordered) {
                    ShowWithdrawSuccess(good.amount);
                    return;
                }
                // Both queries answered but at least one sign is missing, so this is reported as a
                // failed withdraw and not as a network error.
                UIManager::GetInstance().ShowToastBox(kWithdrawFailed, 2);
            });
    });
}

}  // namespace game
