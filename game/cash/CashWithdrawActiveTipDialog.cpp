#include "game/cash/CashWithdrawActiveTipDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/GameUtils.h"
#include "game/framework/UIManager.h"

namespace game {

void CashWithdrawActiveTipDialog::Awake() {
    if (auto* o = GameUtils::DeepFindChild(Owner(), "ConfirmBtn"))
        confirmBtn = o->GetComponent<engine::Button>();
    if (auto* o = GameUtils::DeepFindChild(Owner(), "GotoBtn")) gotoBtn = o->GetComponent<engine::Button>();
}

void CashWithdrawActiveTipDialog::InitUIComponents() {
    auto close = [] { UIManager::GetInstance().CloseDialog(DialogId); };
    BindClick(confirmBtn, close);
    BindClick(gotoBtn, close);
}

}  // namespace game
