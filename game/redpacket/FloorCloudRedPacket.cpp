/*
 * Decides what a tap on the cloud's packet does. Taps are ignored while a window is showing or
 * BuildGameLogic reports a click on the interface. Otherwise the tap either opens the packet or
 * shows the hint, and the two outcomes are recorded under the same event with a different "get"
 * value.
 */
#include "game/redpacket/FloorCloudRedPacket.h"

#include <string>

#include "engine/scene/Field.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketBoxAnimateDialog.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"

namespace game {

void FloorCloudRedPacket::Describe(engine::FieldVisitor& v) {
    v("floorIndex", floorIndex);
}

void FloorCloudRedPacket::OnPointerClick(engine::PointerEventData&) {
    BuildGameLogic& model = BuildGameLogic::Instance();
    if (UIManager::GetInstance().GetShowingWindowsCount() > 0 || model.IsClickUI()) return;
    auto top = model.TopFloorInBusiness();
    // With `floorIndex` 5 the packet opens only if floor 5 is the top one in business and nothing
    // is being built; if the top is still floor 4, the toast names floor 5.
    if (!model.GetBuildingUnderConstruction() && top && top->floorIndex == floorIndex) {
        auto packet =
            RedPacketController::GetInstance().QueryFloorLevelRedPacket(model.NextFloorIndex() - 1, true);
        // Without a packet the tap ends here, before anything is recorded or the unlock level is
        // set.
        if (!packet) return;
        Usager::Record("RedBag_Build_Click",
                       {KeyValuePairExt::Paired("type", "special"), KeyValuePairExt::Paired("get", true)});
        model.SetFloorUnlockLevel(floorIndex);
        RedPacketBoxAnimateDialog::Show(true);
        return;
    }
    Usager::Record("RedBag_Build_Click",
                   {KeyValuePairExt::Paired("type", "special"), KeyValuePairExt::Paired("get", false)});
    UIManager::GetInstance().ShowToastBox(std::to_string(floorIndex) + "层建筑修好就能领取啦", 2);
}

}  // namespace game
