#pragma once

#include <memory>

#include "engine/input/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

enum class SelectableTransition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

template <>
struct EnumNames<SelectableTransition> {
    static constexpr std::pair<const char*, SelectableTransition> values[] = {
        {"None", SelectableTransition::None},
        {"ColorTint", SelectableTransition::ColorTint},
        {"SpriteSwap", SelectableTransition::SpriteSwap},
    };
};

// Tints of a selectable's target graphic per state (multiplied with the graphic's own colour).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // recorded; tints apply at once

    void Describe(FieldVisitor& v);
};

// Sprites of an image target per state (none: the image's own sprite).
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    void Describe(FieldVisitor& v);
};

// Base of the interactive widgets: the interactable flag and the visual state (normal, highlighted
// while the pointer is inside, pressed, disabled) shown on the target graphic. A widget is interactable
// when its flag is set and no enabled CanvasGroup above it forbids interaction.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic showing the state; the Graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    // The target graphic when it is an image.
    Image* GetImage() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void Describe(FieldVisitor& v) override;

protected:
    // Shows a state on the target graphic.
    virtual void DoStateTransition(SelectionState state);
    void RefreshState();

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;

private:
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
    mutable CanvasGroupChain groups_;  // asked every frame by Update
};

}  // namespace engine
