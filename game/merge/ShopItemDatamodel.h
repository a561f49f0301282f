#pragma once

#include <memory>
#include <vector>

#include "game/common/BigInteger.h"
#include "game/merge/MergeItemSData.h"

namespace game {

// One shop row: a worker level with the purchases made for coins and its lock state. The shop and its
// views hold the same object.
class ShopItemDatamodel {
public:
    int buyTimes = 0;                                 // bought for coins; raises the price
    bool adUnlock = false;                            // free by rewarded ad, not for coins
    bool locked = false;                              // not to be had at all
    int id = 0;                                       // the worker to spawn: the row's "MergeItem" id
    std::shared_ptr<const MergeItemSData> itemModel;  // in memory only, attached at every load

    ShopItemDatamodel() = default;
    ShopItemDatamodel(int buyTime, bool adUnLock, bool locked, std::shared_ptr<const MergeItemSData> model);

    // The price of the next purchase.
    BigInteger GetPrice() const;
    // The base price of the row's level.
    BigInteger GetBasePrice() const;
};

using ShopItemList = std::vector<std::shared_ptr<ShopItemDatamodel>>;

// What the shop saves: the rows, the same list object as the shop's.
class ShopItemAllDataModel {
public:
    std::shared_ptr<ShopItemList> shopItems;

    ShopItemAllDataModel() : shopItems(std::make_shared<ShopItemList>()) {}
    explicit ShopItemAllDataModel(std::shared_ptr<ShopItemList> list) : shopItems(std::move(list)) {}
};

}  // namespace game
