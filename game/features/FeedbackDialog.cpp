/*
 * Collects a text and a phone number, checks both before anything is sent, and closes after a
 * successful send. Awake finds the widgets that InitUIComponents binds, so it has to run first.
 * After a failed send the form stays open with its content and an enabled commit button, ready for
 * another try.
 */
#include "game/features/FeedbackDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/UIManager.h"
#include "game/net/FeedbackApi.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;

}  // namespace

void FeedbackDialog::Awake() {
    engine::SceneObject* root = Owner();
    btnBack = FindComponent<engine::Button>(root, "Topbar/btn_back");
    btnCommit = FindComponent<engine::Button>(root, "btn_commit");
    inputFeedbackContent = FindComponent<engine::InputField>(root, "input_content");
    inputPhoneNum = FindComponent<engine::InputField>(root, "input_phone_num");
}

void FeedbackDialog::InitUIComponents() {
    BindClick(btnBack, [] { UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_FEEDBACK); });
    // The listener holds a Ref, so a click that arrives after the dialog is destroyed does
    // nothing.
    engine::Ref<FeedbackDialog> self(this);
    if (btnCommit)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnCommit->onClick,
            [self] {
                if (self) self->Commit();
            },
            kAntiShakeMs);
}

void FeedbackDialog::OnShow() {
    if (inputFeedbackContent) inputFeedbackContent->SetText("");
    if (inputPhoneNum) inputPhoneNum->SetText("");
}

void FeedbackDialog::Commit() {
    const std::string content = inputFeedbackContent ? inputFeedbackContent->GetText() : std::string();
    const std::string phone = inputPhoneNum ? inputPhoneNum->GetText() : std::string();
    // A false result from isPhoneNumIllegal is what counts as a wrong number here, whatever the
    // name suggests. The phone is checked first, so with both fields wrong only its toast appears.
    if (!GameUtils::isPhoneNumIllegal(phone)) {
        UIManager::GetInstance().ShowToastBox("请填写正确的电话号码", 2);
        return;
    }
    if (content.empty()) {
        UIManager::GetInstance().ShowToastBox("请填写反馈内容", 2);
        return;
    }
    engine::Ref<FeedbackDialog> self(this);
    // The first callback disables the button and the second enables it again, on failure too, so
    // the form cannot stay locked.
    FeedbackApi::SendFeedbackInfo(
        content, phone,
        [self] {
            if (self && self->btnCommit) self->btnCommit->SetInteractable(false);
        },
        [self](bool success) {
            if (!self) return;
            if (self->btnCommit) self->btnCommit->SetInteractable(true);
            if (success) UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_FEEDBACK);
        });
    // Counts the sends handed over, whatever their result; presses stopped by the checks above are
    // not recorded.
    Usager::Record("Setting_Feedbacked_Click");
}

}  // namespace game
