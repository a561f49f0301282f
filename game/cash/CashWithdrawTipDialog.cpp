/*
 * Shows a title, a text and a confirm button whose action comes from the caller. ShowDialog packs
 * the four values into a ParamMap, OnPreShow unpacks them into fields and texts, and the confirm
 * click closes the dialog and then runs the action.
 */
#include "game/cash/CashWithdrawTipDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"

namespace game {

void CashWithdrawTipDialog::ShowDialog(const std::string& title, const std::string& tip,
                                       const std::string& btn_text, std::function<void()> confirmAction) {
    // The keys and the stored types must match the ParamGet calls in OnPreShow; a mismatch there
    // turns into an empty text or no action.
    ParamMap param;
    param["title"] = title;
    param["tip"] = tip;
    param["btn_text"] = btn_text;
    param["confirm_action"] = std::move(confirmAction);
    UIManager::GetInstance().ShowDialog(DialogId, std::move(param), true);
}

void CashWithdrawTipDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("closeBtn", closeBtn);
}

void CashWithdrawTipDialog::Awake() {
    engine::SceneObject* root = Owner();
    auto find = [root](const char* path) { return root->FindChild(path); };
    if (auto* o = find("Panel/Title")) titleText = o->GetComponent<engine::Text>();
    if (auto* o = find("Panel/Tip")) tipText = o->GetComponent<engine::Text>();
    if (auto* o = find("Panel/ConfirmBtn/Text")) confirmBtnText = o->GetComponent<engine::Text>();
    if (auto* o = find("Panel/ConfirmBtn")) confirmBtn = o->GetComponent<engine::Button>();
}

void CashWithdrawTipDialog::InitUIComponents() {
    BindClick(confirmBtn, this, &CashWithdrawTipDialog::OnConfirmBtnClick);
    BindClick(closeBtn, this, &CashWithdrawTipDialog::OnCloseBtnClick);
}

void CashWithdrawTipDialog::OnPreShow() {
    // The four fields are overwritten at each showing, so a missing value becomes empty instead of
    // keeping the one from the last showing.
    titleStr = ParamGet<std::string>(paramData, "title").value_or("");
    tipStr = ParamGet<std::string>(paramData, "tip").value_or("");
    btnStr = ParamGet<std::string>(paramData, "btn_text").value_or("");
    confirmAction = ParamGet<std::function<void()>>(paramData, "confirm_action").value_or(nullptr);
    if (titleText) titleText->SetText(titleStr);
    if (tipText) tipText->SetText(tipStr);
    if (confirmBtnText) confirmBtnText->SetText(btnStr);
}

void CashWithdrawTipDialog::OnConfirmBtnClick() {
    // The action is copied and run after the close because it may open this same dialog again:
    // that would overwrite confirmAction while it runs, and a later close would shut the new tip.
    std::function<void()> action = confirmAction;
    UIManager::GetInstance().CloseDialog(DialogId);
    if (action) action();
}

void CashWithdrawTipDialog::OnCloseBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

}  // namespace game
