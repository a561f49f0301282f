#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/cash/CashRecords.h"

namespace engine {
class SceneObject;
}

namespace game {

class WithdrawValueItem;

// The options of a channel priced in active value or videos, one item each (copies of `cashItem`, reused
// between rebuilds). The first option with quota left today selects itself.
class WithdrawCashValue : public engine::Component {
public:
    using Callback = std::function<void(const CashWithdrawGood& good)>;

    engine::Ref<engine::SceneObject> cashItem;       // set in the template: the item to copy
    engine::Ref<engine::SceneObject> contentParent;  // set in the template: the layout container
    std::vector<engine::Ref<WithdrawValueItem>> _items;
    engine::Ref<WithdrawValueItem> lastItem;
    Callback callback;
    std::vector<CashWithdrawGood> goods;

    void UpdateCashCalue(const std::vector<CashWithdrawGood>& goods, Callback callback);
    void RefreshCashData();
    WithdrawValueItem* AddItem();
    void ResetSelectItem();

    // The items shown now, in order.
    std::vector<WithdrawValueItem*> ShownItems() const;

    void Describe(engine::FieldVisitor& v) override;

protected:
    // The first option with quota left today selects itself.
    virtual bool AutoSelects() const { return true; }
    // Items not used this time wait here, alive and not drawn.
    engine::SceneObject* Pool();
    void OnItemTapped(WithdrawValueItem* item, const CashWithdrawGood& good);
    void RebuildLayoutNextFrame();

    engine::Ref<engine::SceneObject> pool_;
};

}  // namespace game
