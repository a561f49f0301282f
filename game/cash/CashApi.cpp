/*
 * Sends the withdraw feature's requests through ServerCall and turns each outcome into the
 * caller's callback. Where an answer changes stored state, a merge step writes it to the
 * controllers, so a callback can read the updated cache. The withdraw request alone has a step
 * ahead of the call: its record is encrypted, and nothing is sent if that fails.
 */
#include "game/cash/CashApi.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/cash/CashController.h"
#include "game/lottery/LotteryExperiment.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "game/net/ServerCall.h"
#include "game/redpacket/RedPacketController.h"

namespace game {

namespace {

ApiServiceManager& Api() {
    return *ApiServiceManager::GetInstance();
}

}  // namespace

std::string CashApi::GetRequestExpParams() {
    // All four requests send this same list, so a change here affects each of them.
    std::vector<LotteryExperiment> tests = {{"DIV_BUILDING_ACTIVE_SCORE_AWARD", 2},
                                            {"DIV_BUILDING_WITHDRAW_GOODS_BY_AD", 4}};
    return JsonMapper::Write(tests).dump();
}

void CashApi::QueryWithdrawInfo(InfoResult onResult) {
    ServerCall<CashWithdrawInfo>{
        .name = "CashApi.QueryWithdrawInfo",
        .flag = &IsQueryWithdrawInfo,
        .send = [] { return Api().QueryWithdrawInfo(CashWithdrawEncryptReq{}, GetRequestExpParams()); },
        .merge =
            [](const CashWithdrawInfo& info) {
                // The user id is kept by the red-packet controller, the whole record by the cash
                // cache; no event is sent from here, so the caller has to announce the change.
                RedPacketController::GetInstance().SetUserId(info.uid);
                CashController::GetInstance().SetCashWithdrawInfoCache(info);
            }}
        .Run([onResult](const CallOutcome<CashWithdrawInfo>& outcome) {
            if (onResult) onResult(outcome.ok, outcome.data);
        });
}

void CashApi::DoCashTask(const std::string& taskId, TaskResult onResult) {
    CashTaskReq req;
    req.task_id = taskId;
    ServerCall<CashTaskResp>{
        .name = "CashApi.DoCashTask",
        .flag = &IsQueryCashTask,
        .send = [req] { return Api().DoCashTask(req, GetRequestExpParams()); },
        .claim = true,
        .merge =
            [](const CashTaskResp& resp) {
                // The score is in hundredths and replaces the cached number instead of adding to
                // it: 250 becomes 2.5. The update also sends the ticket event.
                CashController::GetInstance().UpdateTicketNumCache(static_cast<float>(resp.score) / 100.0f);
            }}
        .Run([onResult](const CallOutcome<CashTaskResp>& outcome) {
            if (onResult) onResult(outcome.ok, outcome.ok ? 0 : outcome.ErrorCode());
        });
}

void CashApi::QueryOrderList(OrderResult onResult) {
    ServerCall<std::vector<CashOrder>>{
        .name = "CashApi.QueryOrderList",
        .flag = &IsQueryOrderList,
        .send = [] { return Api().QueryOrderList(CashWithdrawEncryptReq{}, GetRequestExpParams()); }}
        .Run([onResult](const CallOutcome<std::vector<CashOrder>>& outcome) {
            if (onResult) onResult(outcome.ok, outcome.data);
        });
}

void CashApi::DealWithdraw(const DealWithdrawReqRawData& rawData, WithdrawResult onResult) {
    // Tested before the encryption, so that a call made during a running withdraw ends without a
    // callback even when the cipher would give nothing.
    if (IsDealWithdraw) return;
    CashWithdrawEncryptReq req;
    req.data = CashController::GetInstance().Encrypt(JsonMapper::Write(rawData).dump());
    if (req.data.empty()) {
        // Identity data never travels in clear, and an empty cipher text is refused by the server anyway.
        engine::Log::Warning("CashApi.DealWithdraw: the cipher gave nothing; the withdraw is not sent");
        // This callback runs before DealWithdraw returns and with the in-flight flag down;
        // CashController relies on that to tell an unsent withdraw from an unanswered one.
        if (onResult) onResult(false, std::nullopt, Rx::Error::Of(std::runtime_error("no cipher text")));
        return;
    }
    // There is no merge step: the cached balance stays as it was until the caller queries the
    // withdraw info again.
    ServerCall<DealWithdrawResp>{.name = "CashApi.DealWithdraw",
                                 .flag = &IsDealWithdraw,
                                 .send = [req] { return Api().DealWithdraw(req, GetRequestExpParams()); },
                                 .claim = true}
        .Run([onResult](const CallOutcome<DealWithdrawResp>& outcome) {
            if (onResult) onResult(outcome.ok, outcome.data, outcome.error);
        });
}

}  // namespace game
