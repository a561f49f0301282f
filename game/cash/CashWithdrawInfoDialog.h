#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/cash/CashRecords.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
}  // namespace engine

namespace game {

// The withdraw form: name, ID card, phone and, for Alipay payouts only, the Alipay account. Confirm checks
// the fields in that order (the first refusal is toasted) and hands the option with what was typed to
// the withdraw; the form stays open until the success tip's button closes it. What is typed is never
// logged.
class CashWithdrawInfoDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_WITHDRAW_INFO;

    engine::Ref<engine::Button> backBtn;          // "Panel/Top/BackBtn"
    engine::Ref<engine::Button> confirmBtn;       // "Panel/ConfirmBtn"
    engine::Ref<engine::InputField> nameInput;    // "Panel/NameInput/InputField"
    engine::Ref<engine::InputField> idCardInput;  // "Panel/IDCardInput/InputField"
    engine::Ref<engine::InputField> iphoneInput;  // "Panel/IphoneInput/InputField"
    engine::Ref<engine::InputField> alipayInput;  // "Panel/AlipayInput/InputField"
    std::optional<CashWithdrawGood> cashWithdrawGood;

    // Opens the form for an option (kept in the dialog cache).
    static void ShowDialog(const CashWithdrawGood& good);

    void OnConfirmBtnClick();
    // The Alipay account is asked for (the option pays out to Alipay).
    bool NeedsAlipayAccount() const;

    void Awake() override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    void Refuse(const std::string& toast, const std::string& reason);
    engine::Ref<engine::SceneObject> alipayRow_;  // "Panel/AlipayInput"
};

}  // namespace game
