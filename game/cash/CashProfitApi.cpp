#include "game/cash/CashProfitApi.h"

#include <exception>
#include <map>

#include "engine/core/Log.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/lottery/LotteryExperiment.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"

namespace game {

namespace {

// Callers of QueryInfo that arrived while it was in flight.
std::vector<CashProfitApi::InfoResult>& WaitingInfoCallers() {
    static std::vector<CashProfitApi::InfoResult> callers;
    return callers;
}

void Dispatch(const std::string& event) {
    EventManager::Instance().DispatchEvent(event);
}

// One call of a route: the flag set, the request sent, the flag cleared before either ending runs. A
// success without data goes to onFail. `send` makes the observable.
template <class Resp, class Send, class Ok, class Fail>
void Call(const char* name, bool& flag, Send send, Ok onOk, Fail onFail) {
    flag = true;
    auto fail = [&flag, onFail](const Rx::Error& error) {
        flag = false;
        onFail(error);
    };
    try {
        send().Subscribe(
            [&flag, onOk, fail, name](std::optional<Resp> resp) {
                if (!resp) {
                    fail(Rx::Error::Of(std::runtime_error(std::string(name) + ": the answer holds no data")));
                    return;
                }
                flag = false;
                onOk(std::move(*resp));
            },
            fail);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(name) + ": " + e.what());
        fail(Rx::Error::Current());
    }
}

}  // namespace

std::string CashProfitApi::FuCatName(const std::string& catType) {
    static const std::map<std::string, std::string> names = {
        {"chang", "常工"}, {"ma", "马工"}, {"xu", "徐工"}, {"zheng", "郑工"}, {"he", "何工"}};
    auto it = names.find(catType);
    return it == names.end() ? std::string() : it->second;
}

std::string CashProfitApi::GetRequestExpParams() {
    std::vector<LotteryExperiment> tests = {{"DIV_BUILDING_PFC_TASK_AWARD", 2}};
    return JsonMapper::Write(tests).dump();
}

void CashProfitApi::QueryInfo(InfoResult onSuccess) {
    if (IsQueryInfo) {
        if (onSuccess) WaitingInfoCallers().push_back(std::move(onSuccess));
        return;
    }
    auto answer = [first = std::move(onSuccess)](bool ok, const std::optional<CashProfitInfo>& info) {
        std::vector<InfoResult> callers;
        callers.swap(WaitingInfoCallers());
        if (first) first(ok, info);
        for (auto& c : callers) c(ok, info);
    };
    Call<CashProfitInfo>(
        "CashProfitApi.QueryInfo", IsQueryInfo,
        [] { return ApiServiceManager::GetInstance()->QueryCashProfitInfo(GetRequestExpParams()); },
        [answer](CashProfitInfo info) {
            CashProfitController& c = CashProfitController::GetInstance();
            c.SetUserExpCache(info.user_exp);
            c.SetCashProfitDetailCache(info.profit_cat);
            c.SetCashProfitTasks(info.tasks);
            c.SetCashProfitFuCats(info.compound_cats);
            c.SetCashProfitLimitInfo(info.time_limit_profit_cat);
            answer(true, info);
            Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_REFRESH_INFO);
            Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_USER_EXP);
            Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO);
        },
        [answer](const Rx::Error&) { answer(false, std::nullopt); });
}

void CashProfitApi::DoTask(const std::string& taskId, TaskResult onSuccess, TaskError onError) {
    if (IsDoTask) return;
    CashProfitDoTaskReq req;
    req.task_id = taskId;
    Call<CashProfitDoTaskResp>(
        "CashProfitApi.DoTask", IsDoTask,
        [req] { return ApiServiceManager::GetInstance()->DoCashProfitTask(req, GetRequestExpParams()); },
        [onSuccess](CashProfitDoTaskResp resp) {
            CashProfitController& c = CashProfitController::GetInstance();
            c.SetUserExpCache(resp.user_exp);
            c.UpdateCashProfitTask(resp.task);
            if (onSuccess) onSuccess(true, resp);
            Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_USER_EXP);
        },
        [onSuccess, onError](const Rx::Error& error) {
            if (onSuccess) onSuccess(false, std::nullopt);
            if (onError) onError(error);
        });
}

void CashProfitApi::GetFuCat(FuCatResult onSuccess) {
    if (IsGetFuCat) return;
    Call<CashProfitFuCatResp>(
        "CashProfitApi.GetFuCat", IsGetFuCat,
        [] { return ApiServiceManager::GetInstance()->GetFuCat(GetRequestExpParams()); },
        [onSuccess](CashProfitFuCatResp resp) {
            CashProfitController::GetInstance().SetCashProfitFuCats(resp.compound_cats);
            if (onSuccess) onSuccess(true, resp);
        },
        [onSuccess](const Rx::Error&) {
            if (onSuccess) onSuccess(false, std::nullopt);
        });
}

void CashProfitApi::ConvertProfitCat(const std::string& source, ConvertResult onSuccess) {
    if (IsConvertProfitCat) return;
    CashProfitConvertReq req;
    req.source = source;
    IsConvertProfitCat = true;
    auto done = [onSuccess](bool ok) {
        IsConvertProfitCat = false;
        if (ok) {
            QueryInfo(nullptr);
            CashController::GetInstance().QueryCashWithdrawInfo();
        }
        if (onSuccess) onSuccess(ok);
    };
    try {
        // Its data is ignored: an empty answer is a success too.
        ApiServiceManager::GetInstance()
            ->ConvertProfitCat(req, GetRequestExpParams())
            .Subscribe([done](const auto&) { done(true); }, [done](const Rx::Error&) { done(false); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CashProfitApi.ConvertProfitCat: ") + e.what());
        done(false);
    }
}

void CashProfitApi::GetLimitAward(int level, bool enableDouble, LimitResult onResult) {
    if (IsGetLimitAward) return;
    CashProfitLimitReq req;
    req.level = level;
    req.enable_double = enableDouble;
    Call<CashProfitLimitResp>(
        "CashProfitApi.GetLimitAward", IsGetLimitAward,
        [req] { return ApiServiceManager::GetInstance()->GetLimitAward(req, GetRequestExpParams()); },
        [onResult, level](CashProfitLimitResp resp) {
            CashProfitController::GetInstance().UpdateCashProfitLimitInfo(
                level, [](LimitLevelAward& award) { award.award = true; });
            CashController::GetInstance().UpdateCashAmountCache(resp.current_amount);
            if (onResult) onResult(true, resp);
            Dispatch(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO);
        },
        [onResult](const Rx::Error&) {
            if (onResult) onResult(false, std::nullopt);
        });
}

void CashProfitApi::Reset() {
    IsQueryInfo = IsDoTask = IsGetFuCat = IsConvertProfitCat = IsGetLimitAward = false;
    WaitingInfoCallers().clear();
}

}  // namespace game
