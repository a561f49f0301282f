/*
 * Prepares the consent screen and lets two independent events meet: the player's click on the
 * agree button and the background load of the next scene. Awake fills in the texts and the
 * configuration before it binds the buttons that use them; InitUIComponents then starts the load
 * routine. Click and load can come in either order, so `agreed_` and `async` carry the state
 * between them, and whichever comes second allows the activation.
 */
#include "game/platform/Agreement.h"

#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/InfoView.h"
#include "game/net/CommonConfigManager.h"
#include "game/net/DravoUtils.h"
#include "game/platform/GdprManager.h"
#include "game/platform/PolicyWebView.h"
#include "game/platform/StartTimeRecord.h"
#include "game/platform/UmengUtils.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"

namespace game {

namespace {

// Shared by the fade and the move, so both end together.
constexpr float kEntranceSeconds = 1.0f;
constexpr float kEntranceDrop = 200.0f;

}  // namespace

void Agreement::Describe(engine::FieldVisitor& v) {
    v("panel", panel);
    v("iv", iv);
    v("btnAgreementA", btnAgreementA);
    v("btnAgreementB", btnAgreementB);
    v("btnDisagree", btnDisagree);
    v("btnAgree", btnAgree);
}

void Agreement::Awake() {
    if (panel) {
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) {
            group->alpha = 0;
            engine::UiTweens::Fade(group, 1, kEntranceSeconds);
        }
        engine::Transform* t = panel->GetTransform();
        engine::Vector3 at = t->LocalPosition();
        // The resting place is read before the panel is raised, so the scene's layout decides
        // where it lands: a panel at y 50 starts at 250 and drops back to 50.
        t->SetLocalPosition({at.x, at.y + kEntranceDrop, 0});
        engine::Tweens::LocalMove(t, at, kEntranceSeconds).SetEase(engine::Ease::OutBounce);
    }
    Usager::Record(UsageConst::AGREEMENT_DIALOG_SHOW);
    commonConfig = CommonConfigManager::GetInstance().commonConfigWithFallback();
    // Loaded first, so the policy button has a text even if the callback below never delivers one.
    _policy = PolicyWebView::LoadPolicyText(PolicyWebView::PRIVACY_POLICY_TEXT);
    engine::Ref<Agreement> self(this);
    // The Ref is tested before the write, so a text that arrives when the screen is gone is
    // dropped.
    CommonConfigManager::GetInstance().LoadLocalPrivacyPolicyFile([self](const std::string& text) {
        if (self) self->_policy = text;
    });
    _agreeMent = PolicyWebView::LoadPolicyText(PolicyWebView::USER_AGREEMENT_TEXT);

    BindClick(btnAgreementA, this, &Agreement::BtnAgreementA_OnClick);
    BindClick(btnAgreementB, this, &Agreement::BtnAgreementB_OnClick);
    BindClick(btnDisagree, this, &Agreement::BtnDisagree_OnClick);
    BindClick(btnAgree, this, &Agreement::BtnAgree_OnClick);
}

void Agreement::InitUIComponents() {
    StartTimeRecord::Instance().agreeShowTime = engine::Clock::LocalNow();
    StartRoutine(LoadScence(), "LoadScence");
    RedPacketApi::QueryCommonInfo();
}

engine::Routine Agreement::LoadScence() {
    BuildGameLogic::Instance().LoadGame();
    DataSourceLoader::Instance().PreLoadSourceAtlas();
    // Kept in a member because the agree button needs the operation to release the scene later.
    async = engine::SceneManager::LoadSceneAsync("Game");
    // A consent given before the load started lets it through at once.
    async->SetAllowSceneActivation(agreed_);
    co_await engine::NextFrame();
}

void Agreement::BtnAgreementA_OnClick() {
    PolicyWebView::ShowUserAgreement(_agreeMent);
}

void Agreement::BtnAgreementB_OnClick() {
    PolicyWebView::ShowPrivacyPolicy(_policy, commonConfig.url);
}

void Agreement::BtnDisagree_OnClick() {
    // The toast needs `iv`, the usage record does not. `agreed_` stays false, so the player can
    // still agree afterwards.
    if (iv) iv->ShowToastBox(DISAGREE_TOAST, 2);
    Usager::Record(UsageConst::AGREEMENT_DISAGREE_CLICK);
}

void Agreement::BtnAgree_OnClick() {
    if (agreed_) return;  // the game scene is already on its way
    // Set ahead of the other steps: a second click returns early, and a load that starts later
    // reads true.
    agreed_ = true;
    StartTimeRecord::Instance().agreeClickTime = engine::Clock::LocalNow();
    GdprManager::SetIsGdprAccepted(true);
    try {
        DravoUtils::ToggleAcceptedGdpr();
    } catch (const std::exception& e) {
        // The consent is the player's; a failing SDK notice must not lose it.
        engine::Log::Error(std::string("Agreement: the SDK's consent notice failed: ") + e.what());
    }
    UmengUtils::TryInit();
    engine::Settings::SetInt(KEY_AGREENMENT_AGREE, commonConfig.version);
    // `async` is null when the click comes before the load has started; LoadScence then passes
    // `agreed_` on itself.
    if (async) async->SetAllowSceneActivation(true);
    Usager::Record(UsageConst::AGREEMENT_AGREE_CLICK);
}

}  // namespace game
