#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class ItemSlotUI;
class MergeItemUI;

// The drop target of a board slot (on the slot's object, beside its ItemSlotUI): a dragged worker
// dropped here merges with an equal worker (a top-level pair becomes a profit-cat request), swaps with a
// different one or moves into the empty slot. While a worker is dragged the slot's status picture grows
// a little under the pointer.
class ItemSlotMoveHandler : public engine::Component,
                            public engine::IDropHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
public:
    static constexpr float SwapTime = 0.16f;
    static constexpr float DropTime = 0.13f;

    // The item view in the slot (child 1), or none.
    MergeItemUI* MergeItemObject() const;
    // The status picture (child 0), or none.
    engine::SceneObject* GetSlotStatusIcon() const;
    ItemSlotUI* GetSlotUI() const;
    void DoSlotHighLightAnim();
    void DoCancelHighLightAnim();

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    bool CanHighlight() const;
    void Merge(MergeItemUI* target, ItemSlotUI* source, ItemSlotUI* slot);
    void Swap(MergeItemUI* target, MergeItemUI* dragged, ItemSlotUI* source, ItemSlotUI* slot);
    void Move(MergeItemUI* dragged, ItemSlotUI* source, ItemSlotUI* slot);
    void SettleStatusIcon();
};

}  // namespace game
