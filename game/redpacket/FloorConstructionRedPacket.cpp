/*
 * Answers a tap with a hint toast and changes no game state; the tap is ignored while a window is
 * showing or the interface was clicked.
 */
#include "game/redpacket/FloorConstructionRedPacket.h"

#include "engine/scene/SceneObject.h"
#include "game/framework/UIManager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void FloorConstructionRedPacket::OnPointerClick(engine::PointerEventData&) {
    UIManager& ui = UIManager::GetInstance();
    if (ui.GetShowingWindowsCount() > 0 || BuildGameLogic::Instance().IsClickUI()) return;
    ui.ShowToastBox("进度到达后就可以领取啦，点击加速修建吧", 2);
}

}  // namespace game
