/*
 * Wires the UI into the engine once: component classes, per-frame canvas updates, pointer events
 * and template tweens. Class registration comes first; the order of the hooks and the event system
 * after it matters, since hit tests need current layouts.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTweens.h"

namespace engine {

void InstallUi() {
    // A repeated call would add the hooks and the raycaster a second time.
    static bool installed = false;
    if (installed) return;
    installed = true;

    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");

    // Canvases and layouts are brought up to date before the events are hit-tested, and again before
    // drawing.
    Engine::AddHook(Engine::Phase::Input, [] { Canvas::ForceUpdateCanvases(); });
    // Comes after the input hook above, so that layouts are updated ahead of event handling, and
    // before Current() is dereferenced below.
    EventSystem::Install();
    // Static because the event system is given its address and uses it long after this function
    // returns.
    static UiRaycaster raycaster;
    EventSystem::Current()->AddRaycaster(&raycaster);
    // Event handlers and other code may have changed widgets since the input phase, so a second
    // update keeps the drawn frame current.
    Engine::AddHook(Engine::Phase::Render, [] { Canvas::ForceUpdateCanvases(); });

    // Adds the "fade", "color" and "fillAmount" kinds, so templates can animate the components
    // registered above.
    InstallUiTweens();
}

}  // namespace engine
