#include "game/cash/CashApi.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/cash/CashController.h"
#include "game/lottery/LotteryExperiment.h"
#include "game/net/AESUtils.h"
#include "game/net/ApiException.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "game/redpacket/RedPacketController.h"

namespace game {

namespace {

// A success envelope without data.
Rx::Error NoData(const char* operation) {
    return Rx::Error::Of(std::runtime_error(std::string(operation) + ": the answer holds no data"));
}

}  // namespace

std::string CashApi::GetRequestExpParams() {
    std::vector<LotteryExperiment> tests = {{"DIV_BUILDING_ACTIVE_SCORE_AWARD", 2},
                                            {"DIV_BUILDING_WITHDRAW_GOODS_BY_AD", 4}};
    return JsonMapper::Write(tests).dump();
}

void CashApi::QueryWithdrawInfo(InfoResult onResult) {
    if (IsQueryWithdrawInfo) return;
    IsQueryWithdrawInfo = true;
    auto fail = [onResult] {
        IsQueryWithdrawInfo = false;
        if (onResult) onResult(false, std::nullopt);
    };
    try {
        ApiServiceManager::GetInstance()
            ->QueryWithdrawInfo(CashWithdrawEncryptReq{}, GetRequestExpParams())
            .Subscribe(
                [onResult, fail](std::optional<CashWithdrawInfo> info) {
                    if (!info) {
                        fail();
                        return;
                    }
                    IsQueryWithdrawInfo = false;
                    RedPacketController::GetInstance().SetUserId(info->uid);
                    CashController::GetInstance().SetCashWithdrawInfoCache(*info);
                    if (onResult) onResult(true, std::move(info));
                },
                [fail](const Rx::Error&) { fail(); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CashApi.QueryWithdrawInfo: ") + e.what());
        fail();
    }
}

void CashApi::DoCashTask(const std::string& taskId, TaskResult onResult) {
    if (IsQueryCashTask) return;
    IsQueryCashTask = true;
    auto fail = [onResult](int code) {
        IsQueryCashTask = false;
        if (onResult) onResult(false, code);
    };
    try {
        CashTaskReq req;
        req.task_id = taskId;
        ApiServiceManager::GetInstance()
            ->DoCashTask(req, GetRequestExpParams())
            .Subscribe(
                [onResult, fail](std::optional<CashTaskResp> resp) {
                    if (!resp) {
                        fail(0);
                        return;
                    }
                    IsQueryCashTask = false;
                    CashController::GetInstance().UpdateTicketNumCache(static_cast<float>(resp->score) /
                                                                       100.0f);
                    if (onResult) onResult(true, 0);
                },
                [fail](const Rx::Error& error) {
                    const ApiException* api = error.As<ApiException>();
                    fail(api ? api->errorCode : 0);
                });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CashApi.DoCashTask: ") + e.what());
        fail(0);
    }
}

void CashApi::QueryOrderList(OrderResult onResult) {
    if (IsQueryOrderList) return;
    IsQueryOrderList = true;
    auto fail = [onResult] {
        IsQueryOrderList = false;
        if (onResult) onResult(false, std::nullopt);
    };
    try {
        ApiServiceManager::GetInstance()
            ->QueryOrderList(CashWithdrawEncryptReq{}, GetRequestExpParams())
            .Subscribe(
                [onResult, fail](std::optional<std::vector<CashOrder>> orders) {
                    if (!orders) {
                        fail();
                        return;
                    }
                    IsQueryOrderList = false;
                    if (onResult) onResult(true, std::move(orders));
                },
                [fail](const Rx::Error&) { fail(); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CashApi.QueryOrderList: ") + e.what());
        fail();
    }
}

void CashApi::DealWithdraw(const DealWithdrawReqRawData& rawData, WithdrawResult onResult) {
    if (IsDealWithdraw) return;
    CashWithdrawEncryptReq req;
    req.data = AESUtils::Encrypt(JsonMapper::Write(rawData).dump());
    if (req.data.empty()) {
        // Identity data never travels in clear, and an empty cipher text is refused by the server anyway.
        engine::Log::Warning("CashApi.DealWithdraw: the cipher gave nothing; the withdraw is not sent");
        if (onResult) onResult(false, std::nullopt, Rx::Error::Of(std::runtime_error("no cipher text")));
        return;
    }
    IsDealWithdraw = true;
    auto fail = [onResult](const Rx::Error& error) {
        IsDealWithdraw = false;
        if (onResult) onResult(false, std::nullopt, error);
    };
    try {
        ApiServiceManager::GetInstance()
            ->DealWithdraw(req, GetRequestExpParams())
            .Subscribe(
                [onResult, fail](std::optional<DealWithdrawResp> resp) {
                    if (!resp) {
                        fail(NoData("CashApi.DealWithdraw"));
                        return;
                    }
                    IsDealWithdraw = false;
                    if (onResult) onResult(true, std::move(resp), Rx::Error());
                },
                fail);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CashApi.DealWithdraw: ") + e.what());
        fail(Rx::Error::Current());
    }
}

void CashApi::ResetFlags() {
    for (bool* flag : {&IsQueryWithdrawInfo, &IsQueryCashTask, &IsQueryOrderList, &IsDealWithdraw})
        *flag = false;
}

}  // namespace game
