/*
 * Turns pointer events and the interactable flag into one visual state and shows it on the target
 * graphic. The handlers just record whether the pointer is down or inside and call RefreshState,
 * which works out the state and calls DoStateTransition when it differs from the one last shown.
 * Update repeats this, so a change in a CanvasGroup above is picked up without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void ColorBlock::Describe(FieldVisitor& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("fadeDuration", fadeDuration);
}

void SpriteState::Describe(FieldVisitor& v) {
    v("highlightedSprite", highlightedSprite);
    v("pressedSprite", pressedSprite);
    v("selectedSprite", selectedSprite);
    v("disabledSprite", disabledSprite);
}

// Refreshes at once, so the new look doesn't wait for the next Update.
void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groups_.AllowsInteraction(Owner());
}

// The order of the tests is the priority: a disabled widget ignores the pointer, and a press still
// shows after the pointer has left, until it is released.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Null when the target is empty or another kind of graphic.
Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(targetGraphic.Get());
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

// A target that is already set wins over the object's own graphic.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Forces the state to be drawn even if it equals shown_.
    shownOnce_ = false;
    RefreshState();
}

void Selectable::OnDisable() {
    // Cleared so that a press or hover from before doesn't show on the next enable.
    pointerDown_ = pointerInside_ = false;
    // Called directly, as RefreshState would give Disabled for a widget that isn't interactable,
    // while the graphic should be left with its normal look.
    DoStateTransition(SelectionState::Normal);
    shown_ = SelectionState::Normal;
}

void Selectable::Update(float) {
    RefreshState();
}

// New colours, sprites or another target graphic don't count as a change here; they show at the
// next change of state or on enable.
void Selectable::RefreshState() {
    SelectionState s = CurrentSelectionState();
    if (shownOnce_ && s == shown_) return;
    // Recorded before the call, so an override of DoStateTransition that calls RefreshState
    // returns at once instead of recursing.
    shown_ = s;
    shownOnce_ = true;
    DoStateTransition(s);
}

void Selectable::DoStateTransition(SelectionState state) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition == SelectableTransition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case SelectionState::Highlighted:
                c = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors.disabledColor;
                break;
            default:
                break;
        }
        float m = colors.colorMultiplier;
        // The multiplier scales alpha as well: the default disabled alpha of 0.5 with a multiplier
        // of 2 becomes 1.
        g->SetRendererColor({c.r * m, c.g * m, c.b * m, c.a * m});
    } else if (transition == SelectableTransition::SpriteSwap) {
        Image* image = GetImage();
        if (!image) return;
        std::shared_ptr<Sprite> s;
        switch (state) {
            case SelectionState::Highlighted:
                s = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                s = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                s = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                s = spriteState.disabledSprite;
                break;
            default:
                break;
        }
        // Normal leaves s null, and it must still be passed on: that ends the override set by the
        // state before.
        image->SetOverrideSprite(s);
    }
}

// Pointer flags and the last shown state are left out; they belong to the running widget.
void Selectable::Describe(FieldVisitor& v) {
    v("interactable", interactable_);
    v("transition", transition);
    v("colors", colors);
    v("spriteState", spriteState);
    v("targetGraphic", targetGraphic);
}

}  // namespace engine
