/*
 * Builds tweens that animate widget values, and exposes some of them as template kinds. Each
 * builder rejects a null target, then gives Tweens::To a getter, a setter, the end value, the
 * duration and the widget as target. The template kinds look up the component on the target object
 * and call these builders.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TemplateTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {
// On a null target this logs the builder's name, and the caller returns an empty Tween instead of
// starting one.
bool Check(const void* target, const char* what) {
    if (target) return true;
    Log::Error(std::string("UiTweens::") + what + ": no target");
    return false;
}
}  // namespace

Tween UiTweens::Fade(Graphic* g, float to, float duration) {
    if (!Check(g, "Fade")) return {};
    // The lambdas outlive this call, so they hold a Ref instead of the raw pointer. Once the
    // widget is gone the getter yields 0 and the setter does nothing; the builders below follow
    // the same pattern.
    Ref<Graphic> ref(g);
    return Tweens::To([ref] { return ref ? ref->GetColor().a : 0.0f; },
                      [ref](float a) {
                          // Takes the current colour at each step and replaces only its alpha, so
                          // a change to red, green or blue made during the fade survives.
                          if (ref) ref->SetColor(ref->GetColor().WithAlpha(a));
                      },
                      to, duration, g);
}

Tween UiTweens::Fade(CanvasGroup* group, float to, float duration) {
    if (!Check(group, "Fade")) return {};
    Ref<CanvasGroup> ref(group);
    return Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                      [ref](float a) {
                          if (ref) ref->alpha = a;
                      },
                      to, duration, group);
}

Tween UiTweens::ColorTo(Graphic* g, Color to, float duration) {
    if (!Check(g, "ColorTo")) return {};
    Ref<Graphic> ref(g);
    return Tweens::To([ref] { return ref ? ref->GetColor() : Color{}; },
                      [ref](Color c) {
                          if (ref) ref->SetColor(c);
                      },
                      to, duration, g);
}

Tween UiTweens::FillAmount(Image* image, float to, float duration) {
    if (!Check(image, "FillAmount")) return {};
    Ref<Image> ref(image);
    return Tweens::To([ref] { return ref ? ref->FillAmount() : 0.0f; },
                      [ref](float v) {
                          if (ref) ref->SetFillAmount(v);
                      },
                      to, duration, image);
}

Tween UiTweens::SliderValue(Slider* slider, float to, float duration) {
    if (!Check(slider, "SliderValue")) return {};
    Ref<Slider> ref(slider);
    return Tweens::To([ref] { return ref ? ref->Value() : 0.0f; },
                      [ref](float v) {
                          // SetValue clamps and rounds as for any other caller. On a whole-number
                          // slider at 0, a step to 0.4 stays at 0 without an event, and a step to
                          // 0.6 becomes 1 and fires one.
                          if (ref) ref->SetValue(v);
                      },
                      to, duration, slider);
}

void InstallUiTweens() {
    using C = const TemplateTweenContext&;
    TemplateTweens::RegisterKind("fade", {"to"}, [](C c) {
        float to = c.Required<float>("to");
        // The group is looked up first, so on an object with both components the Graphic's own
        // alpha is left untouched.
        if (auto* group = c.Target()->GetComponent<CanvasGroup>())
            return UiTweens::Fade(group, to, c.Duration());
        if (auto* g = c.Target()->GetComponent<Graphic>()) return UiTweens::Fade(g, to, c.Duration());
        // No value is returned after this call, so the lambda relies on Fail not returning; the
        // two kinds below rely on it as well.
        c.Fail("a \"fade\" tween needs a CanvasGroup or a Graphic on its object");
    });
    TemplateTweens::RegisterKind("color", {"to"}, [](C c) {
        Color to = c.Required<Color>("to");
        auto* g = c.Target()->GetComponent<Graphic>();
        // Checked here so that a wrong template is reported through its context, not by the
        // null-target log in the builder.
        if (!g) c.Fail("a \"color\" tween needs a Graphic on its object");
        return UiTweens::ColorTo(g, to, c.Duration());
    });
    TemplateTweens::RegisterKind("fillAmount", {"to"}, [](C c) {
        float to = c.Required<float>("to");
        auto* image = c.Target()->GetComponent<Image>();
        if (!image) c.Fail("a \"fillAmount\" tween needs an Image on its object");
        return UiTweens::FillAmount(image, to, c.Duration());
    });
}

}  // namespace engine
