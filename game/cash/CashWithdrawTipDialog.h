#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The generic tip of the withdraw road: a title, a text and one button that closes the tip and runs an
// action. Opened with the map {"title", "tip", "btn_text", "confirm_action"}; a value of another type
// counts as none.
class CashWithdrawTipDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_WITHDRAW_TIP;

    engine::Ref<engine::Button> confirmBtn;    // "Panel/ConfirmBtn"
    engine::Ref<engine::Button> closeBtn;      // set in the template: only closes
    engine::Ref<engine::Text> titleText;       // "Panel/Title"
    engine::Ref<engine::Text> tipText;         // "Panel/Tip"
    engine::Ref<engine::Text> confirmBtnText;  // "Panel/ConfirmBtn/Text"
    std::string titleStr;
    std::string tipStr;
    std::string btnStr;
    std::function<void()> confirmAction;

    static void ShowDialog(const std::string& title, const std::string& tip, const std::string& btn_text,
                           std::function<void()> confirmAction);

    void OnConfirmBtnClick();
    void OnCloseBtnClick();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
};

}  // namespace game
