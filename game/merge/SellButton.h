#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/framework/EventManager.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The sell button beside the board (with a Button on its object): a worker dragged onto it leaves the
// board for half its level's base price in coins, shown for a moment. While a worker is lifted the
// button grows and takes taps.
class SellButton : public engine::Component, public engine::IDropHandler {
public:
    static constexpr float DragScale = 1.5f;
    static constexpr float EarningsTime = 0.6f;

    // Set in the template.
    engine::Ref<engine::SceneObject> earnings;  // hidden except while the earnings show
    engine::Ref<engine::Text> earningsText;     // with an animator that has the trigger "begin"

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnBeginDrag(const EventManager::Sender& sender, const EventArgs* args);
    void OnEndDrag(const EventManager::Sender& sender, const EventArgs* args);
    engine::Routine EarningsAnimation();

    void Start() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    engine::Button* Button() const;
};

}  // namespace game
