#include "game/redpacket/RedPacketBoxAnimateDialog.h"

#include "game/framework/UIManager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void RedPacketBoxAnimateDialog::Show(bool isSpecialFloor) {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE, isSpecialFloor, true);
}

}  // namespace game
