/*
 * Fills a shop row and leaves its pricing to WorkShopManager.
 */
#include "game/merge/ShopItemDatamodel.h"

#include "game/merge/WorkShopManager.h"

namespace game {

// The class declares id before itemModel, so the id is read before the pointer is moved out;
// reordering the fields would break this.
ShopItemDatamodel::ShopItemDatamodel(int buyTime, bool adUnLock, bool locked,
                                     std::shared_ptr<const MergeItemSData> model)
    : buyTimes(buyTime),
      adUnlock(adUnLock),
      locked(locked),
      id(model ? model->id : 0),
      itemModel(std::move(model)) {}

BigInteger ShopItemDatamodel::GetPrice() const {
    return WorkShopManager::Instance().GetCurrentPrice(*this);
}

BigInteger ShopItemDatamodel::GetBasePrice() const {
    // A row without a model is priced as level 1.
    return WorkShopManager::Instance().GetBasePrice(itemModel ? itemModel->level : 1);
}

}  // namespace game
