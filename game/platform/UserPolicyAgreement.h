#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// The policy page of the settings: the user agreement and the privacy policy (in the policy web view),
// the personalised-recommendation switch and how to clear the app's data. Views open over the root list
// as a stack; the back key, the back button and any close request step back one level, and the window
// closes only from the root list with no alert showing.
class UserPolicyAgreement : public UIWindow {
public:
    enum class AlertType { SureAlert = 0, CleanAlert = 1 };

    static inline const std::string TITLE_ROOT = "用户协议和隐私政策";
    static inline const std::string TITLE_CLEAN = "清除数据";

    // Set in the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::SceneObject> policyAgreeView;
    engine::Ref<engine::SceneObject> privacyCleanView;
    engine::Ref<engine::SceneObject> cleanDataView;
    engine::Ref<engine::Toggle> agreeToggle;
    engine::Ref<engine::Toggle> switchPersonalToggle;
    engine::Ref<engine::Button> sureCleanButton;
    engine::Ref<engine::SceneObject> alertView;
    engine::Ref<engine::Text> alertText;
    engine::Ref<engine::Text> rightBtnText;
    // The buttons of the handlers below (set in the template).
    engine::Ref<engine::Button> btnUserAgreement;
    engine::Ref<engine::Button> btnPrivacyPolicy;
    engine::Ref<engine::Button> btnPrivacy;
    engine::Ref<engine::Button> btnCleanData;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnAlertSure;
    engine::Ref<engine::Button> btnAlertThink;

    std::string _agreeMent;  // HTML
    std::string _policy;     // HTML; a downloaded policy replaces the built-in one
    std::vector<engine::Ref<engine::SceneObject>> _viewStack;  // top last
    AlertType _alertType = AlertType::SureAlert;

    void OpenUserAgreement();
    void OpenPrivacyPolicy();
    void PrivacyClick();
    void CleanDataClick();
    void ToggleValueChange();
    void SureCleanButtonClick();
    void AlertSureButtonClick();
    void AlertThinkButtonClick();
    void BackButtonClick();
    void Back();
    void UpdateAlertData();

    // The back key steps back while a view or the alert is open (the window stays listed).
    bool handleBackKey() override;
    void Close(bool back) override;
    void OnSystemBack() override;
    void Describe(engine::FieldVisitor& v) override;

    // The first-step alert text, with the customer-service address of the configuration ("app.serviceEmail").
    static std::string SureAlertText();

protected:
    void InitUIComponents() override;

private:
    void OnPersonalSwitch(bool on);
};

}  // namespace game
