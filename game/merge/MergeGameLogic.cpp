/*
 * Holds the running state of the merge board: it loads the saved record, weeds out items it cannot
 * use, answers lookups about items and table rows, and picks workers to send to the floor under
 * construction. The single instance is created on first use, reading the item table before the
 * save. Changes made through SetItem or UpdateDiscoverLevel just raise shouldSave; SaveGame later
 * writes the record and clears the flag. The last part decides when a worker may be offered a free
 * jump in level and opens the dialog for it.
 */
#include "game/merge/MergeGameLogic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ParamMap.h"
#include "game/framework/ResManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameConstants.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorSData.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {
constexpr int kSlots = MergeGameConstants::MERGER_GAME_BOARD_SLOT_SIZE;

// Without a sound manager the call does nothing, so game logic can run where no sound is set up.
void PlaySound(const std::string& key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}
}  // namespace

// The lock is held through the whole first load. std::mutex cannot be locked twice by one thread,
// so code reached from InitMergeGame must not call Instance. The object is published after loading
// has finished, so an exception on the way leaves no half-built instance.
MergeGameLogic& MergeGameLogic::Instance() {
    std::lock_guard<std::mutex> lock(instanceLock_);
    if (!instance_) {
        std::unique_ptr<MergeGameLogic> logic(new MergeGameLogic());
        // CheckDoubleLevelUp counts this down before testing it, so its tenth call is the first to
        // return true.
        logic->doubleLevelUpStepCount = 10;
        logic->InitMergeGame();
        instance_ = std::move(logic);
    }
    return *instance_;
}

// References obtained earlier from Instance dangle after this; the next call to Instance builds a
// new object and loads again.
void MergeGameLogic::DestroyInstance() {
    std::lock_guard<std::mutex> lock(instanceLock_);
    instance_.reset();
}

void MergeGameLogic::InitMergeGame() {
    if (ininted) return;
    StaticDataManager& tables = StaticDataManager::Instance();
    // The table has to be there before LoadGame runs, because LoadGame drops workers whose id
    // finds no row.
    if (!tables.HasTable(MergeItemTable)) tables.LoadCSV<MergeItemSData>(MergeItemTable);
    rows_.clear();
    if (auto dict = tables.getDict<MergeItemSData>()) rows_ = dict->Values();
    LoadGame();
    ininted = true;
    // The level is taken from the last row, so it is the highest one provided the rows come in
    // rising level order. Without rows it is 0.
    maxWorkerLevel = rows_.empty() ? 0 : rows_.back()->level;
}

void MergeGameLogic::LoadGame() {
    data = MergeGameData();
    data.DiscoverLevel = 1;
    // True means slot statuses were corrected or entries lost, so the board is marked for the next
    // SaveGame.
    if (data.Load()) shouldSave = true;
    for (const auto& slot : data.slots) {
        if (slot->slotStatus != SlotStatus::item) continue;
        // GetItem returns its own shared pointer, so the item stays alive for the log messages and
        // the switch even once its entry is cleared.
        const auto& item = GetItem(slot->item_index);
        if (!item) continue;
        bool keep = true;
        switch (item->type) {
            // Red items are removed on load whatever their ID, so they do not carry over from one
            // session to the next.
            case MergeItemType::TYPE_RED:
                keep = false;
                break;
            case MergeItemType::TYPE_BOX:
                if (item->ID != 0 && item->ID != 1) {
                    engine::Log::Warning("MergeGameLogic: a box of kind " + std::to_string(item->ID) +
                                         " at board index " + std::to_string(slot->item_index) +
                                         " is dropped");
                    keep = false;
                }
                break;
            case MergeItemType::TYPE_WOKRER:
                if (!GetStaticData(item->ID)) {
                    engine::Log::Warning("MergeGameLogic: a worker of unknown id " +
                                         std::to_string(item->ID) + " at board index " +
                                         std::to_string(slot->item_index) + " is dropped");
                    keep = false;
                }
                break;
            default:
                engine::Log::Warning("MergeGameLogic: an item of unknown type " +
                                     std::to_string(static_cast<int>(item->type)) + " at board index " +
                                     std::to_string(slot->item_index) + " is dropped");
                keep = false;
        }
        // Clearing through SetItem also empties the slot status and marks the board, so the
        // clean-up reaches the store with the next save. It changes entries but not the length of
        // the slot list, which keeps this loop valid.
        if (!keep) SetItem(slot->slot_index, nullptr);
    }
}

// The level can only rise. With 5 discovered, a call with 5 does nothing, and a call with 7 goes
// straight to 7 and adds one task, not two. The new level is marked for saving, not written here.
bool MergeGameLogic::UpdateDiscoverLevel(int level) {
    if (level <= data.DiscoverLevel) return false;
    data.DiscoverLevel = level;
    shouldSave = true;
    CashProfitController::GetInstance().AddDoTask(CashProfitApi::TASK_ID_UNLOCK_NEW_WORKER);
    return true;
}

// Forcing is needed after changes that do not raise shouldSave, such as the direct write in
// SetItemOnStation.
void MergeGameLogic::SaveGame(bool forceSave) {
    if (!shouldSave && !forceSave) return;
    data.Save();
    shouldSave = false;
}

std::shared_ptr<const MergeItemSData> MergeGameLogic::GetStaticData(int id) const {
    return StaticDataManager::Instance().getDictData<MergeItemSData>(id);
}

std::shared_ptr<const MergeItemSData> MergeGameLogic::GetStaticMergItemDataByLevel(int worker_level) const {
    for (const auto& row : rows_)
        if (row->level == worker_level) return row;
    return nullptr;
}

// The caller receives a copy of the list, so changing its order or length does not affect rows_;
// the rows themselves are shared and read-only.
std::vector<std::shared_ptr<const MergeItemSData>> MergeGameLogic::GetMergeItemStaticDataList() const {
    return rows_;
}

std::shared_ptr<ItemSlotData> MergeGameLogic::GetSlotData(int slot_index) const {
    for (const auto& slot : data.slots)
        if (slot->slot_index == slot_index) return slot;
    return nullptr;
}

// Null means either an empty index or one out of range; callers cannot tell the two apart.
std::shared_ptr<MergeItemData> MergeGameLogic::GetItem(int item_index) const {
    if (item_index < 0 || item_index >= static_cast<int>(data.items.size())) return nullptr;
    return data.items[item_index];
}

// Puts an item on a slot, or clears the slot when given null; an item already there is replaced
// without notice. Status and entry change together, which keeps the rule that a slot is marked
// item exactly when its entry is filled. The range check on slot_index also covers item_index,
// since boards built by MergeGameData have the two equal.
void MergeGameLogic::SetItem(int slot_index, std::shared_ptr<MergeItemData> itemData) {
    if (slot_index < 0 || slot_index >= static_cast<int>(data.items.size())) return;
    auto slot = GetSlotData(slot_index);
    if (!slot) return;
    slot->slotStatus = itemData ? SlotStatus::item : SlotStatus::empty;
    data.items[slot->item_index] = std::move(itemData);
    shouldSave = true;
}

// Compares addresses, not IDs, so two workers of the same kind are told apart.
int MergeGameLogic::IndexOfItem(const MergeItemData* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < data.items.size(); ++i)
        if (data.items[i].get() == item) return static_cast<int>(i);
    return -1;
}

// The item is created but not placed; SetItem does that. Null comes back for a worker when no row
// matches and for an unknown type, so the result must be checked.
std::shared_ptr<MergeItemData> MergeGameLogic::NewItem(MergeItemType type, int itemID) const {
    auto item = std::make_shared<MergeItemData>();
    item->type = type;
    switch (type) {
        case MergeItemType::TYPE_RED:
            item->ID = -1;
            return item;
        case MergeItemType::TYPE_BOX:
            item->ID = itemID;
            return item;
        case MergeItemType::TYPE_WOKRER:
            for (const auto& row : rows_) {
                // An ID of -1 asks for the worker of the discovered level: with DiscoverLevel 4
                // the first row of level 4 is used and its id stored in the item.
                if (itemID == -1 ? row->level == data.DiscoverLevel : row->id == itemID) {
                    item->ID = row->id;
                    item->OnStation = false;
                    return item;
                }
            }
            return nullptr;
    }
    return nullptr;
}

// Stationed workers count too. A board without workers gives 1, and a worker whose id has no row
// is passed over.
int MergeGameLogic::MaxLevelOnBoard() const {
    int best = 1;
    for (const auto& item : data.items) {
        if (!item || item->type != MergeItemType::TYPE_WOKRER) continue;
        if (auto row = GetStaticData(item->ID)) best = std::max(best, row->level);
    }
    return best;
}

int MergeGameLogic::CurrentWorkerCount() const {
    return static_cast<int>(std::count_if(data.items.begin(), data.items.end(), [](const auto& item) {
        return item && item->type == MergeItemType::TYPE_WOKRER;
    }));
}

// The field is written directly, without raising shouldSave, so the save has to be forced. It also
// happens when the index holds no item.
void MergeGameLogic::SetItemOnStation(int itemIndex, bool onStation) {
    if (auto item = GetItem(itemIndex)) item->OnStation = onStation;
    SaveGame(true);
}

// Collects pairs of board index and level for free workers of at least the needed level. The pairs
// come in index order, which both callers rely on to settle ties.
std::vector<std::pair<int, int>> MergeGameLogic::Candidates(int need) const {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < data.items.size(); ++i) {
        const auto& item = data.items[i];
        if (!item || item->type != MergeItemType::TYPE_WOKRER || item->OnStation) continue;
        auto row = GetStaticData(item->ID);
        if (row && row->level >= need) out.emplace_back(static_cast<int>(i), row->level);
    }
    return out;
}

namespace {
// The worker level the floor under construction needs; none without such a floor.
std::optional<int> NeededLevel() {
    auto floor = BuildGameLogic::Instance().GetBuildingUnderConstruction();
    if (!floor) return std::nullopt;
    auto row = floor->StaticData();
    // A floor without a table row needs level 0, which differs from no floor at all: workers may
    // still be sent to it.
    return row ? row->worker_level : 0;
}
}  // namespace

void MergeGameLogic::TryFloorAddWorker(int stationIndex) {
    std::optional<int> need = NeededLevel();
    if (!need) {
        engine::Log::Warning("MergeGameLogic.TryFloorAddWorker: no floor under construction");
        return;
    }
    // The strict comparison keeps the first of equals. For level 5 at index 2 and level 7 at
    // indexes 4 and 9, the worker at index 4 is sent.
    std::optional<std::pair<int, int>> best;
    for (const auto& candidate : Candidates(*need))
        if (!best || candidate.second > best->second) best = candidate;
    if (best) {
        PlaySound(SoundManager::SOUND_KEY_MERGED);
        if (BuildGame* scene = BuildGame::Instance())
            scene->AddWorker(best->first, stationIndex, BuildGame::AddWorkerType::click);
        else
            BuildGame::AddWorkerWithoutScene(best->first, stationIndex);
        return;
    }
    // Reached when no free worker has the level; the message is filled with the level the floor
    // needs, and the failed attempt is recorded with its reason.
    std::string format =
        ResManager::Instance().GetString(BuildGameDefine::TEXT_ID_WORKER_LEVEL_TOO_LOW).value_or("");
    UIManager::GetInstance().ShowToastBox(engine::Format::Compose(format, *need), 2);
    Usager::Record("Homepage_Worker_Send",
                   {KeyValuePairExt::Paired("type", false), KeyValuePairExt::Paired("reason", "level")});
}

void MergeGameLogic::TryAutoFloorAddWorker() {
    // A move in progress is ended before the floor is looked up, so it is ended even when there
    // turns out to be nothing to send to.
    if (MergeGame* board = MergeGame::Instance(); board && board->Moving) {
        if (engine::SceneObject* start = MergeItemMoveHandler::startParent.Get()) start->SetTag("Untagged");
        board->Moving = false;
    }
    std::optional<int> need = NeededLevel();
    if (!need) {
        engine::Log::Warning("MergeGameLogic.TryAutoFloorAddWorker: no floor under construction");
        return;
    }
    // Items are sent by identity: sending one empties its index, never moves the others.
    std::vector<std::pair<std::shared_ptr<MergeItemData>, int>> workers;
    for (const auto& [index, level] : Candidates(*need)) workers.emplace_back(data.items[index], level);
    // Highest levels go first, and the stable sort leaves equals in board order: levels 3, 5 and 3
    // at indexes 0, 4 and 6 are sent as 4, 0, 6.
    std::stable_sort(workers.begin(), workers.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    BuildGameLogic& tower = BuildGameLogic::Instance();
    for (const auto& [item, level] : workers) {
        // Asked again before each worker, since the stations can fill up during the loop; -1 means
        // none is free and the remaining workers stay on the board.
        if (tower.GetFreeWorkerStation() == -1) break;
        int index = IndexOfItem(item);
        // The item is no longer on the board, so it is skipped and the next worker gets its turn.
        if (index < 0) continue;
        if (BuildGame* scene = BuildGame::Instance())
            scene->AddWorker(index, -1, BuildGame::AddWorkerType::auto_);
        else
            BuildGame::AddWorkerWithoutScene(index, -1);
    }
}

// The amount passed on is the base price of the given worker's row; an id without a row does
// nothing.
void MergeGameLogic::OnMergeMaxCashProfit(int workerId) {
    auto row = GetStaticData(workerId);
    if (!row) return;
    BigInteger price = WorkShopManager::Instance().GetBasePrice(*row);
    CashProfitController::GetInstance().TryGetFuCat(price, CashProfitController::GET_FU_CAT_DEFAULT_LEVEL,
                                                    nullptr);
}

// Counts calls and returns true when the count runs out. The count is renewed at that moment,
// before any item is examined, so a refusal by DoDoubleLevelUp does not give the turn back. The
// counter is not part of the saved document and starts at 10 again with a new instance.
bool MergeGameLogic::CheckDoubleLevelUp() {
    doubleLevelUpStepCount -= 1;
    if (doubleLevelUpStepCount > 0) return false;
    if (ABHelper::WorkerFreeLevelUpAd() == 2)
        doubleLevelUpStepCount = 20 + engine::Random::Range(0, 11);
    else
        doubleLevelUpStepCount = 15 + engine::Random::Range(0, 6);
    return true;
}

// Offers the jump by opening a dialog; no item or level is changed here, and true means the dialog
// was requested. False covers a missing item, a row whose upgrade is 0, a worker too close to the
// discovered level and a target level without a row.
bool MergeGameLogic::DoDoubleLevelUp(const std::shared_ptr<MergeItemData>& toItem, int toItemIdx,
                                     MergeItemUI* localItem) {
    if (!toItem) return false;
    auto row = toItem->StaticData();
    if (!row || row->upgrade == 0) return false;
    const bool second = ABHelper::WorkerFreeLevelUpAd() == 2;
    const int level = row->level;
    const int d = data.DiscoverLevel - level;
    // The distance to the discovered level must be at least 4 in the second variant and 3 in the
    // other.
    if (d <= (second ? 3 : 2)) return false;
    int target = 0;
    // The steps keep the target at least two levels below the discovered one. With level 10
    // discovered and a level 4 worker, the distance is 6: the second variant offers level 8, the
    // other level 6. At distance 4 they offer two levels and one.
    if (second)
        target = d <= 5 ? level + 2 : level + 4;
    else
        target = d < 5 ? level + 1 : level + 2;
    auto origin = GetStaticMergItemDataByLevel(level);
    auto object = GetStaticMergItemDataByLevel(target);
    if (!origin || !object) return false;
    ParamMap param;
    param["OriginLevel"] = level;
    param["OriginSprite"] = GameManager::WorkerIcon(origin->icon);
    param["ObjectLevel"] = target;
    param["ObjectSprite"] = GameManager::WorkerIcon(object->icon);
    param["Item"] = toItem;
    param["ItemIndex"] = toItemIdx;
    param["uiItem"] = engine::Ref<MergeItemUI>(localItem);
    UIManager::GetInstance().ShowDialog(BuildGameDefine::ALERT_UI_UPGRADER_WORKER, param, true);
    return true;
}

}  // namespace game
