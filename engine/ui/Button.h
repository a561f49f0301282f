#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A tap target: onClick runs when a press and release land on it with no drag between, while it is
// active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // The same as a tap (nothing when inactive or not interactable).
    void Press();
};

}  // namespace engine
