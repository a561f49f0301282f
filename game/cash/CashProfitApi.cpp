/*
 * Sends the cash-profit requests and stores what they bring in CashProfitController, or in
 * CashController for the balance. Each request is a ServerCall with its own in-flight flag; its
 * merge step writes the caches, its after step dispatches refresh events and the Run callback
 * hands the outcome to the caller. Events carry only a name, so listeners read the new values from
 * the caches. Callers of an information query already in flight share its answer, and a successful
 * conversion starts fresh queries instead of merging data.
 */
#include "game/cash/CashProfitApi.h"

#include <map>

#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/lottery/LotteryExperiment.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "game/net/ServerCall.h"

namespace game {

namespace {

// Callers of QueryInfo that arrived while it was in flight.
std::vector<CashProfitApi::InfoResult>& WaitingInfoCallers() {
    // One list for the whole program, built at first use; it holds callbacks only until the answer
    // comes or Reset runs.
    static std::vector<CashProfitApi::InfoResult> callers;
    return callers;
}

void Dispatch(const std::string& event) {
    EventManager::Instance().DispatchEvent(event);
}

ApiServiceManager& Api() {
    return *ApiServiceManager::GetInstance();
}

CashProfitController& Cache() {
    return CashProfitController::GetInstance();
}

}  // namespace

std::string CashProfitApi::FuCatName(const std::string& catType) {
    static const std::map<std::string, std::string> names = {
        {"chang", "常工"}, {"ma", "马工"}, {"xu", "徐工"}, {"zheng", "郑工"}, {"he", "何工"}};
    auto it = names.find(catType);
    // An unknown type gives an empty string, while "ma" gives "马工".
    return it == names.end() ? std::string() : it->second;
}

std::string CashProfitApi::GetRequestExpParams() {
    // A list with one entry, written as JSON text; every request below passes it along.
    std::vector<LotteryExperiment> tests = {{"DIV_BUILDING_PFC_TASK_AWARD", 2}};
    return JsonMapper::Write(tests).dump();
}

void CashProfitApi::QueryInfo(InfoResult onSuccess) {
    // No second request goes out. A caller without a callback has nothing to wait for and leaves
    // no trace.
    if (IsQueryInfo) {
        if (onSuccess) WaitingInfoCallers().push_back(std::move(onSuccess));
        return;
    }
    ServerCall<CashProfitInfo>{.name = "CashProfitApi.QueryInfo",
                               .flag = &IsQueryInfo,
                               .send = [] { return Api().QueryCashProfitInfo(GetRequestExpParams()); },
                               .merge =
                                   [](const CashProfitInfo& info) {
                                       CashProfitController& c = Cache();
                                       c.SetUserExpCache(info.user_exp);
                                       c.SetCashProfitDetailCache(info.profit_cat);
                                       c.SetCashProfitTasks(info.tasks);
                                       c.SetCashProfitFuCats(info.compound_cats);
                                       c.SetCashProfitLimitInfo(info.time_limit_profit_cat);
                                   },
                               .after =
                                   [] {
                                       Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_REFRESH_INFO);
                                       Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_USER_EXP);
                                       Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO);
                                   }}
        .Run([first = std::move(onSuccess)](const CallOutcome<CashProfitInfo>& outcome) {
            std::vector<InfoResult> callers;
            // The list is emptied before any callback runs: a callback may call QueryInfo again
            // and add to it, which would upset a loop over the same vector. With A's request in
            // flight and B and C waiting, A, B and C are answered in that order with the same
            // outcome, failures included.
            callers.swap(WaitingInfoCallers());
            if (first) first(outcome.ok, outcome.data);
            for (auto& c : callers) c(outcome.ok, outcome.data);
        });
}

bool CashProfitApi::DoTask(const std::string& taskId, TaskResult onSuccess, TaskError onError) {
    CashProfitDoTaskReq req;
    req.task_id = taskId;
    // `req` is captured by value, so sending doesn't depend on this function's locals.
    return ServerCall<CashProfitDoTaskResp>{
        .name = "CashProfitApi.DoTask",
        .flag = &IsDoTask,
        .send = [req] { return Api().DoCashProfitTask(req, GetRequestExpParams()); },
        .claim = true,
        .merge =
            [](const CashProfitDoTaskResp& resp) {
                // The task is updated as well, but only the experience change is announced from
                // here.
                Cache().SetUserExpCache(resp.user_exp);
                Cache().UpdateCashProfitTask(resp.task);
            },
        .after = [] { Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_USER_EXP); }}
        .Run([onSuccess, onError](const CallOutcome<CashProfitDoTaskResp>& outcome) {
            // Despite its name, onSuccess also runs on failure, with false; onError then follows
            // with the error.
            if (onSuccess) onSuccess(outcome.ok, outcome.data);
            if (!outcome.ok && onError) onError(outcome.error);
        });
}

bool CashProfitApi::GetFuCat(FuCatResult onSuccess) {
    return ServerCall<CashProfitFuCatResp>{
        .name = "CashProfitApi.GetFuCat",
        .flag = &IsGetFuCat,
        .send = [] { return Api().GetFuCat(GetRequestExpParams()); },
        .claim = true,
        .merge = [](const CashProfitFuCatResp& resp) { Cache().SetCashProfitFuCats(resp.compound_cats); }}
        .Run([onSuccess](const CallOutcome<CashProfitFuCatResp>& outcome) {
            if (onSuccess) onSuccess(outcome.ok, outcome.data);
        });
}

bool CashProfitApi::ConvertProfitCat(const std::string& source, ConvertResult onSuccess) {
    CashProfitConvertReq req;
    req.source = source;
    return ServerCall<Restwire::Object>{
        .name = "CashProfitApi.ConvertProfitCat",
        .flag = &IsConvertProfitCat,
        .send = [req] { return Api().ConvertProfitCat(req, GetRequestExpParams()); },
        .claim = true,
        .dataIgnored = true}
        .Run([onSuccess](const CallOutcome<Restwire::Object>& outcome) {
            if (outcome.ok) {
                // The answer's data is ignored, so the profit information and the balance are both
                // asked for again. When onSuccess runs, these queries have only been started and
                // the caches may still hold the old values. If an information query is already in
                // flight, this one adds nothing.
                QueryInfo(nullptr);
                CashController::GetInstance().QueryCashWithdrawInfo();
            }
            if (onSuccess) onSuccess(outcome.ok);
        });
}

bool CashProfitApi::GetLimitAward(int level, bool enableDouble, LimitResult onResult) {
    CashProfitLimitReq req;
    req.level = level;
    req.enable_double = enableDouble;
    return ServerCall<CashProfitLimitResp>{
        .name = "CashProfitApi.GetLimitAward",
        .flag = &IsGetLimitAward,
        .send = [req] { return Api().GetLimitAward(req, GetRequestExpParams()); },
        .claim = true,
        .merge =
            [level](const CashProfitLimitResp& resp) {
                // The level comes from the call, not from the answer: a request for level 3 marks
                // level 3 as awarded. The balance is the answer's total, not an amount to add, and
                // storing it also raises "Event:RefreshCashAmount".
                Cache().UpdateCashProfitLimitInfo(level, [](LimitLevelAward& award) { award.award = true; });
                CashController::GetInstance().UpdateCashAmountCache(resp.current_amount);
            },
        .after = [] { Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO); }}
        .Run([onResult](const CallOutcome<CashProfitLimitResp>& outcome) {
            if (onResult) onResult(outcome.ok, outcome.data);
        });
}

void CashProfitApi::Reset() {
    // Waiting callers are dropped without an answer; the in-flight flags and the callback of the
    // caller that started the request stay as they are.
    WaitingInfoCallers().clear();
}

}  // namespace game
