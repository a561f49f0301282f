#include "game/features/MySettingNew.h"

#include "game/framework/UIManager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void MySettingNew::ShowSettingPage(const ParamMap& param) {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_MY_SETTING_NEW, param, true);
}

void MySettingNew::CloseSettingPage() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_MY_SETTING_NEW);
}

}  // namespace game
