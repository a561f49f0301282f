#include "game/framework/UIWindow.h"

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SoundManager.h"

namespace game {

namespace {
const std::string kAnimationAnchor = "animationAnchor";
const char* const kBackDelayRoutine = "HandleBackDelay";
}  // namespace

void UIWindow::Describe(engine::FieldVisitor& v) {
    v("animationType", animationType);
    v("canbackDelay", canbackDelay);
    v("backDelayTime", backDelayTime);
}

void UIWindow::Start() {
    bool wasInited = _componentsInited;
    InitUIComponents();
    _componentsInited = true;
    if (!wasInited) OnShow();
}

void UIWindow::OnEnable() {
    MarkOpened();
    if (_componentsInited) OnShow();
    InitBackDelay();
}

void UIWindow::MarkOpened() {
    openedFrame_ = engine::Time::FrameCount();
    openedTime_ = engine::Time::UnscaledTime();
}

bool UIWindow::AcceptsPress(const engine::PointerEventData& press) const {
    if (openedFrame_ < 0) return true;
    // The input of a frame comes before its updates: a press in the frame of the opening came before it.
    return press.pressFrame > openedFrame_ && press.pressTime >= openedTime_ + kOpenGuardTime;
}

engine::Transform* UIWindow::FindPanel() const {
    engine::SceneObject* panel = GameUtils::DeepFindChild(Owner(), "Panel");
    return panel ? panel->GetTransform() : nullptr;
}

void UIWindow::Show(std::any param) {
    // A raw anchor pointer could dangle by the time the window closes: keep a handle instead.
    if (auto* map = std::any_cast<ParamMap>(&param)) {
        if (auto it = map->find(kAnimationAnchor); it != map->end()) {
            if (engine::SceneObject* anchor = ParamSceneObject(*map, kAnimationAnchor))
                it->second = engine::Ref<engine::SceneObject>(anchor);
        }
    }
    // Shown again while its close animation keeps it active: no OnEnable comes, so OnShow is called here.
    const bool reopening = !windowShowing && _componentsInited && Owner()->ActiveSelf();
    if (reopening) MarkOpened();
    paramData = std::move(param);
    windowShowing = true;
    OnPreShow();
    Owner()->SetActive(true);
    if (reopening) OnShow();

    if (animationType != UIWindowAnimationType::scaleOnOpenClose) return;
    engine::Transform* anchor = TryGetTargetAnimationAnchor();
    engine::Transform* panel = FindPanel();
    if (!panel) return;
    // A close still running ends first, so its end state (and the panel's resting place) is in place.
    engine::TweenManager::Kill(panel, true);
    panel->SetLocalScale(kPanelStartScale);
    engine::Tweens::Scale(panel, 1.0f, kAnimationDuration);
    if (anchor) {
        engine::Vector3 rest = panel->Position();
        panel->SetPosition(anchor->Position());
        engine::Tweens::Move(panel, rest, kAnimationDuration);
    }
}

engine::Transform* UIWindow::TryGetTargetAnimationAnchor() const {
    const ParamMap* map = AsParamMap(paramData);
    if (!map) return nullptr;
    engine::SceneObject* anchor = ParamSceneObject(*map, kAnimationAnchor);
    return anchor ? anchor->GetTransform() : nullptr;
}

void UIWindow::Close(bool back) {
    if (!windowShowing) return;
    if (back && (!canBack || !m_canBackDelay)) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("window_close");
    OnClose(back);
    windowShowing = false;

    if (animationType == UIWindowAnimationType::none) {
        Owner()->SetActive(false);
        return;
    }
    engine::Transform* anchor = TryGetTargetAnimationAnchor();
    engine::Transform* panel = FindPanel();
    if (!panel) return;  // stays active: only windowShowing is cleared
    // An opening still running ends first, so the panel's resting place is known.
    engine::TweenManager::Kill(panel, true);
    engine::Ref<UIWindow> self(this);
    panel->SetLocalScale(1.0f);
    engine::Tweens::Scale(panel, kPanelStartScale, kAnimationDuration).OnComplete([self] {
        // A window shown again meanwhile stays up.
        if (self && !self->windowShowing) self->Owner()->SetActive(false);
    });
    if (anchor) {
        engine::Vector3 rest = panel->Position();
        engine::Ref<engine::Transform> panelRef(panel);
        engine::Tweens::Move(panel, anchor->Position(), kAnimationDuration).OnComplete([panelRef, rest] {
            if (panelRef) panelRef->SetPosition(rest);
        });
    }
}

void UIWindow::InitBackDelay() {
    m_canBackDelay = true;
    if (!canbackDelay) return;
    m_canBackDelay = false;
    // A new hold replaces one still running, so an earlier hold cannot end this one early.
    StopRoutine(kBackDelayRoutine);
    StartRoutine(HandleBackDelay(backDelayTime), kBackDelayRoutine);
}

engine::Routine UIWindow::HandleBackDelay(float seconds) {
    co_await engine::Wait(seconds);
    m_canBackDelay = true;
}

}  // namespace game
