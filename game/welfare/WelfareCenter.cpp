#include "game/welfare/WelfareCenter.h"

#include "game/framework/UIManager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void WelfareCenter::ShowWelfareCenter() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_WELFARE_CENTER);
}

}  // namespace game
