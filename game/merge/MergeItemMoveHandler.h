#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Transform;
}

namespace game {

class MergeGame;
class MergeItemUI;

// The pointer handling of a board item view (on the view's object, beside its MergeItemUI). A tap opens
// a box or a red envelope, or recalls a worker that stands on a station; a press lifts a worker onto the
// board's drag layer, the worker follows the finger, and the release flies it home unless a drop (on a
// slot, the sell button or the tower) takes it. Its static members are the board's drag state, one drag
// at a time, read by the board, the drop targets and the tower's floor workers.
class MergeItemMoveHandler : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    // The item view object being dragged; empty outside a drag.
    static inline engine::Ref<engine::SceneObject> itemBeingDragged;
    // World position of the pressed item at the press.
    static inline engine::Vector3 startPosition{};
    // The slot object the item was lifted from; a drop that swaps makes it the target slot.
    static inline engine::Ref<engine::SceneObject> startParent;
    // The floor station under the pointer during a drag, -1 for none.
    static inline int enterStationIndex = -1;

    static constexpr float LiftHeight = 0.3f;  // world units above the pointer at the press
    static constexpr float DragHeight = 0.2f;  // world units above the pointer while dragging
    static constexpr float DragDepth = 1.0f;   // world z of a lifted item
    static constexpr float LiftTime = 0.08f;
    static constexpr float HomeTime = 0.13f;

    // The last press on this item allowed a drag.
    bool canDrag = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The lift (0.8, then 1.3) and the put-down (0.9, then 1, the level tip shown again) of the icon.
    void DoHighlightScaleAnim(engine::Transform* icon);
    void DoCancelHighLightScaleAnim(engine::Transform* icon);

    // The world point under a screen point for the board's drag: through the board's UI camera, else
    // through the canvas of `reference`.
    static engine::Vector3 PointerWorld(engine::Vector2 screen, const engine::SceneObject* reference);
    // Switches the raycast blocking of an item view (its canvas group).
    static void SetBlocksRaycasts(engine::SceneObject* item, bool blocks);
    // Moves an item under another parent where it stands now (UI objects keep their anchored position
    // on a plain re-parenting).
    static void Reparent(engine::SceneObject* item, engine::SceneObject* parent);

    void OnDestroy() override;

private:
    MergeItemUI* Item() const;
    // The tap on a worker that stands on a station.
    void Recall(MergeItemUI* item);

    static void ReleaseLift(const engine::SceneObject* item);

    // The view lifted last, until its flight home ends: when it is destroyed before that, it takes the
    // board's move mark and busy tags with it.
    static inline engine::Ref<engine::SceneObject> lifted_;
};

}  // namespace game
