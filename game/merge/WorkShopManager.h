#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/BigInteger.h"
#include "game/merge/ShopItemDatamodel.h"

namespace game {

// The worker shop: one row per worker level of "MergeItem", the prices of the whole game (the base
// price of a level is the yardstick of coin rewards) and the purchases for coins or after an ad. Rows
// are saved under "ShopItemsDataJson" only after a coin purchase. A lazily created singleton; main thread.
class WorkShopManager {
public:
    static inline const std::string ShopItemsDataJson = "ShopItemsDataJson";
    // Where an unreadable shop save is kept before the shop is rebuilt from the table.
    static inline const std::string ShopItemsDataJsonBackup = "ShopItemsDataJson_backup";

    static WorkShopManager& Instance();
    // Drops the shop (a restart of the game without a new process).
    static void DestroyInstance();

    WorkShopManager(const WorkShopManager&) = delete;
    WorkShopManager& operator=(const WorkShopManager&) = delete;

    // In table order: the row of level L at index L - 1. The same list as the saved model's.
    std::shared_ptr<ShopItemList> ShopItems;

    void InitManager();
    // A fresh shop from the table; nothing is saved.
    void LoadFromItemStaticData();
    // The saved rows with the table's rows attached by position; rows the table has beyond the save are
    // appended (locked until the lock rule runs), saved rows beyond the table are dropped. A text that
    // cannot be read is kept under the backup key and the shop is rebuilt from the table.
    void LoadFromJson(std::string_view json);
    void SaveToJson();
    // The row's flags from the discovered level.
    void UpdateShopItemLock(ShopItemDatamodel& model) const;
    void RefreshShopDatas();

    // 100 below level 2, else e^(L-2) x 500 x 0.4508 cut to a whole number.
    BigInteger GetBasePrice(int level) const;
    BigInteger GetBasePrice(const MergeItemSData& model) const { return GetBasePrice(model.level); }
    // e^(k x buyTimes) x the base price as a single-precision float, cut to a whole number.
    BigInteger GetCurrentPrice(const ShopItemDatamodel& model) const;
    // 1 while the discovered level is below 6, else discovered - 4.
    int GetCanBuyLevel() const;
    std::shared_ptr<ShopItemDatamodel> GetCanBuyModel() const;
    // None for a level outside 1 to the row count.
    std::shared_ptr<ShopItemDatamodel> GetBuyModelWithLevel(int level) const;
    // The row the spawn button offers.
    std::shared_ptr<ShopItemDatamodel> GetQuickShopBuyModel() const;

    // Purchase for coins: refused with a toast when coins are short or the board is full.
    bool BuyWorkerWith(const std::shared_ptr<ShopItemDatamodel>& model, bool successToast);
    // Free purchase after an ad: refused with a toast on a full board. True when a worker was placed.
    bool BuyWorkerAdFree(const std::shared_ptr<ShopItemDatamodel>& model);

    // The save as SaveToJson writes it; the rows of a save, or none when the text cannot be read. A bad
    // row is a null in its place, counted in `badRows`.
    std::string ToJson() const;
    static std::optional<ShopItemList> ParseRows(std::string_view json, size_t* badRows = nullptr);

private:
    WorkShopManager();

    ShopItemAllDataModel _allDataModel;

    static inline std::unique_ptr<WorkShopManager> instance_;
};

}  // namespace game
