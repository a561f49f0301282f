#include "game/welfare/WelfareNewerRewardDialog.h"

#include "game/framework/UIManager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void WelfareNewerRewardDialog::ShowDialog() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_WELFARE_NEWER_REWARD);
}

}  // namespace game
