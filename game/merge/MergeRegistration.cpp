#include "game/merge/MergeRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/merge/AutoMerge.h"
#include "game/merge/BuffManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/OpenBoxClound.h"

namespace game {

void RegisterMergeComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MergeGame>("MergeGame");
    ComponentRegistry::Register<ItemSlotUI>("ItemSlotUI");
    ComponentRegistry::Register<MergeItemUI>("MergeItemUI");
    ComponentRegistry::Register<OpenBoxClound>("OpenBoxClound");
    ComponentRegistry::Register<BuffManager>("BuffManager");
    ComponentRegistry::Register<AutoMerge>("AutoMerge");
}

}  // namespace game
