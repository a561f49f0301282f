#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIMoudle.h"
#include "game/merge/ItemSlotData.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class MergeItemUI;

// The view of one board slot: its status picture (child 0), its item view (child 1, when present), and
// a glow while the auto-merge buff runs.
class ItemSlotUI : public UIMoudle {
public:
    // Set in the template.
    std::vector<std::shared_ptr<engine::Sprite>> status_icon_sprites;  // by slot status
    engine::Ref<engine::Image> status_icon;
    engine::Ref<engine::Image> status_light;
    std::shared_ptr<ItemSlotData> slotData;  // the model's own record

    void RefreshUI();
    // The item view on child 1 while the slot holds an item; else none.
    MergeItemUI* GetMergeItem() const;
    void StartLighting();
    void StopLighting();

    void OnWorkerChanged(const EventManager::Sender& sender, const EventArgs* args);
    void OnAutoMergeBuffChange(const EventManager::Sender& sender, const EventArgs* args);

    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override { StopLighting(); }
    void DestroyUIComponents() override {}
};

}  // namespace game
