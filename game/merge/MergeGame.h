#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/merge/MergeItemData.h"
#include "game/merge/MergeItemType.h"

namespace engine {
class Camera;
class SceneObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace game {

class ItemSlotUI;
class MergeItemUI;
class OnBoardRedEvelope;

// The merge board of the game scene: builds the twelve slot views over the board model, places, moves,
// swaps and deletes items, applies the merge rule, saves the board every 5 s when it changed, tries a
// box every 30 s and drives the board red envelope. Other features find items and views through its
// lookups.
class MergeGame : public engine::Component {
public:
    // The scene's board, or none.
    static MergeGame* Instance() { return _instance.Get(); }

    std::vector<engine::Ref<ItemSlotUI>> UISlots;  // slot order 0..11
    // The slots still alive that have their data, in slot order.
    std::vector<ItemSlotUI*> LiveSlots() const;
    // Set in the scene.
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::SceneObject> gameboard;  // holds the slots in its descendant "GameFiled"
    engine::Ref<engine::SceneObject> dragParent;

    engine::DateTime lastMergeTime{};  // local time of the last merge, first set when the board starts
    engine::Ref<engine::SkeletonAnimation> mergeParticle;  // child "MergeParticle"
    std::unique_ptr<OnBoardRedEvelope> redEnvelope;
    int boxOpenTime = 0;                                     // special-box openings modulo 2
    std::array<float, 3> redPacketPrices{0.2f, 0.1f, 0.1f};  // yuan, by free-box packets claimed
    int mergeRedPacketTime = 0;
    int mergeRedPacketTimer = 0;
    bool Moving = false;  // an item is lifted or flying
    float box_timer = 0;
    float save_timer = 0;

    MergeGame();
    ~MergeGame() override;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    // A board changed since the last 5-second save is written when the app quits.
    void OnApplicationQuit() override;
    void Describe(engine::FieldVisitor& v) override;

    // Loads the two view templates.
    void InitUIComponents();
    // Rebuilds the twelve slot views under the board's "GameFiled"; the item views follow at the end of
    // the frame.
    void SetGameBoard(engine::SceneObject* board);
    // One item view per occupied slot (that has none yet), then every slot view is refreshed.
    void RefreshGameboard();
    void RandomMergeRedPacketTime();

    // Spawning. The first empty slot in slot order; none when the board is full.
    ItemSlotUI* GetFreeSlots() const;
    bool HasEmptySlot() const { return GetFreeSlots() != nullptr; }
    // A new item in the first free slot (a full board shows text 10006). From the pool it arrives in a
    // cloud, otherwise it drops in. Dispatches "Event:BoardWorkerChange". The board is marked, not saved.
    void SpawnItem(MergeItemType itemType, int ID, bool isPool);
    // A worker of that id on the board, or into the tower's waiting pool when the board is full.
    void SpawnItemPool(int id);

    // Moving (model and slot views; the item views are the input's).
    void MoveItem(int fromItemIdx, int toItemIdx);
    void SwapItem(int item_idx_a, int item_idx_b);
    // Takes the item off the board: its view (tweens stopped, destroyed) and the model's entry.
    void DeleteItem(int fromItemIdx);

    // The merge rule: two free workers of the same row below the highest level; the one at `to` rises a
    // level and the one at `from` goes. False, changing nothing, otherwise.
    bool MergeLevelUp(int fromItemIdx, int toItemIdx, bool doubleLevelUp);

    // Lookups, in slot order.
    ItemSlotUI* GetSlotUIFromIndex(int slot_index) const;
    MergeItemUI* GetMergeItemInSlot(int slot_index) const;
    // The dragged view while a drag from that index runs, else the view in that slot.
    MergeItemUI* GetUIItemFromItemIndex(int item_index) const;
    // The indexes of the first pair of equal free workers below the highest level, or empty.
    std::vector<int> FindSameTwoBuildingIndex() const;
    // The indexes of the first two free workers of that level (0, 1 or 2 entries).
    std::vector<int> FindSameTwoBuildingIndexWithLevel(int level) const;
    // The first worker (stationed ones too) of at least that level, or none.
    MergeItemUI* FindBuildWorker(int level) const;
    ItemSlotUI* FindBuildWorkerSlot(int level) const;
    void SetBoardMergable(bool mergable);

    // Effects.
    void SlotItemAnim(ItemSlotUI* slot, MergeItemUI* ui, bool doAnim);
    void ShowMergeParticle(engine::Transform* targetTran);

    // Boxes.
    void SpawnBox();
    // The daily cap of special boxes: 1 (a special box may come now, and is counted) or 0.
    int SpecialBoxType();
    void SaveSpecialBoxCount(int count);
    // The player tapped a box. A box already opening ignores further taps.
    void OpenBox(int ItemIdx, int slotIdx, MergeItemUI* mergeItem);
    void OnGotRedRedPacketFreeBox(bool success);

    static inline const std::string SpecialBoxCountKey = "SpecialBoxCountKey";

private:
    engine::Routine RefreshAtEndOfFrame();
    MergeItemUI* CreateItemView(ItemSlotUI* slot);
    // The box item becomes the worker of that level's row; saved at once.
    void TurnBoxIntoWorker(const std::shared_ptr<MergeItemData>& box, int level);
    // Takes a box off the board wherever it stands now; saved at once.
    void RemoveBox(const std::shared_ptr<MergeItemData>& box);
    void ClaimFreeBoxRedPacket(std::shared_ptr<MergeItemData> box);
    bool IsOpening(const MergeItemData* box) const;
    void EndOpening(const MergeItemData* box);

    // Ordinary boxes whose cloud is playing.
    std::vector<std::shared_ptr<MergeItemData>> openingBoxes_;

    static inline engine::Ref<MergeGame> _instance;
};

}  // namespace game
