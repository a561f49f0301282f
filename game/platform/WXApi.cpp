#include "game/platform/WXApi.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/cash/CashController.h"
#include "game/net/ApiServiceManager.h"

namespace game {

void WXApi::GetWXOpenId(const std::string& authCode, Result onSuccess) {
    if (IsGettingWXOpenId) {
        if (onSuccess) onSuccess(false, std::nullopt);
        return;
    }
    IsGettingWXOpenId = true;
    auto fail = [onSuccess] {
        IsGettingWXOpenId = false;
        if (onSuccess) onSuccess(false, std::nullopt);
    };
    try {
        WXOpenIdReq req;
        req.code = authCode;
        ApiServiceManager::GetInstance()->GetWXOpenId(req).Subscribe(
            [onSuccess, fail](std::optional<WXOpenIdResp> resp) {
                if (!resp) {
                    fail();
                    return;
                }
                IsGettingWXOpenId = false;
                CashController::GetInstance().UpdateWXOpenId(resp->openid);
                if (onSuccess) onSuccess(true, std::move(resp));
            },
            [fail](const Rx::Error&) { fail(); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("WXApi.GetWXOpenId: ") + e.what());
        fail();
    }
}

}  // namespace game
