#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/cash/CashRecords.h"

namespace game {

// The rows of a list of withdraw orders, shared by the dialogs that show one. The list starts at its top,
// at rest; each row made before shows its order or hides; each order still without a row gets one from
// `makeRow`.
template <class Item, class MakeRow>
void ShowOrderRows(engine::ScrollRect* scroll, engine::SceneObject* content,
                   const std::vector<engine::Ref<Item>>& rows, const std::vector<CashOrder>& orders,
                   MakeRow&& makeRow) {
    if (content)
        if (auto* rect = content->GetRectTransform()) rect->anchoredPosition = {0, 0};
    if (scroll) scroll->StopMovement();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        if (i < orders.size())
            rows[i]->RefreshUI(orders[i]);
        else
            rows[i]->Owner()->SetActive(false);
    }
    for (size_t i = rows.size(); i < orders.size(); ++i) makeRow(orders[i]);
}

// At the end of the frame: a copy of the row template under `content`, with an `Item` showing `order`,
// added to `rows`. Run it on the dialog that owns `rows`.
template <class Item>
engine::Routine MakeOrderRow(engine::Ref<engine::SceneObject> itemTemp,
                             engine::Ref<engine::SceneObject> content, std::vector<engine::Ref<Item>>& rows,
                             CashOrder order) {
    co_await engine::EndOfFrame();
    if (!itemTemp || !content) co_return;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(itemTemp.Get(), content.Get());
    if (!copy) co_return;
    copy->GetTransform()->SetLocalScale(1.0f);
    copy->SetActive(true);
    auto* item = copy->AddComponent<Item>();
    rows.emplace_back(item);
    item->RefreshUI(order);
}

}  // namespace game
