/*
 * Sends the player's feedback and turns the answer into the completion flag and a toast. The order
 * is reachability check, start, request, then completion before its toast; offline, neither start
 * nor completion runs.
 */
#include "game/net/FeedbackApi.h"

#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/net/ApiServiceManager.h"

namespace game {

void FeedbackApi::SendFeedbackInfo(const std::string& content, const std::string& phone,
                                   std::function<void()> start, std::function<void(bool)> completion) {
    if (engine::Network::Reachability() == engine::NetworkReachability::NotReachable) {
        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
        return;
    }
    if (start) start();
    FeedbackInfoReq req;
    req.phone_num = phone;
    req.content = content;
    // Shared by the error branch of the subscription and the catch below, so a request that throws
    // while being made ends the same way as one that fails later. It holds its own copy of
    // completion, which may run after this method has returned.
    auto failed = [completion](const Rx::Error&) {
        if (completion) completion(false);
        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
    };
    try {
        ApiServiceManager::GetInstance()->SendFeedbackInfo(req).Subscribe(
            [completion](std::optional<Restwire::Object>) {
                if (completion) completion(true);
                UIManager::GetInstance().ShowToastBox("反馈成功", 2);
            },
            failed);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FeedbackApi.SendFeedbackInfo: ") + e.what());
        failed(Rx::Error::Current());
    }
}

}  // namespace game
