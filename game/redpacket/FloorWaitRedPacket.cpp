#include "game/redpacket/FloorWaitRedPacket.h"

#include "engine/scene/SceneObject.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

// A pointer over the interface does not block this tap.
void FloorWaitRedPacket::OnPointerClick(engine::PointerEventData&) {
    UIManager& ui = UIManager::GetInstance();
    if (ui.GetShowingWindowsCount() > 0) return;
    ui.ShowToastBox("这层建筑修好就能领取啦", 2);
    Usager::Record("RedBag_Build_Click", {KeyValuePairExt::Paired("type", "normal")});
}

}  // namespace game
