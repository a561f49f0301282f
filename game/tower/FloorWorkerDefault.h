#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace game {

// The tap target of an empty worker station: a tap sends the best eligible board worker there.
class FloorWorkerDefault : public engine::Component,
                           public engine::IPointerClickHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
public:
    int stationIndex = 0;  // set in the template

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
