#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "game/merge/ItemSlotData.h"
#include "game/merge/MergeGameData.h"
#include "game/merge/MergeItemData.h"
#include "game/merge/MergeItemSData.h"

namespace game {

class MergeItemUI;

// The merge board's model: the twelve slots and their items, the discovered level (the highest worker
// level ever reached, which most rewards and prices follow) and the worker table "MergeItem". Holds no
// view. A lazily created singleton; main thread only (creation itself is locked).
class MergeGameLogic {
public:
    static inline const std::string MergeItemTable = "MergeItem";

    // The model, created on first use: the table and the board are loaded then.
    static MergeGameLogic& Instance();
    // Drops the model (a restart of the game without a new process); the next Instance() loads it again.
    static void DestroyInstance();

    MergeGameLogic(const MergeGameLogic&) = delete;
    MergeGameLogic& operator=(const MergeGameLogic&) = delete;

    int maxWorkerLevel = 0;  // level of the table's last row
    bool ininted = false;
    bool shouldSave = false;  // the board changed since the last save
    MergeGameData data;
    int doubleLevelUpStepCount = 10;  // equal-worker drops left until the next free double level-up

    // Once: loads the table and the board.
    void InitMergeGame();
    // Loads the board from stored settings and takes off it every red envelope and every item the game
    // cannot show (a worker without a row, a box of another kind), marking the board for saving.
    void LoadGame();
    MergeGameData& GameData() { return data; }
    int DiscoverLevel() const { return data.DiscoverLevel; }
    // A level above the discovered one becomes the discovered level (marked for saving, the profit-cat
    // task "cat_new_worker" queued): true; otherwise false and nothing changes.
    bool UpdateDiscoverLevel(int level);
    // Writes the board when it changed or when forced.
    void SaveGame(bool forceSave);

    // The table.
    std::shared_ptr<const MergeItemSData> GetStaticData(int id) const;
    std::shared_ptr<const MergeItemSData> GetStaticMergItemDataByLevel(int worker_level) const;
    std::vector<std::shared_ptr<const MergeItemSData>> GetMergeItemStaticDataList() const;

    // Slots and items by board index 0..11; outside that range there is none.
    std::shared_ptr<ItemSlotData> GetSlotData(int slot_index) const;
    std::shared_ptr<MergeItemData> GetItem(int item_index) const;
    // Puts the item (none to empty) at the slot's index, keeps the slot's status in step and marks the
    // board; an index outside the board is ignored. Touches no view.
    void SetItem(int slot_index, std::shared_ptr<MergeItemData> itemData);
    // The index of that very object, or -1.
    int IndexOfItem(const MergeItemData* item) const;
    int IndexOfItem(const std::shared_ptr<MergeItemData>& item) const { return IndexOfItem(item.get()); }
    // A new item not yet on the board: a red envelope (ID -1), a box of itemID, or the worker of row
    // itemID (itemID -1: the row of the discovered level); none for a worker without a row.
    std::shared_ptr<MergeItemData> NewItem(MergeItemType type, int itemID) const;
    // The highest worker level on the board (stationed workers too), at least 1.
    int MaxLevelOnBoard() const;
    int CurrentWorkerCount() const;
    // Sets OnStation of the item at that index and saves at once.
    void SetItemOnStation(int itemIndex, bool onStation);

    // The player tapped station `stationIndex` of the floor under construction: the best free board
    // worker of at least the floor's worker level goes there; with none, the toast of text 10021.
    // Nothing without a floor under construction.
    void TryFloorAddWorker(int stationIndex);
    // A new construction started: ends a board move, then sends the free board workers of at least the
    // floor's worker level, best first, while the tower has a free station.
    void TryAutoFloorAddWorker();
    // Two top-level workers met: a profit cat is asked for with the base price of the row.
    void OnMergeMaxCashProfit(int workerId);

    // Counts one equal-worker drop; true when a free double level-up is due.
    bool CheckDoubleLevelUp();
    // After a merge with the flag set: opens the free double level-up offer when the rule allows.
    bool DoDoubleLevelUp(const std::shared_ptr<MergeItemData>& toItem, int toItemIdx, MergeItemUI* localItem);

private:
    MergeGameLogic() = default;
    // Free workers of at least `need`, in board order.
    std::vector<std::pair<int, int>> Candidates(int need) const;  // (board index, level)

    std::vector<std::shared_ptr<const MergeItemSData>> rows_;  // the table in row order

    static inline std::unique_ptr<MergeGameLogic> instance_;
    static inline std::mutex instanceLock_;
};

}  // namespace game
