/*
 * Runs the policy window: the links to both texts, the personalisation switch and the steps
 * towards clearing the app's data. Opened sub-pages are pushed on _viewStack, while the alert is
 * tracked only by its own active state. Back removes one layer per call: first the alert, then the
 * top page, and finally the window itself. _alertType says which of two steps the alert's
 * confirming button performs. Nothing is deleted here; the last step calls GoToSetting, and the
 * alert's text tells the player where to clear the data.
 */
#include "game/platform/UserPolicyAgreement.h"

#include <exception>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/CommonConfigManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/SwitchPersonalApi.h"
#include "game/net/SwitchPersonalController.h"
#include "game/platform/GamePluginUtils.h"
#include "game/platform/PolicyWebView.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

void RecordSource(const std::string& path, const char* source) {
    Usager::Record(path, {KeyValuePairExt::Paired("source", source)});
}

}  // namespace

std::string UserPolicyAgreement::SureAlertText() {
    return "亲~遇到问题可以找客服邮箱" + engine::Config::GetString("app.serviceEmail") +
           "反馈和解决哦，不要就这样放弃嘛~";
}

void UserPolicyAgreement::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("titleText", titleText);
    v("policyAgreeView", policyAgreeView);
    v("privacyCleanView", privacyCleanView);
    v("cleanDataView", cleanDataView);
    v("agreeToggle", agreeToggle);
    v("switchPersonalToggle", switchPersonalToggle);
    v("sureCleanButton", sureCleanButton);
    v("alertView", alertView);
    v("alertText", alertText);
    v("rightBtnText", rightBtnText);
    v("btnUserAgreement", btnUserAgreement);
    v("btnPrivacyPolicy", btnPrivacyPolicy);
    v("btnPrivacy", btnPrivacy);
    v("btnCleanData", btnCleanData);
    v("btnBack", btnBack);
    v("btnAlertSure", btnAlertSure);
    v("btnAlertThink", btnAlertThink);
}

void UserPolicyAgreement::InitUIComponents() {
    // Gives _policy a usable text at once; the callback below replaces it when the local file has
    // been loaded. The Ref covers a callback that comes after the window is gone.
    _policy = PolicyWebView::LoadPolicyText(PolicyWebView::PRIVACY_POLICY_TEXT);
    engine::Ref<UserPolicyAgreement> self(this);
    CommonConfigManager::GetInstance().LoadLocalPrivacyPolicyFile([self](const std::string& text) {
        if (self) self->_policy = text;
    });
    _agreeMent = PolicyWebView::LoadPolicyText(PolicyWebView::USER_AGREEMENT_TEXT);
    _viewStack.clear();
    _viewStack.reserve(3);
    if (switchPersonalToggle)
        switchPersonalToggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnPersonalSwitch(on);
        });
    if (agreeToggle)
        agreeToggle->onValueChanged.AddListener([self](bool) {
            if (self) self->ToggleValueChange();
        });
    BindClick(btnUserAgreement, this, &UserPolicyAgreement::OpenUserAgreement);
    BindClick(btnPrivacyPolicy, this, &UserPolicyAgreement::OpenPrivacyPolicy);
    BindClick(btnPrivacy, this, &UserPolicyAgreement::PrivacyClick);
    BindClick(btnCleanData, this, &UserPolicyAgreement::CleanDataClick);
    BindClick(sureCleanButton, this, &UserPolicyAgreement::SureCleanButtonClick);
    BindClick(btnBack, this, &UserPolicyAgreement::BackButtonClick);
    BindClick(btnAlertSure, this, &UserPolicyAgreement::AlertSureButtonClick);
    BindClick(btnAlertThink, this, &UserPolicyAgreement::AlertThinkButtonClick);
}

void UserPolicyAgreement::OpenUserAgreement() {
    // Shows the text loaded in InitUIComponents, so opening the link does not load it again.
    PolicyWebView::ShowUserAgreement(_agreeMent);
    RecordSource(UsageConst::SETTING_USER_CLICK, "list_1");
}

void UserPolicyAgreement::OpenPrivacyPolicy() {
    PolicyWebView::ShowPrivacyPolicy(_policy,
                                     CommonConfigManager::GetInstance().commonConfigWithFallback().url);
    RecordSource(UsageConst::SETTING_PRIVACY_CLICK, "list_2");
}

void UserPolicyAgreement::PrivacyClick() {
    SetShown(privacyCleanView, true);
    // Brings the toggle in line with the stored state. If this fires the listener,
    // OnPersonalSwitch returns early because the values are equal, so nothing is sent or recorded.
    if (switchPersonalToggle) switchPersonalToggle->SetIsOn(SwitchPersonalController::PersonalIsOpen());
    _viewStack.push_back(privacyCleanView);
    RecordSource(UsageConst::SETTING_PRIVACY_CLICK, "list_1");
}

void UserPolicyAgreement::CleanDataClick() {
    SetShown(cleanDataView, true);
    _viewStack.push_back(cleanDataView);
    // Sets the button from the toggle's present state, since opening the page does not itself
    // cause a toggle event.
    ToggleValueChange();
    if (titleText) titleText->SetText(TITLE_CLEAN);
    RecordSource(UsageConst::SETTING_DELETE_CLICK, "list");
}

void UserPolicyAgreement::ToggleValueChange() {
    // Without a toggle there is no way to agree, so the button stays disabled.
    if (sureCleanButton) sureCleanButton->SetInteractable(agreeToggle && agreeToggle->IsOn());
}

void UserPolicyAgreement::SureCleanButtonClick() {
    // The alert is not pushed on _viewStack; Back recognises it by ActiveSelf and closes it before
    // any page.
    SetShown(alertView, true);
    RecordSource(UsageConst::SETTING_DELETE_CLICK, "button");
}

void UserPolicyAgreement::AlertSureButtonClick() {
    // The first press only moves the alert to its second step and changes its texts; the alert
    // stays open. The next press takes the path below.
    if (_alertType == AlertType::SureAlert) {
        _alertType = AlertType::CleanAlert;
        UpdateAlertData();
        RecordSource(UsageConst::SETTING_DELETE_CLICK, "pop_1");
        return;
    }
    try {
        GamePluginUtils::GoToSetting();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UserPolicyAgreement: ") + e.what());
    }
    // Runs even if GoToSetting threw, so the alert closes either way and returns to its first
    // step.
    Back();
    RecordSource(UsageConst::SETTING_DELETE_CLICK, "pop_2");
}

// Derives both texts from _alertType, so callers must set the step before calling this.
void UserPolicyAgreement::UpdateAlertData() {
    bool sure = _alertType == AlertType::SureAlert;
    if (alertText)
        alertText->SetText(sure ? SureAlertText()
                                : "您可以在 手机设置 - 应用管理 - Tovrina - 存储 中清除数据。");
    if (rightBtnText) rightBtnText->SetText(sure ? "确认清除" : "去清除");
}

void UserPolicyAgreement::AlertThinkButtonClick() {
    Back();
}

void UserPolicyAgreement::BackButtonClick() {
    Back();
}

void UserPolicyAgreement::OnSystemBack() {
    Back();
}

bool UserPolicyAgreement::handleBackKey() {
    // False means that neither a sub-page nor the alert is open, and nothing is changed then.
    // Otherwise one layer closes and the key counts as handled.
    if (_viewStack.empty() && !(alertView && alertView->ActiveSelf())) return false;
    Back();
    return true;
}

// Overridden to go back one layer, so a Close call while the alert or a sub-page is open does not
// close the window. The argument is ignored.
void UserPolicyAgreement::Close(bool) {
    Back();
}

void UserPolicyAgreement::Back() {
    if (alertView && alertView->ActiveSelf()) {
        SetShown(alertView, false);
        // Reset here so that the next opening starts again at the first step, even if the player
        // left during the second.
        _alertType = AlertType::SureAlert;
        UpdateAlertData();
        return;
    }
    if (_viewStack.empty()) {
        // The qualified name is essential: a plain Close would reach the override above, which
        // calls Back again, and the two would recurse without end.
        UIWindow::Close(false);
        return;
    }
    // Copied before the pop, because a reference to the last element is invalid after pop_back.
    engine::Ref<engine::SceneObject> top = _viewStack.back();
    _viewStack.pop_back();
    // The size is read after the pop. With two pages open, closing one leaves 1, so TITLE_ROOT
    // returns; TITLE_CLEAN needs two pages still open.
    if (titleText) titleText->SetText(_viewStack.size() < 2 ? TITLE_ROOT : TITLE_CLEAN);
    SetShown(top, false);
    // Leaving a page withdraws the agreement, so the player must tick it again before clearing.
    // The button is disabled separately, as the toggle may be missing or already off and then
    // cause no event.
    if (agreeToggle) agreeToggle->SetIsOn(false);
    if (sureCleanButton) sureCleanButton->SetInteractable(false);
}

void UserPolicyAgreement::OnPersonalSwitch(bool on) {
    // Stops changes that only mirror the stored state, such as the one made in PrivacyClick, from
    // reaching the server call and the statistics.
    if (on == SwitchPersonalController::PersonalIsOpen()) return;
    // Stored first, because SwitchPersonalStatus is given no value and the record below reads the
    // state back.
    SwitchPersonalController::SetPersonalIsOpen(on);
    SwitchPersonalApi::SwitchPersonalStatus();
    Usager::Record(
        UsageConst::ME_SETTING_ACCOUNTSECURITY_PERSONALIZED_ONOFF,
        {KeyValuePairExt::Paired("onOff", SwitchPersonalController::PersonalIsOpen() ? "on" : "off")});
}

}  // namespace game
