/*
 * Runs the certification form from typing to answer. An edit of either field recomputes whether
 * Confirm can be pressed, and an accepted press sets requesting_, which blocks a second request
 * until OnAuthResult clears it. The SDK's answer, or an exception thrown while asking, ends in
 * OnAuthResult as long as the dialog exists; after that the callback itself reports the outcome.
 * Listener ids taken in InitUIComponents are given back in DestroyUIComponents.
 */
#include "game/platform/RealnameCertificationDialog.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/platform/AntiAddiction/AntiAddictionHandler.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

// std::remove moves the kept characters forward and erase cuts off the tail, so "12 34 5" becomes
// "12345". Only the plain space character goes; tabs and full-width spaces stay.
std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

void RealnameCertificationDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("ifName", ifName);
    v("ifID", ifID);
    v("btnComfirm", btnComfirm);
    v("btnClose", btnClose);
}

void RealnameCertificationDialog::InitUIComponents() {
    engine::Ref<RealnameCertificationDialog> self(this);
    if (btnComfirm)
        confirmListener_ = BindClick(btnComfirm, this, &RealnameCertificationDialog::BtnComfirm_OnClick);
    if (btnClose) closeListener_ = BindClick(btnClose, this, &RealnameCertificationDialog::BtnClose_OnClick);
    // One handler serves both fields, because OnValueChanged ignores the text it is given and
    // reads both fields again. The Ref is tested first, so a late notification does not reach a
    // destroyed dialog.
    auto changed = [self](const std::string& text) {
        if (self) self->OnValueChanged(text);
    };
    if (ifName) nameListener_ = ifName->onValueChanged.AddListener(changed);
    if (ifID) idListener_ = ifID->onValueChanged.AddListener(changed);
}

void RealnameCertificationDialog::DestroyUIComponents() {
    if (btnComfirm && confirmListener_) btnComfirm->onClick.RemoveListener(confirmListener_);
    if (btnClose && closeListener_) btnClose->onClick.RemoveListener(closeListener_);
    if (ifName && nameListener_) ifName->onValueChanged.RemoveListener(nameListener_);
    if (ifID && idListener_) ifID->onValueChanged.RemoveListener(idListener_);
    // Zero means "no listener" to the tests above, so running this a second time removes nothing
    // twice.
    confirmListener_ = closeListener_ = nameListener_ = idListener_ = 0;
}

void RealnameCertificationDialog::OnShow() {
    RefreshUI();
    Usager::Record(UsageConst::SETTING_NAME_POP_SHOW);
}

void RealnameCertificationDialog::RefreshUI() {
    // The fields are cleared without notifying, so the listeners do not run for a half-cleared
    // form; UpdateConfirm then runs once for both. requesting_ is left alone: a dialog shown again
    // while an answer is pending keeps Confirm disabled.
    if (ifName) ifName->SetTextWithoutNotify("");
    if (ifID) ifID->SetTextWithoutNotify("");
    UpdateConfirm();
}

std::string RealnameCertificationDialog::Name() const {
    return ifName ? WithoutSpaces(ifName->GetText()) : std::string();
}

std::string RealnameCertificationDialog::Id() const {
    return ifID ? WithoutSpaces(ifID->GetText()) : std::string();
}

bool RealnameCertificationDialog::CheckDataOKOnInput() {
    // The silent form, for use at each keystroke, where a toast would interrupt the typing.
    return CheckDataOK(false);
}

// Both values are tested after their spaces are removed, so a field holding only spaces counts as
// empty. With both fields empty only the number's toast appears, since that test returns first.
bool RealnameCertificationDialog::CheckDataOK(bool showHint) {
    if (Id().empty()) {
        if (showHint)
            UIManager::GetInstance().ShowToastBox(BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_INVALID_ID);
        return false;
    }
    if (Name().empty()) {
        if (showHint)
            UIManager::GetInstance().ShowToastBox(BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_INVALID_NAME);
        return false;
    }
    return true;
}

void RealnameCertificationDialog::OnValueChanged(const std::string&) {
    UpdateConfirm();
}

// Confirm works while both fields hold text and no answer is awaited; its label dims when it does not.
void RealnameCertificationDialog::UpdateConfirm() {
    bool ok = CheckDataOKOnInput() && !requesting_;
    if (!btnComfirm) return;
    btnComfirm->SetInteractable(ok);
    if (auto* label = btnComfirm->Owner()->GetComponentInChildren<engine::Text>(true))
        label->SetColor(ok ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.5f});
}

void RealnameCertificationDialog::BtnComfirm_OnClick() {
    // requesting_ is tested first, so a press during a pending request gives no hint and starts
    // nothing.
    if (!requesting_ && CheckDataOK(true)) {
        // Set before the SDK is called: should the answer come back inside authUser, the reset in
        // OnAuthResult is still the last write and Confirm does not stay blocked.
        requesting_ = true;
        UpdateConfirm();
        engine::Ref<RealnameCertificationDialog> self(this);
        try {
            VLAds::AntiAddiction::AntiAddictionHandler::Instance().authUser(
                Name(), Id(), kPolicyMode, [self](bool isAuth) {
                    if (self) {
                        self->OnAuthResult(isAuth);
                        return;
                    }
                    // The dialog is gone: the player still hears the outcome.
                    UIManager::GetInstance().ShowToastBox(
                        isAuth ? BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE
                               : BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_FAILED);
                    // Listeners to the success event must hear of it even without the dialog, so
                    // it is dispatched here as OnAuthResult would do.
                    if (isAuth)
                        EventManager::Instance().DispatchEvent(
                            BuildGameDefine::EVEENT_REALNAME_CERTIFICATION_SUCC);
                });
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("RealnameCertificationDialog: ") + e.what());
            // An exception is treated like a refusal: it clears requesting_, shows the failure
            // toast and lets the player try again.
            OnAuthResult(false);
        }
    }
    // Recorded for each press, including those where a field was empty or a request was already
    // waiting.
    Usager::Record(UsageConst::SETTING_VERIFIEDDONE_CLICK);
}

void RealnameCertificationDialog::OnAuthResult(bool isAuth) {
    requesting_ = false;
    if (isAuth) {
        UIManager::GetInstance().ShowToastBox(BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE);
        // Closing is requested before the event goes out. Confirm is not updated on this path;
        // RefreshUI does that at the next OnShow.
        UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_REALNAME_CERTIFICATION);
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVEENT_REALNAME_CERTIFICATION_SUCC);
        return;
    }
    UIManager::GetInstance().ShowToastBox(BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_FAILED);
    // With requesting_ cleared, this enables Confirm again if both fields still hold text.
    UpdateConfirm();
}

void RealnameCertificationDialog::BtnClose_OnClick() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_REALNAME_CERTIFICATION);
}

}  // namespace game
