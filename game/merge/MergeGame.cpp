/*
 * Runs the merge board: it builds the slots, creates and removes item views, and carries out
 * moves, swaps, merges and box openings. The items belong to MergeGameLogic; a change is written
 * there first or alongside, then the slots concerned redraw themselves from their shared records.
 * Start loads the view templates before it builds the board, and views for stored items follow at
 * the end of that frame. Update drives saving, box spawning and the red envelope. Work that ends
 * later, in a tween, dialog or server reply, holds Refs and looks the item up again.
 */
#include "game/merge/MergeGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/SkeletonAnimation.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGameConstants.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/OnBoardRedEvelope.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/TaskHelper.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

MergeGameLogic& Logic() {
    return MergeGameLogic::Instance();
}

void PlaySound(const std::string& key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

void Dispatch(const std::string& eventId, const EventArgs* args = nullptr) {
    EventManager::Instance().DispatchEvent(eventId, nullptr, args);
}

// Gives 0 for no item, a box or a worker without a static row, so callers can test the level alone
// to leave these out.
int WorkerLevel(const MergeItemData* item) {
    if (!item || item->type != MergeItemType::TYPE_WOKRER) return 0;
    auto row = item->StaticData();
    return row ? row->level : 0;
}

}  // namespace

MergeGame::MergeGame() = default;
MergeGame::~MergeGame() = default;

void MergeGame::Describe(engine::FieldVisitor& v) {
    v("UICamera", UICamera);
    v("gameboard", gameboard);
    v("dragParent", dragParent);
}

void MergeGame::Awake() {
    // The first board to wake becomes the instance. OnDestroy clears it only if it is this board,
    // so a second one going away does not take the first with it.
    if (!_instance) _instance = this;
    if (engine::SceneObject* particle = Owner()->FindChild("MergeParticle"))
        mergeParticle = particle->GetComponent<engine::SkeletonAnimation>();
}

void MergeGame::Start() {
    mergeRedPacketTime = 0;
    boxOpenTime = 0;
    mergeRedPacketTimer = engine::Random::Range(15, 26);
    MergeGameLogic::Instance();
    // The templates have to be loaded before SetGameBoard, which makes no slots without the slot
    // template.
    InitUIComponents();
    SetGameBoard(gameboard.Get());
    redEnvelope = std::make_unique<OnBoardRedEvelope>(*this);
    lastMergeTime = engine::Clock::LocalNow();
}

void MergeGame::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void MergeGame::OnApplicationQuit() {
    Logic().SaveGame(false);
}

void MergeGame::Update(float dt) {
    save_timer += dt;
    if (save_timer >= 5.0f) {
        Logic().SaveGame(false);
        // Timers restart from 0 rather than keeping the remainder, so a long frame of 12 s causes
        // one save, not two. The box timer works the same way.
        save_timer = 0;
    }
    box_timer += dt;
    if (box_timer > static_cast<float>(MergeGameConstants::BOX_TIMER)) {
        SpawnBox();
        box_timer = 0;
    }
    if (redEnvelope) redEnvelope->Update(dt);
}

void MergeGame::InitUIComponents() {
    MergeGameConstants::PrefabSlot =
        engine::Resources::Load<engine::Template>(MergeGameConstants::PrefabSlotPath);
    MergeGameConstants::PrefabItem =
        engine::Resources::Load<engine::Template>(MergeGameConstants::PrefabItemPath);
    if (!MergeGameConstants::PrefabSlot || !MergeGameConstants::PrefabItem)
        engine::Log::Error("MergeGame: the view templates \"" + MergeGameConstants::PrefabSlotPath +
                           "\" and \"" + MergeGameConstants::PrefabItemPath + "\" are needed");
}

void MergeGame::SetGameBoard(engine::SceneObject* board) {
    // The old references go first, so no list entry points at a slot that is destroyed below.
    UISlots.clear();
    engine::SceneObject* field = board ? GameUtils::DeepFindChild(board, "GameFiled") : nullptr;
    if (!field) {
        engine::Log::Error("MergeGame: the board has no \"GameFiled\"");
        return;
    }
    while (field->ChildCount() > 0) {
        engine::SceneObject* child = field->Child(field->ChildCount() - 1);
        // Detaching is what lowers ChildCount and lets the loop end; it does not depend on when
        // Destroy really removes the object.
        child->SetParent(nullptr);
        engine::SceneObject::Destroy(child);
    }
    if (!MergeGameConstants::PrefabSlot) return;
    MergeGameLogic& logic = Logic();
    for (int i = 0; i < MergeGameConstants::MERGER_GAME_BOARD_SLOT_SIZE; ++i) {
        engine::SceneObject* o = MergeGameConstants::PrefabSlot->Instantiate(field);
        auto* slot = o->GetComponent<ItemSlotUI>();
        if (!slot) {
            engine::Log::Error("MergeGame: \"" + MergeGameConstants::PrefabSlotPath + "\" has no ItemSlotUI");
            return;
        }
        // Each slot view shares the model's own record, so a status change in the model is seen at
        // the next refresh without copying.
        slot->slotData = logic.GetSlotData(i);
        UISlots.emplace_back(slot);
    }
    // Item views are built only after this frame's other work, once all slots are in place.
    StartRoutine(RefreshAtEndOfFrame(), "RefreshGameboard");
}

engine::Routine MergeGame::RefreshAtEndOfFrame() {
    co_await engine::EndOfFrame();
    RefreshGameboard();
}

// The new view becomes the slot's last child. It must be child 1 to be found by GetMergeItem, so
// the slot should hold nothing but its status picture at this point.
MergeItemUI* MergeGame::CreateItemView(ItemSlotUI* slot) {
    if (!slot || !MergeGameConstants::PrefabItem) return nullptr;
    engine::SceneObject* o = MergeGameConstants::PrefabItem->Instantiate(slot->Owner());
    auto* ui = o->GetComponent<MergeItemUI>();
    if (!ui) {
        engine::Log::Error("MergeGame: \"" + MergeGameConstants::PrefabItemPath + "\" has no MergeItemUI");
        // A view without the component is taken out of the slot at once, so it cannot occupy the
        // item's child position.
        o->SetParent(nullptr);
        engine::SceneObject::Destroy(o);
    }
    return ui;
}

// Drops destroyed slots and those without a record, which lets callers use slotData unchecked. The
// raw pointers are meant for immediate use; code that waits should keep a Ref.
std::vector<ItemSlotUI*> MergeGame::LiveSlots() const {
    std::vector<ItemSlotUI*> live;
    for (const auto& ref : UISlots)
        if (ItemSlotUI* slot = ref.Get(); slot && slot->slotData) live.push_back(slot);
    return live;
}

void MergeGame::RefreshGameboard() {
    MergeGameLogic& logic = Logic();
    for (ItemSlotUI* slot : LiveSlots()) {
        slot->RefreshUI();
        // Only a missing view is built, so calling this again adds no second one. The last refresh
        // also reaches views created in this pass.
        if (slot->slotData->slotStatus == SlotStatus::item && !slot->GetMergeItem()) {
            if (MergeItemUI* view = CreateItemView(slot))
                view->SetData(logic.GetItem(slot->slotData->item_index));
        }
        if (MergeItemUI* view = slot->GetMergeItem()) view->RefreshUI();
    }
}

void MergeGame::RandomMergeRedPacketTime() {
    mergeRedPacketTime = 0;
    mergeRedPacketTimer = engine::Random::Range(15, 26);
}

ItemSlotUI* MergeGame::GetFreeSlots() const {
    for (ItemSlotUI* slot : LiveSlots())
        if (slot->slotData->slotStatus == SlotStatus::empty) return slot;
    return nullptr;
}

// Puts a new item into the first empty slot in board order. The item enters the model before its
// view is made, so it survives even if the view cannot be created. With no empty slot the player
// sees a toast and nothing changes.
void MergeGame::SpawnItem(MergeItemType itemType, int ID, bool isPool) {
    ItemSlotUI* slot = GetFreeSlots();
    if (!slot) {
        UIManager::GetInstance().ShowToastBox(BuildGameDefine::TEXT_ID_NO_SLOT_FOR_NEW_WORKER);
        return;
    }
    auto item = Logic().NewItem(itemType, ID);
    if (!item) return;
    Logic().SetItem(slot->slotData->slot_index, item);
    if (MergeItemUI* view = CreateItemView(slot)) {
        view->SetData(item);
        view->Owner()->SetActive(false);
        view->Owner()->SetActive(true);
        engine::Ref<ItemSlotUI> slotRef(slot);
        engine::Ref<MergeItemUI> viewRef(view);
        if (isPool) {
            engine::Ref<MergeGame> self(this);
            // The cloud plays first and the slot settles when it ends. By then the board, slot or
            // view may be gone, so all three are checked.
            view->PlayCloudAnimation([self, slotRef, viewRef] {
                if (self && slotRef && viewRef) self->SlotItemAnim(slotRef.Get(), viewRef.Get(), false);
            });
        } else {
            SlotItemAnim(slot, view, true);
        }
    }
    // GetFreeSlots goes by this status. It is set whether or not a view was made, so the next
    // spawn does not choose the same slot.
    slot->slotData->slotStatus = SlotStatus::item;
    Dispatch(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE);
}

// A full board is tested here to send the worker to the pool, instead of letting SpawnItem show
// its toast and drop the request.
void MergeGame::SpawnItemPool(int id) {
    if (HasEmptySlot())
        SpawnItem(MergeItemType::TYPE_WOKRER, id, false);
    else
        BuildGameLogic::Instance().AddWorkerToPool(id);
}

// The two indices must differ: with the same one, the second SetItem would clear the item just
// placed. The views are not moved here; the caller has already put them under the right slots.
void MergeGame::MoveItem(int fromItemIdx, int toItemIdx) {
    MergeGameLogic& logic = Logic();
    logic.SetItem(toItemIdx, logic.GetItem(fromItemIdx));
    logic.SetItem(fromItemIdx, nullptr);
    if (ItemSlotUI* to = GetSlotUIFromIndex(toItemIdx)) to->RefreshUI();
    if (ItemSlotUI* from = GetSlotUIFromIndex(fromItemIdx)) from->RefreshUI();
}

void MergeGame::SwapItem(int item_idx_a, int item_idx_b) {
    MergeGameLogic& logic = Logic();
    // Both items are read before either is written, or the first write would lose one of them.
    auto a = logic.GetItem(item_idx_a);
    auto b = logic.GetItem(item_idx_b);
    logic.SetItem(item_idx_a, b);
    logic.SetItem(item_idx_b, a);
    if (ItemSlotUI* slot = GetSlotUIFromIndex(item_idx_b)) slot->RefreshUI();
    if (ItemSlotUI* slot = GetSlotUIFromIndex(item_idx_a)) slot->RefreshUI();
}

void MergeGame::DeleteItem(int fromItemIdx) {
    if (MergeItemUI* view = GetUIItemFromItemIndex(fromItemIdx)) {
        engine::SceneObject* o = view->Owner();
        engine::TweenManager::Kill(o);
        // A dragged view can be deleted too, for instance the source of a merge. Clearing the
        // reference ends the drag for everyone who reads it.
        if (MergeItemMoveHandler::itemBeingDragged.Get() == o) MergeItemMoveHandler::itemBeingDragged.Reset();
        // Detached right away so that the slot refresh below no longer finds the view on child 1.
        o->SetParent(nullptr);
        engine::SceneObject::Destroy(o);
    }
    // The model is emptied even when the board shows no view yet, so a worker never stays on the board
    // and on a station at once.
    if (Logic().GetItem(fromItemIdx)) Logic().SetItem(fromItemIdx, nullptr);
    if (ItemSlotUI* slot = GetSlotUIFromIndex(fromItemIdx)) slot->RefreshUI();
}

// Merges the first item into the second, which keeps its place and is upgraded in its own record.
// The items must be two different records with the same ID, neither on a station. All refusals
// come before the first change, so false means the board is as it was and the caller may try
// something else.
bool MergeGame::MergeLevelUp(int fromItemIdx, int toItemIdx, bool doubleLevelUp) {
    MergeGameLogic& logic = Logic();
    auto a = logic.GetItem(fromItemIdx);
    auto b = logic.GetItem(toItemIdx);
    if (!a || !b || a == b || a->OnStation || b->OnStation || a->ID != b->ID) return false;
    // Upgrade comes before DeleteItem: if it fails, the source worker must still be there.
    if (!b->Upgrade()) return false;
    PlaySound(SoundManager::SOUND_KEY_MERGED);
    TaskHelper::ToggleTaskProgress(TaskHelper::KEY_MERGE_WORKER);
    DeleteItem(fromItemIdx);
    // The target changed in place: mark the board.
    logic.shouldSave = true;
    MergeItemUI* view = GetUIItemFromItemIndex(toItemIdx);
    if (view) {
        ShowMergeParticle(view->GetTransform());
        // The icon's running animation is stopped so it does not compete with the scale tween; the
        // completion starts it again.
        view->StopIconAnim();
        if (engine::Image* icon = view->itemIcon.Get()) {
            engine::Transform* iconTransform = icon->GetTransform();
            // The icon vanishes, waits 0.1 s, grows to 1.3 in 0.2 s and is set to 1 at about 0.3
            // s, which gives the pop.
            iconTransform->SetLocalScale(0.0f);
            engine::Ref<MergeItemUI> viewRef(view);
            engine::Tweens::Scale(iconTransform, 1.3f, 0.2f).SetDelay(0.1f).OnComplete([viewRef] {
                if (!viewRef) return;
                if (engine::Image* i = viewRef->itemIcon.Get()) i->GetTransform()->SetLocalScale(1.0f);
                viewRef->StartIconAnim();
            });
        }
    }
    // Read after Upgrade, so this is the level reached by the merge. It is also the value recorded
    // for the task below, even if a double level-up raises the worker further.
    const int level = WorkerLevel(b.get());
    if (logic.UpdateDiscoverLevel(level)) {
        bool withAd = ABHelper::HasDiscoverAdType() == 1 && !GuideManager::InGuide();
        UIManager::GetInstance().ShowDialog(withAd ? BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD
                                                   : BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER,
                                            b->StaticData(), true);
        if (GuideManager* guide = GuideManager::Instance()) guide->GuideMergeLevelUp();
    }
    if (ItemSlotUI* slot = GetSlotUIFromIndex(toItemIdx)) slot->RefreshUI();
    Dispatch(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE);
    Owner()->SetActive(true);
    // Runs after the normal merge is complete, on the record that has already been upgraded once.
    if (doubleLevelUp) logic.DoDoubleLevelUp(b, toItemIdx, view);
    lastMergeTime = engine::Clock::LocalNow();
    // Stored with what the merge counts (tasks, energy, the guide's step) in this frame.
    logic.SaveGame(true);
    TaskManager::Instance().RecordMergeWorker(level);
    if (ActivityManager* activity = ActivityManager::Instance()) activity->AddRedPacketEnergy(1);
    EnergyEventArgs energy;
    if (ItemSlotUI* slot = GetSlotUIFromIndex(toItemIdx)) energy.pos = slot->GetTransform()->Position();
    Dispatch(BuildGameDefine::EVENT_RED_PACKET_ENERGY_ANIM, &energy);
    if (GuideManager* guide = GuideManager::Instance()) guide->WorkerMerged();
    return true;
}

ItemSlotUI* MergeGame::GetSlotUIFromIndex(int slot_index) const {
    for (ItemSlotUI* slot : LiveSlots())
        if (slot->slotData->slot_index == slot_index) return slot;
    return nullptr;
}

MergeItemUI* MergeGame::GetMergeItemInSlot(int slot_index) const {
    ItemSlotUI* slot = GetSlotUIFromIndex(slot_index);
    return slot ? slot->GetMergeItem() : nullptr;
}

// A dragged view is not on child 1 of its slot, so the slot lookup would miss it. If item 3 is
// being dragged, its start slot still carries index 3, and the dragged view is returned for it.
MergeItemUI* MergeGame::GetUIItemFromItemIndex(int item_index) const {
    engine::SceneObject* start = MergeItemMoveHandler::startParent.Get();
    engine::SceneObject* dragged = MergeItemMoveHandler::itemBeingDragged.Get();
    if (start && dragged) {
        auto* slot = start->GetComponent<ItemSlotUI>();
        if (slot && slot->slotData && slot->slotData->item_index == item_index)
            return dragged->GetComponent<MergeItemUI>();
    }
    for (ItemSlotUI* slot : LiveSlots())
        if (slot->slotData->item_index == item_index) return slot->GetMergeItem();
    return nullptr;
}

// Finds the first pair that can merge. With IDs 11, 12, 11 on indices 0, 1 and 4 the result is {0,
// 4}; without a pair it is empty. Workers on a station and those at the top level are passed over,
// as they cannot be upgraded by a merge.
std::vector<int> MergeGame::FindSameTwoBuildingIndex() const {
    MergeGameLogic& logic = Logic();
    std::vector<std::pair<int, int>> seen;  // (ID, board index), first occurrence only
    for (ItemSlotUI* slot : LiveSlots()) {
        const int index = slot->slotData->item_index;
        auto item = logic.GetItem(index);
        if (!item || item->type != MergeItemType::TYPE_WOKRER || item->OnStation) continue;
        const int level = WorkerLevel(item.get());
        if (level <= 0 || level >= logic.maxWorkerLevel) continue;
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == item->ID; });
        if (it != seen.end()) return {it->second, index};
        seen.emplace_back(item->ID, index);
    }
    return {};
}

// May return none, one or two indices, so the size has to be checked before use. Ask for a level
// above 0: WorkerLevel gives 0 for boxes, and they would match it.
std::vector<int> MergeGame::FindSameTwoBuildingIndexWithLevel(int level) const {
    std::vector<int> out;
    for (ItemSlotUI* slot : LiveSlots()) {
        auto item = Logic().GetItem(slot->slotData->item_index);
        if (!item || item->OnStation || WorkerLevel(item.get()) != level) continue;
        out.push_back(slot->slotData->item_index);
        if (out.size() == 2) break;
    }
    return out;
}

ItemSlotUI* MergeGame::FindBuildWorkerSlot(int level) const {
    for (ItemSlotUI* slot : LiveSlots()) {
        auto item = Logic().GetItem(slot->slotData->item_index);
        const int itemLevel = WorkerLevel(item.get());
        // The first worker of at least this level wins, not the closest one: asked for 3, a level
        // 7 in an earlier slot comes before a level 3. The test above 0 keeps out empty slots and
        // boxes even for a level of 0.
        if (itemLevel > 0 && itemLevel >= level) return slot;
    }
    return nullptr;
}

MergeItemUI* MergeGame::FindBuildWorker(int level) const {
    ItemSlotUI* slot = FindBuildWorkerSlot(level);
    return slot ? slot->GetMergeItem() : nullptr;
}

// Reaches just the views that sit in their slots now; views made later keep their own setting.
// OnDrop reads this flag on the target.
void MergeGame::SetBoardMergable(bool mergable) {
    for (ItemSlotUI* slot : LiveSlots())
        if (MergeItemUI* view = slot->GetMergeItem()) view->Mergable = mergable;
}

void MergeGame::SlotItemAnim(ItemSlotUI* slot, MergeItemUI* ui, bool doAnim) {
    if (!ui) return;
    engine::RectTransform* rect = ui->Owner()->GetRectTransform();
    engine::Ref<ItemSlotUI> slotRef(slot);
    engine::Ref<MergeItemUI> uiRef(ui);
    // Shared by both ways of appearing: at once without the fall, or after it. The Refs cover a
    // view or slot removed during the fall.
    auto settle = [slotRef, uiRef] {
        if (!uiRef) return;
        engine::Tweens::ShakeScale(uiRef->GetTransform(), 0.11f, 0.2f, 2, 0, true);
        if (slotRef) slotRef->RefreshUI();
    };
    if (!doAnim || !rect) {
        settle();
        return;
    }
    const engine::Vector2 start = rect->anchoredPosition;
    // The view starts 120 units above its place and falls back to it, so the resting position must
    // be saved first. It is set again at the end.
    rect->anchoredPosition = {start.x, start.y + 120.0f};
    engine::Tweens::AnchorPos(rect, start, 0.33f)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([uiRef, start, settle] {
            if (!uiRef) return;
            settle();
            if (engine::RectTransform* r = uiRef->Owner()->GetRectTransform()) r->anchoredPosition = start;
        });
}

void MergeGame::ShowMergeParticle(engine::Transform* targetTran) {
    engine::SkeletonAnimation* particle = mergeParticle.Get();
    if (!particle || !targetTran) return;
    engine::SceneObject* slot = targetTran->Owner()->Parent();
    if (!slot) return;
    engine::SceneObject* effect = particle->Owner();
    // The effect visits the slot only to be placed in the slot's own coordinates, then returns
    // under the board with its world position kept. Left in the slot, it could move up to child 1
    // once the item is removed and be taken for the item's place.
    effect->SetParent(slot, false);
    engine::Vector2 centre{};
    if (engine::RectTransform* rect = slot->GetRectTransform()) centre = rect->GetRect().Center();
    effect->GetTransform()->SetLocalPosition({centre.x, centre.y, 0});
    effect->SetParent(Owner(), true);
    particle->SetAnimation(0, "animation", false);
}

// Boxes

void MergeGame::SpawnBox() {
    MergeGameLogic& logic = Logic();
    const int discover = logic.DiscoverLevel();
    // No boxes appear until level 4 has been discovered.
    if (discover < 4) return;
    int boxes = 0;
    for (ItemSlotUI* slot : LiveSlots()) {
        if (slot->slotData->slotStatus != SlotStatus::item) continue;
        MergeItemUI* view = slot->GetMergeItem();
        if (view && view->data && view->data->type == MergeItemType::TYPE_BOX) ++boxes;
    }
    if (boxes >= MergeGameConstants::BOX_ONBOARD_LIMIT) return;
    // Tested in advance because SpawnItem would answer a full board with a toast, and this spawn
    // comes from a timer, not from the player.
    if (!GetFreeSlots()) return;
    // Box kind 1 needs discover level 7 and a draw below 6; otherwise the box is kind 0.
    const bool special = discover >= 7 && engine::Random::Range(0, 11) < 6;
    const int t = ABHelper::SpecialBoxType();
    int id = special ? 1 : 0;
    // The AB value can overrule a special draw: below 1 it stays kind 1, exactly 1 makes it kind
    // 0, and above 1 the daily count decides.
    if (special && t >= 1) id = t == 1 ? 0 : SpecialBoxType();
    SpawnItem(MergeItemType::TYPE_BOX, id, false);
    Usager::Record("Worker_Auto_Appear");
    logic.SaveGame(true);
}

// Allows three special boxes a day and counts them as it answers. The first call of a day stores
// 1, the next two raise it to 2 and 3, each returning 1; the fourth reads 3 and returns 0. Call it
// once per box, since asking uses up a turn.
int MergeGame::SpecialBoxType() {
    const std::string today = engine::Format::Today();
    std::string stored = engine::Settings::GetString(SpecialBoxCountKey);
    // Parsing without exceptions turns empty or broken text into a discarded value, which is then
    // handled like a new day.
    nlohmann::json doc = nlohmann::json::parse(stored, nullptr, false);
    if (!doc.is_discarded() && doc.is_object() && doc.value("date", std::string()) == today) {
        int n = 0;
        if (auto it = doc.find("count"); it != doc.end()) {
            // The count is written as a string by SaveSpecialBoxCount; a plain integer is accepted
            // as well.
            if (it->is_string())
                n = static_cast<int>(engine::Format::ParseInt(it->get<std::string>()).value_or(0));
            else if (it->is_number_integer())
                n = it->get<int>();
        }
        if (n > 2) return 0;
        SaveSpecialBoxCount(n + 1);
        return 1;
    }
    SaveSpecialBoxCount(1);
    return 1;
}

void MergeGame::SaveSpecialBoxCount(int count) {
    nlohmann::ordered_json doc;
    doc["date"] = engine::Format::Today();
    doc["count"] = std::to_string(count);
    engine::Settings::SetString(SpecialBoxCountKey, doc.dump());
}

// Compares addresses. That is reliable because the list shares ownership, so a record in it cannot
// be freed and its address reused.
bool MergeGame::IsOpening(const MergeItemData* box) const {
    return std::any_of(openingBoxes_.begin(), openingBoxes_.end(),
                       [box](const auto& b) { return b.get() == box; });
}

void MergeGame::EndOpening(const MergeItemData* box) {
    std::erase_if(openingBoxes_, [box](const auto& b) { return b.get() == box; });
}

// Changes the box's own record into a worker, so it keeps its place on the board. The index is
// looked up now because the box may have been moved or removed while an animation or dialog ran.
// The type test makes a repeated call harmless.
void MergeGame::TurnBoxIntoWorker(const std::shared_ptr<MergeItemData>& box, int level) {
    MergeGameLogic& logic = Logic();
    const int index = logic.IndexOfItem(box);
    if (index < 0 || box->type != MergeItemType::TYPE_BOX) return;
    auto row = logic.GetStaticMergItemDataByLevel(level);
    if (!row) {
        engine::Log::Error("MergeGame: no worker of level " + std::to_string(level) + " for a box");
        return;
    }
    box->ID = row->id;
    box->type = MergeItemType::TYPE_WOKRER;
    if (MergeItemUI* view = GetUIItemFromItemIndex(index)) {
        view->RefreshUI();
        // A box takes no drops, so the view is opened for merging, moving and recalling once it
        // shows a worker.
        view->Mergable = true;
        view->Movable = true;
        view->Recallable = true;
    }
    if (ItemSlotUI* slot = GetSlotUIFromIndex(index)) slot->RefreshUI();
    logic.SaveGame(true);
    Dispatch(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE);
}

void MergeGame::RemoveBox(const std::shared_ptr<MergeItemData>& box) {
    const int index = Logic().IndexOfItem(box);
    // Once succ_callback has made the box a worker, a close_callback that follows stops here and
    // does not delete that worker.
    if (index < 0 || box->type != MergeItemType::TYPE_BOX) return;
    DeleteItem(index);
    Logic().SaveGame(true);
}

// Kind 0 opens by itself after an animation, kind 1 goes through a dialog, and other IDs do
// nothing. In both cases the item changes only in a later callback, unless a kind 0 box has no
// view.
void MergeGame::OpenBox(int ItemIdx, int slotIdx, MergeItemUI* mergeItem) {
    MergeGameLogic& logic = Logic();
    auto box = logic.GetItem(ItemIdx);
    if (!box || box->type != MergeItemType::TYPE_BOX) return;
    // A second tap during the opening animation is ignored, or the box would be opened twice.
    if (IsOpening(box.get())) return;
    engine::Ref<MergeGame> self(this);
    if (box->ID == 0) {
        PlaySound(SoundManager::SOUND_KEY_MERGED);
        auto open = [self, box] {
            if (!self) return;
            self->EndOpening(box.get());
            // The worker is at least 5 levels below the best one discovered, but never below 1: at
            // discover level 5 the difference is 0 or less and becomes 1.
            const int level = std::max(1, Logic().DiscoverLevel() - engine::Random::Range(5, 9));
            Usager::Record("Worker_Auto_Appear_Click",
                           {KeyValuePairExt::Paired("source", "normal"),
                            KeyValuePairExt::Paired("level", std::to_string(level))});
            self->TurnBoxIntoWorker(box, level);
        };
        if (!mergeItem) {
            open();
            return;
        }
        // Entered before the animation starts, so the callback finds the entry to remove whenever
        // it comes.
        openingBoxes_.push_back(box);
        mergeItem->PlayOpenBoxAnimation(open);
        return;
    }
    if (box->ID != 1) return;
    if (ABHelper::EnableFreeBoxHasRedPacket()) {
        // Alternates between 1 and 0. Start sets 0, so the first opening gives 1 and goes on to
        // the worker dialog, and the second gives 0 and may offer a red packet. It flips even when
        // no packet is available.
        boxOpenTime = (boxOpenTime + 1) % 2;
        auto freeBox = RedPacketController::GetInstance().QueryFreeBoxRedPacket();
        if (freeBox && boxOpenTime == 0) {
            // The server may allow more claims than there are prices: the last price stands for them.
            const int last = static_cast<int>(redPacketPrices.size()) - 1;
            // Needs at least one price: with an empty list the upper bound would be -1, below the
            // lower one, which clamp does not allow.
            const int priceIndex = std::clamp(freeBox->total_num, 0, last);
            ParamMap param;
            param["giftType"] = std::string("3");
            param["redpacket_price"] = engine::Format::General(redPacketPrices[priceIndex]);
            param["succ_callback"] = std::function<void()>([self, box] {
                if (self) self->ClaimFreeBoxRedPacket(box);
            });
            param["close_callback"] = std::function<void()>([] {});
            UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_GIFT_REWARD, param, true);
            // The box stays on the board until its packet is claimed.
            return;
        }
    }
    // Drawn once, before the dialog opens, so the worker shown there is the one the player
    // receives. From discover level 7 it is 5 at most.
    const int level = std::max(1, logic.DiscoverLevel() - engine::Random::Range(2, 5));
    Usager::Record("Worker_Auto_Appear_Click", {KeyValuePairExt::Paired("source", "special"),
                                                KeyValuePairExt::Paired("level", std::to_string(level))});
    ParamMap param;
    if (mergeItem) param[UIManager::AnimationAnchor] = engine::Ref<engine::SceneObject>(mergeItem->Owner());
    param["item"] = logic.GetStaticMergItemDataByLevel(level);
    param["succ_callback"] = std::function<void()>([self, box, level] {
        if (self) self->TurnBoxIntoWorker(box, level);
    });
    // Declining costs the box: it leaves the board without giving a worker.
    param["close_callback"] = std::function<void()>([self, box] {
        if (self) self->RemoveBox(box);
    });
    UIManager::GetInstance().ShowDialog(BuildGameDefine::ALERT_UI_GIFT_BOX, param, true);
}

// The request may outlast the board, so the callback holds a Ref to the board, while the shared
// pointer keeps the box record alive. Both outcomes pass through onResult, whether the answer
// comes from the server or the request was not sent.
void MergeGame::ClaimFreeBoxRedPacket(std::shared_ptr<MergeItemData> box) {
    engine::Ref<MergeGame> self(this);
    auto onResult = [self, box](bool success) {
        if (!self) return;
        self->OnGotRedRedPacketFreeBox(success);
        // Only a paid packet uses the box up; after a failure it stays for another tap.
        if (success) self->RemoveBox(box);
    };
    bool sent = RedPacketApi::GotRedPacketFreeBox(
        [onResult](bool ok, std::optional<GotRedPacketFreeBoxResp>) { onResult(ok); });
    // A claim already in flight answers its own caller; this one learns of the drop here.
    if (!sent) onResult(false);
}

void MergeGame::OnGotRedRedPacketFreeBox(bool success) {
    // Failure is silent here; only a paid packet plays the effect.
    if (!success) return;
    if (EffectManager* effects = EffectManager::instance()) effects->PlayRedPacketEff();
}

}  // namespace game
