/*
 * Builds a list of withdraw options from item copies that are reused between rebuilds, and keeps
 * track of the selected one. UpdateCashCalue stores the options and callback, RefreshCashData
 * parks the old items in a hidden pool and brings back as many as needed, and the layout is
 * rebuilt after a short delay. Taps travel from the item through OnItemTapped to the stored
 * callback.
 */
#include "game/cash/WithdrawCashValue.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "game/cash/WithdrawValueItem.h"
#include "game/framework/DelayUtils.h"

namespace game {

void WithdrawCashValue::Describe(engine::FieldVisitor& v) {
    v("cashItem", cashItem);
    v("contentParent", contentParent);
}

// Created on first use as an inactive child of this object, so parked items are hidden with it.
engine::SceneObject* WithdrawCashValue::Pool() {
    if (!pool_) {
        engine::SceneObject* pool = engine::SceneObject::CreateUI("ItemPool", Owner());
        pool->SetActive(false);
        pool_ = pool;
    }
    return pool_.Get();
}

WithdrawValueItem* WithdrawCashValue::AddItem() {
    if (!cashItem || !contentParent) return nullptr;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(cashItem.Get(), contentParent.Get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* item = copy->GetComponent<WithdrawValueItem>();
    // Appending keeps _items in creation order, which lets RefreshCashData pair _items[i] with
    // goods[i].
    _items.emplace_back(item);
    return item;
}

void WithdrawCashValue::UpdateCashCalue(const std::vector<CashWithdrawGood>& options, Callback cb) {
    goods = options;
    callback = std::move(cb);
    RefreshCashData();
    RebuildLayoutNextFrame();
}

void WithdrawCashValue::RebuildLayoutNextFrame() {
    // The page may be gone when the delay ends, so the lambda holds a Ref and checks it before
    // use.
    engine::Ref<WithdrawCashValue> self(this);
    DelayUtils::StartDelaySafely(
        [self] {
            if (!self) return;
            if (auto* rect = self->Owner()->GetRectTransform())
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        },
        engine::Time::DeltaTime());
}

void WithdrawCashValue::RefreshCashData() {
    if (!contentParent) return;
    // Everything shown is parked first. The loop takes child 0 each time because moving a child
    // out shortens the list.
    engine::SceneObject* pool = Pool();
    while (contentParent->ChildCount() > 0) contentParent->Child(0)->SetParent(pool, false);
    bool selected = false;
    for (size_t i = 0; i < goods.size(); ++i) {
        // Copies are made when the items run out: with 3 items and 5 options, i = 3 and i = 4 each
        // add one. With 2 options the third item stays in the pool.
        if (i >= _items.size() && !AddItem()) break;
        WithdrawValueItem* item = _items[i].Get();
        if (!item) continue;
        engine::SceneObject* object = item->Owner();
        object->SetParent(contentParent.Get(), false);
        object->GetTransform()->SetLocalScale({1, 1, 1});
        object->SetActive(true);
        engine::Ref<WithdrawValueItem> itemRef(item);
        engine::Ref<WithdrawCashValue> self(this);
        item->SetItemData(goods[i], [self, itemRef](const CashWithdrawGood& good) {
            if (self && itemRef) self->OnItemTapped(itemRef.Get(), good);
        });
        // The callback runs during the rebuild here, so the caller learns of the automatic choice
        // before UpdateCashCalue returns.
        if (AutoSelects() && !selected && goods[i].EnableTodayWithdraw()) {
            selected = true;
            lastItem = itemRef;
            item->SetSelectedState(true);
            if (callback) callback(goods[i]);
        }
    }
}

// The tapped item has already marked itself, so just the previous one is cleared. During the
// callback lastItem still names the previous item, so a ResetSelectItem call from there leaves the
// new mark alone.
void WithdrawCashValue::OnItemTapped(WithdrawValueItem* item, const CashWithdrawGood& good) {
    if (lastItem && lastItem.Get() != item) lastItem->SetSelectedState(false);
    if (callback) callback(good);
    lastItem = item;
}

// Clears the mark without running the callback.
void WithdrawCashValue::ResetSelectItem() {
    if (lastItem) lastItem->SetSelectedState(false);
    lastItem.Reset();
}

std::vector<WithdrawValueItem*> WithdrawCashValue::ShownItems() const {
    std::vector<WithdrawValueItem*> out;
    if (!contentParent) return out;
    for (int i = 0; i < contentParent->ChildCount(); ++i)
        if (auto* item = contentParent->Child(i)->GetComponent<WithdrawValueItem>()) out.push_back(item);
    return out;
}

}  // namespace game
