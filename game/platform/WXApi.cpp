/*
 * Wraps the openid exchange in one ServerCall: its fields hold the request, the in-flight flag,
 * the test for a usable answer and the step that stores it. An empty onSuccess is allowed.
 */
#include "game/platform/WXApi.h"

#include "game/cash/CashController.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/ServerCall.h"

namespace game {

void WXApi::GetWXOpenId(const std::string& authCode, Result onSuccess) {
    WXOpenIdReq req;
    req.code = authCode;
    const bool sent = ServerCall<WXOpenIdResp>{
        .name = "WXApi.GetWXOpenId",
        .flag = &IsGettingWXOpenId,
        .send = [req] { return ApiServiceManager::GetInstance()->GetWXOpenId(req); },
        .claim = true,
        .merge = [](const WXOpenIdResp& resp) { CashController::GetInstance().UpdateWXOpenId(resp.openid); },
        .accept =
            [](const WXOpenIdResp& resp) {
                return !resp.openid.empty();
            }}.Run([onSuccess](const CallOutcome<WXOpenIdResp>& outcome) {
        if (onSuccess) onSuccess(outcome.ok, outcome.data);
    });
    // A call that is not sent is answered here, before GetWXOpenId returns.
    if (!sent && onSuccess) onSuccess(false, std::nullopt);
}

}  // namespace game
