#include "game/welfare/SignInListDialog.h"

#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void SignInListDialog::Show(const std::string& source) {
    ParamMap param{{"extra_source", source}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW, param, true);
}

}  // namespace game
