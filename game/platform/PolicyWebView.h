#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class SceneObject;
class WebView;
}  // namespace engine

namespace game {

// The full-screen page that shows the user agreement or the privacy policy in the embedded web view
// (template "UI/PolicyWebView", kept across scenes). Every opening builds a fresh web view below the
// page's header; closing destroys it and hides the page. Addresses are opened over https only (plain
// http only to a loopback host, the local server): another address is refused (logged), and an HTML text
// keeps its base address only when that passes the same test.
class PolicyWebView : public engine::Component {
public:
    static inline const std::string TEMPLATE = "UI/PolicyWebView";
    static inline const std::string WEB_VIEW_CHILD = "WebView";
    static constexpr float HEADER_SCREEN_SHARE = 0.06944445f;

    static inline engine::Ref<engine::SceneObject> policyWebView;  // the page's root
    engine::Ref<engine::WebView> webView;
    engine::Ref<engine::Button> btnClose;  // set in the template

    // The page, made from its template (and kept across scenes) when there is none; none when the
    // template is missing.
    static PolicyWebView* Instance();
    // The page is up.
    static bool IsShowing();
    // An absolute https address with a host, or http to a loopback host.
    static bool IsSecureAddress(std::string_view url);

    static inline const std::string USER_AGREEMENT_TEXT = "userPolicy/useragreement";
    static inline const std::string PRIVACY_POLICY_TEXT = "userPolicy/privacypolicy";
    // A built-in policy text; empty (and logged) when it cannot be read.
    static std::string LoadPolicyText(const std::string& path);
    // The content host's user-agreement page, the base address of the built-in agreement.
    static std::string UserAgreementAddress();
    // The user agreement from its text.
    static void ShowUserAgreement(const std::string& html);
    // The privacy policy at its configured address when the network is up and the address passes
    // IsSecureAddress; otherwise its text (built-in or downloaded) with that address as base.
    static void ShowPrivacyPolicy(const std::string& html, const std::string& url);

    // False (and nothing opens) when the address is not https.
    bool OpenURL(const std::string& url);
    void OpenHtml(const std::string& html, const std::string& baseUrl);
    void OnClickBackBtn();

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void LoadPrepareWebView();

    static inline engine::Ref<PolicyWebView> _instance;
};

}  // namespace game
