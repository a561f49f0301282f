#include "game/redpacket/RedPacketController.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/net/JsonMapper.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

RedPacketController& RedPacketController::GetInstance() {
    static RedPacketController instance;
    return instance;
}

std::optional<CommonInfo> RedPacketController::commonInfo() const {
    std::string text = engine::Settings::GetString(KEY_RED_PACKET_COMMON_INFO);
    if (text.empty()) return std::nullopt;
    JsonErrors errors;
    auto info = JsonMapper::Parse<CommonInfo>(text, errors);
    if (!info)
        engine::Log::Warning("RedPacketController.commonInfo: unreadable record, " + errors.lastMessage);
    return info;
}

std::string RedPacketController::userId() const {
    return engine::Settings::GetString(KEY_USER_ID);
}

void RedPacketController::SetUserId(const std::string& id) {
    engine::Settings::SetString(KEY_USER_ID, id);
}

std::optional<ActRewardInfo> RedPacketController::QueryFloorLevelRedPacket(int level, bool needQuery) {
    auto info = commonInfo();
    if (!info) {
        if (needQuery) RedPacketApi::QueryCommonInfo();
        return std::nullopt;
    }
    if (!info->unlock_floor || !info->unlock_floor->enable) return std::nullopt;
    auto row = info->unlock_floor->FindActRewardInfo(level);
    if (!row || row->HasGot()) return std::nullopt;
    return row;
}

std::optional<ActRewardInfo> RedPacketController::QueryFloorLevelSXRedPacket(int level, int sX,
                                                                             bool needQuery) {
    auto info = commonInfo();
    if (!info) {
        if (needQuery) RedPacketApi::QueryCommonInfo();
        return std::nullopt;
    }
    if (!info->unlock_floor_v2 || !info->unlock_floor_v2->enable) return std::nullopt;
    auto row = info->unlock_floor_v2->FindActRewardInfoV2(level, sX);
    if (!row || row->HasGot()) return std::nullopt;
    return row;
}

std::optional<BubbleRewardInfo> RedPacketController::QueryBubbleRedPacket() const {
    auto info = commonInfo();
    if (!info || !info->bubble_award || !info->bubble_award->CanGet()) return std::nullopt;
    return info->bubble_award;
}

std::optional<CountdownInfo> RedPacketController::QueryCountdownRedPacket() const {
    auto info = commonInfo();
    if (!info || !info->gift_rain_s1 || !info->gift_rain_s1->CanGet()) return std::nullopt;
    return info->gift_rain_s1;
}

std::optional<EnergyInfo> RedPacketController::QueryEnergyRedPacket() const {
    auto info = commonInfo();
    if (!info || !info->gift_rain_s2 || !info->gift_rain_s2->CanGet()) return std::nullopt;
    return info->gift_rain_s2;
}

std::optional<SignInfoDetail> RedPacketController::QuerySignRedPacketTodayDetail() const {
    auto info = commonInfo();
    if (!info || !info->sign_in) return std::nullopt;
    return info->sign_in->GetTodayDetail();
}

}  // namespace game

namespace game {

std::string RedPacketController::FormatA(int yuan) {
    return engine::Format::Compose("最高领<color=#ffe84d><size=100><b>{0}</b></size></color>元\n可提现",
                                   yuan);
}

std::string RedPacketController::FormatC(int yuan) {
    return engine::Format::Compose("最高可领取<color=#ffe84d><size=100><b>{0}</b></size></color>元\n可提现",
                                   yuan);
}

void RedPacketController::ShowRedPacketNewDialog(RedPacketType type, const std::string& msgTop,
                                                 const std::string& msg, int level,
                                                 const std::optional<std::string>& day, bool isResign,
                                                 bool enableDoubleView, int amount, bool enableMyPacketClick,
                                                 const std::optional<std::string>& btnPacketText,
                                                 int adRewardTu) {
    ParamMap param;
    param["extra_type"] = static_cast<int>(type);
    param["extra_msg_top"] = msgTop;
    param["extra_msg"] = msg;
    param["extra_grade"] = level;
    param["extra_day"] = day ? std::any(*day) : std::any();
    param["extra_is_resign"] = isResign;
    param["extra_enable_double_view"] = enableDoubleView;
    param["extra_amount"] = amount;
    param["extra_enable_my_packet_click"] = enableMyPacketClick;
    param["extra_btn_packet_text"] = btnPacketText ? std::any(*btnPacketText) : std::any();
    param["extra_reward_ad_tu"] = adRewardTu;
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_RED_PACKET_NEW, std::move(param), true);
}

bool RedPacketController::TryShowFloorLevelSXRedPacketDialog(int level, int sX) {
    auto row = QueryFloorLevelSXRedPacket(level, sX, false);
    if (!row) return false;
    ShowRedPacketNewDialog(sX == 1 ? RedPacketType::FloorLevelS1 : RedPacketType::FloorLevelS2,
                           "发现一个大红包", FormatA(30), level, std::nullopt, false, row->enable_double,
                           row->amount, true, std::nullopt, 1000126);
    return true;
}

bool RedPacketController::TryShowFloorLevelS1RedPacketDialog(int level) {
    return TryShowFloorLevelSXRedPacketDialog(level, 1);
}

bool RedPacketController::TryShowFloorLevelS2RedPacketDialog(int level) {
    return TryShowFloorLevelSXRedPacketDialog(level, 2);
}

bool RedPacketController::TryShowBubbleRedPacketDialog() {
    if (!QueryBubbleRedPacket()) return false;
    ShowRedPacketNewDialog(RedPacketType::Bubble, "发现一个大红包", FormatC(50), 0, std::nullopt, false,
                           false, 0, true, std::nullopt, 1000152);
    return true;
}

}  // namespace game
