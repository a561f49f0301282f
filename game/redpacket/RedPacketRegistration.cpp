#include "game/redpacket/RedPacketRegistration.h"

#include "game/merge/MergeNeighbours.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/StartupNeighbours.h"

namespace game {

void RegisterRedPacketComponents() {
    MergeNeighbours::QueryFreeBoxRedPacket = []() -> std::optional<int> {
        auto box = RedPacketController::GetInstance().QueryFreeBoxRedPacket();
        if (!box) return std::nullopt;
        return box->total_num;
    };
    MergeNeighbours::QueryRainRedPacket = [] {
        return RedPacketController::GetInstance().QueryRainRedPacket().has_value();
    };
    MergeNeighbours::TryShowRainRedPacketDialog = [] {
        RedPacketController::GetInstance().TryShowRainRedPacketDialog();
    };
    MergeNeighbours::GotRedPacketFreeBox = [](std::function<void(bool)> onResult) {
        bool sent =
            RedPacketApi::GotRedPacketFreeBox([onResult](bool ok, std::optional<GotRedPacketFreeBoxResp>) {
                if (onResult) onResult(ok);
            });
        // A claim already in flight answers its own caller; this one learns of the drop here.
        if (!sent && onResult) onResult(false);
    };

    StartupNeighbours::QueryCommonInfo = [] { RedPacketApi::QueryCommonInfo(); };
    StartupNeighbours::TryShowGradeRedPacketDialogByNotify = [] {
        return RedPacketController::GetInstance().TryShowGradeRedPacketDialogByNotify();
    };
    StartupNeighbours::TryShowCountdownRedPacketDialog = [] {
        RedPacketController::GetInstance().TryShowCountdownRedPacketDialog();
    };
}

}  // namespace game
