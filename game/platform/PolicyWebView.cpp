/*
 * Shows policy pages in a web view on one page object that is kept across scenes. The static Show
 * methods get the page from Instance, then OpenURL or OpenHtml checks the address, and
 * LoadPrepareWebView activates the page and sets up the view before anything is loaded.
 * OnClickBackBtn undoes this: it removes the view and hides the page, but keeps the page object
 * for the next opening. The static references _instance and policyWebView are set in Awake.
 */
#include "game/platform/PolicyWebView.h"

#include <exception>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Url.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/world/WebView.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ResManager.h"
#include "game/net/ServerUtils.h"
#include "game/platform/WindowInsetsHelper.h"

namespace game {

void PolicyWebView::Describe(engine::FieldVisitor& v) {
    v("btnClose", btnClose);
}

PolicyWebView* PolicyWebView::Instance() {
    if (_instance) return _instance.Get();
    try {
        auto tmpl = ResManager::Instance().LoadTemplate(TEMPLATE);
        if (!tmpl) {
            engine::Log::Error("PolicyWebView: no template '" + TEMPLATE + "'");
            return nullptr;
        }
        engine::SceneObject* root = tmpl->Instantiate();
        engine::SceneObject::DontDestroyOnLoad(root);
        // Awake may already have set the reference during Instantiate; this covers a page whose
        // Awake has not run yet.
        if (!_instance) _instance = root->GetComponent<PolicyWebView>();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PolicyWebView: ") + e.what());
    }
    // Empty after a failure, so callers must test for null.
    return _instance.Get();
}

std::string PolicyWebView::LoadPolicyText(const std::string& path) {
    try {
        return ResManager::Instance().LoadText(path);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PolicyWebView: ") + e.what());
        return {};
    }
}

std::string PolicyWebView::UserAgreementAddress() {
    return ServerUtils::SecureAddress(engine::Config::GetString("server.content")) +
           BuildGameDefine::PATH_USER_AGREEMENT;
}

void PolicyWebView::ShowUserAgreement(const std::string& html) {
    if (PolicyWebView* page = Instance()) page->OpenHtml(html, UserAgreementAddress());
}

void PolicyWebView::ShowPrivacyPolicy(const std::string& html, const std::string& url) {
    PolicyWebView* page = Instance();
    if (!page) return;
    // A configured address that is not https is refused; the text is shown instead.
    if (GameUtils::NetworkAvailable() && page->OpenURL(url)) return;
    page->OpenHtml(html, url);
}

bool PolicyWebView::IsShowing() {
    // The reference is empty until the first page wakes, which counts as not showing.
    return policyWebView && policyWebView->ActiveInHierarchy();
}

bool PolicyWebView::IsSecureAddress(std::string_view url) {
    auto parts = engine::Url::Parse(url);
    // Text that does not parse, or an address without a host, is refused before the scheme is
    // looked at.
    if (!parts || parts->host.empty()) return false;
    return parts->scheme == "https" || (parts->scheme == "http" && engine::Url::IsLoopbackHost(parts->host));
}

void PolicyWebView::Awake() {
    _instance = this;
    policyWebView = Owner();
}

void PolicyWebView::Start() {
    BindClick(btnClose, this, &PolicyWebView::OnClickBackBtn);
}

void PolicyWebView::Update(float) {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Input::GetKeyDown(engine::KeyCode::Backspace))
        OnClickBackBtn();
}

void PolicyWebView::OnDestroy() {
    // Only the registered page clears the reference, so destroying another copy leaves the current
    // one in place.
    if (_instance.Get() == this) _instance.Reset();
}

bool PolicyWebView::OpenURL(const std::string& url) {
    if (!IsSecureAddress(url)) {
        engine::Log::Warning("PolicyWebView: refused to open an address that is not https: " + url);
        return false;
    }
    LoadPrepareWebView();
    if (webView) webView->Load(url);
    return true;
}

void PolicyWebView::OpenHtml(const std::string& html, const std::string& baseUrl) {
    std::string base = baseUrl;
    // An empty base is allowed and passes without a warning; a refused one is emptied, and the
    // text is still shown.
    if (!base.empty() && !IsSecureAddress(base)) {
        engine::Log::Warning("PolicyWebView: dropped a base address that is not https: " + base);
        base.clear();
    }
    LoadPrepareWebView();
    if (webView) webView->LoadHTML(html, base);
}

void PolicyWebView::LoadPrepareWebView() {
    engine::SceneObject* root = Owner();
    root->SetActive(true);
    engine::SceneObject* holder = root->FindChild(WEB_VIEW_CHILD);
    // A view still open from an earlier call is reused; a new holder is made only when there is
    // none or the old one is being destroyed.
    if (!holder || holder->IsDestroying()) {
        holder = engine::SceneObject::CreateUI(WEB_VIEW_CHILD, root);
        if (auto* rect = holder->GetRectTransform()) {
            // Anchors at the parent's corners with no extra size make the holder fill the page.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
        }
    }
    auto* view = holder->GetOrAddComponent<engine::WebView>();
    webView = view;
    view->Init(false, {});
    view->Show();
    int insetTop = 0;
    // A failed inset lookup leaves 0, so the view still opens below the header share alone.
    try {
        insetTop = WindowInsetsHelper::GetInsetTop();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("PolicyWebView: no window inset: ") + e.what());
    }
    // The header takes a share of the screen height, cut to whole pixels, plus the inset: a height
    // of 1920 gives 133, and with an inset of 80 the top margin is 213.
    int top = insetTop + static_cast<int>(static_cast<float>(engine::Screen::Height()) * HEADER_SCREEN_SHARE);
    view->SetMargins(0, top, 0, 0);
}

void PolicyWebView::OnClickBackBtn() {
    engine::SceneObject* root = Owner();
    if (engine::SceneObject* holder = root->FindChild(WEB_VIEW_CHILD)) {
        holder->SetParent(nullptr);  // the next opening must not find it while it waits for destruction
        engine::SceneObject::Destroy(holder);
    }
    // The reference is dropped with its holder, so webView does not point to a view waiting for
    // destruction.
    webView.Reset();
    root->SetActive(false);
}

}  // namespace game
