#pragma once

#include <any>
#include <cstdint>
#include <utility>

#include "engine/input/EventHandlers.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Field.h"
#include "game/framework/UIMoudle.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

enum class UIWindowAnimationType {
    none = 0,              // shows and hides at once
    scaleOnOpenClose = 1,  // its "Panel" descendant grows and shrinks
};

// Base of every dialog, page and alert: show with a parameter object, an optional scale animation that
// can grow out of a tapped button, a back-key hold after each opening, and close. A window that opens
// takes no press that began before it opened, nor any in its first kOpenGuardTime seconds: a tap aimed
// at what was there before never lands on it.
class UIWindow : public UIMoudle, public engine::IPressGuard {
public:
    // Set in the template.
    UIWindowAnimationType animationType = UIWindowAnimationType::none;
    bool canbackDelay = false;
    float backDelayTime = 0;

    bool m_canBackDelay = true;  // false while the back-key hold runs
    bool canBack = true;         // the back key may close this window
    bool windowShowing = false;
    std::any paramData;  // the argument of the last Show

    static constexpr float kAnimationDuration = 0.25f;
    static constexpr float kPanelStartScale = 0.1f;
    // As long as the open animation runs, whether or not this window plays it.
    static constexpr float kOpenGuardTime = kAnimationDuration;

    // Binds the widgets, and the first time runs OnShow (one frame after the first Show).
    void Start() override;
    // Every activation: OnShow once the widgets are bound, then a new back-key hold.
    void OnEnable() override;
    void Describe(engine::FieldVisitor& v) override;

    // Keeps the back key for itself (and stays listed) when it returns true.
    virtual bool handleBackKey() { return false; }
    // Closes a showing window: refused when `back` and the back key may not close it now; a window that
    // is not showing is left alone.
    virtual void Close(bool back);
    virtual void OnPreShow() {}
    // Once per activation, after the widgets are bound.
    virtual void OnShow() {}
    // At the start of every accepted close.
    virtual void OnClose(bool back) {}
    // The back key reached this window while it may not be closed by it.
    virtual void OnSystemBack() {}

    void Show(std::any param);
    bool Visible() const { return windowShowing; }
    // The node of the scene object under "animationAnchor" in a map parameter, or none.
    engine::Transform* TryGetTargetAnimationAnchor() const;
    // Restarts the back-key hold (when the template asks for one).
    void InitBackDelay();

    bool AcceptsPress(const engine::PointerEventData& press) const override;

protected:
    void InitUIComponents() override {}
    void DestroyUIComponents() override {}

private:
    engine::Routine HandleBackDelay(float seconds);
    engine::Transform* FindPanel() const;
    void MarkOpened();

    int64_t openedFrame_ = -1;  // -1: never opened
    double openedTime_ = 0;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::UIWindowAnimationType> {
    static constexpr std::pair<const char*, game::UIWindowAnimationType> values[] = {
        {"none", game::UIWindowAnimationType::none},
        {"scaleOnOpenClose", game::UIWindowAnimationType::scaleOnOpenClose}};
};
}  // namespace engine
