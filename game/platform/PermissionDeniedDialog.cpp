/*
 * Runs the dialog that sends the player to the system settings after a refused permission. Show
 * passes the two texts to UIManager as a parameter map, and OnShow reads them back from paramData
 * under the same keys. InitUIComponents finds the widgets and attaches the button listeners, whose
 * ids DestroyUIComponents uses to detach them. Both buttons end by closing the dialog through
 * UIManager.
 */
#include "game/platform/PermissionDeniedDialog.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/platform/GamePluginUtils.h"

namespace game {

void PermissionDeniedDialog::Show(const std::string& title, const std::string& msg) {
    UIManager::GetInstance().ShowDialog(DialogId, ParamMap{{"extra_title", title}, {"extra_msg", msg}}, true);
}

void PermissionDeniedDialog::InitUIComponents() {
    titleView = FindComponent<engine::Text>(Owner(), "Title");
    msgView = FindComponent<engine::Text>(Owner(), "Msg");
    btnOk = FindComponent<engine::Button>(Owner(), "BtnOk");
    btnCancel = FindComponent<engine::Button>(Owner(), "BtnCancel");
    // The listeners capture a Ref and test it on each click, so a click that arrives after the
    // component is gone does nothing.
    engine::Ref<PermissionDeniedDialog> self(this);
    if (btnOk)
        okListener_ = OnAntiShakeClickListener::AddAntiShakeListener(
            btnOk->onClick,
            [self] {
                if (self) self->OnBtnOk();
            },
            1000);
    if (btnCancel)
        cancelListener_ = OnAntiShakeClickListener::AddAntiShakeListener(
            btnCancel->onClick,
            [self] {
                if (self) self->OnBtnCancel();
            },
            1000);
}

void PermissionDeniedDialog::DestroyUIComponents() {
    // An id of 0 means no listener was attached, as when InitUIComponents did not find the button.
    if (btnOk && okListener_) btnOk->onClick.RemoveListener(okListener_);
    if (btnCancel && cancelListener_) btnCancel->onClick.RemoveListener(cancelListener_);
    okListener_ = cancelListener_ = 0;
}

void PermissionDeniedDialog::OnShow() {
    // Without a parameter map the texts stay as they were; with one, a missing key gives an empty
    // text.
    if (!AsParamMap(paramData)) return;
    title = ParamGet<std::string>(paramData, "extra_title").value_or("");
    msg = ParamGet<std::string>(paramData, "extra_msg").value_or("");
    if (titleView) titleView->SetText(title);
    if (msgView) msgView->SetText(msg);
}

void PermissionDeniedDialog::OnBtnOk() {
    // A Java failure is logged and goes no further, so the dialog still closes.
    try {
        GamePluginUtils::GoToSetting();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PermissionDeniedDialog: ") + e.what());
    }
    UIManager::GetInstance().CloseDialog(DialogId);
}

void PermissionDeniedDialog::OnBtnCancel() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

}  // namespace game
