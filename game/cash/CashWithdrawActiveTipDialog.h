#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
}

namespace game {

// A tip about the active value with two buttons ("ConfirmBtn", "GotoBtn"), both of which close it.
class CashWithdrawActiveTipDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_WITHDRAW_ACTIVE_TIP;

    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> gotoBtn;

    void Awake() override;

protected:
    void InitUIComponents() override;
};

}  // namespace game
