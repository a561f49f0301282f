#include "game/redpacket/RedPacketApi.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/framework/EventManager.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "game/redpacket/RedPacketController.h"

namespace game {

namespace {

void Finish(bool success, const std::optional<CommonInfo>& info,
            const std::function<void(bool, std::optional<CommonInfo>)>& onResult) {
    if (onResult) onResult(success, info);
    QueryCommonInfoCompleteEventArgs args;
    args.success = success;
    EventManager::Instance().DispatchEvent(RedPacketApi::EVENT_QUERY_COMMON_INFO_COMPLETE, nullptr, &args);
}

}  // namespace

void RedPacketApi::QueryCommonInfo(std::function<void(bool, std::optional<CommonInfo>)> onResult) {
    if (IsQueryCommonInfo) return;
    IsQueryCommonInfo = true;
    auto fail = [onResult] {
        IsQueryCommonInfo = false;
        Finish(false, std::nullopt, onResult);
    };
    try {
        // The record is stored as the server sent it, so members this game does not read are kept.
        ApiServiceManager::GetInstance()->QueryCommonInfo<Restwire::Object>().Subscribe(
            [onResult, fail](std::optional<Restwire::Object> answer) {
                JsonErrors errors;
                std::optional<CommonInfo> info;
                if (answer && answer->is_object()) {
                    info.emplace();
                    JsonMapper::Read(*answer, *info, errors);
                }
                if (!info || errors.Any()) {
                    fail();
                    return;
                }
                IsQueryCommonInfo = false;
                RedPacketController& controller = RedPacketController::GetInstance();
                controller.SetUserId(info->uid);
                engine::Settings::SetString(RedPacketController::KEY_RED_PACKET_COMMON_INFO, answer->dump());
                Finish(true, info, onResult);
            },
            [fail](const Rx::Error&) { fail(); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RedPacketApi.QueryCommonInfo: ") + e.what());
        fail();
    }
}

}  // namespace game
