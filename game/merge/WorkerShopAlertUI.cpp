/*
 * Runs the worker shop dialog from opening to close. InitUIComponents binds the close button,
 * refreshes the shop data and starts InitData, which after a delay copies one row per shop item
 * into _items. Later showings go through OnShow and RefreshData, which rebind those rows by index
 * instead of creating new ones. Each row gets a callback to RefreshCoin so that it can have the
 * balance redrawn.
 */
#include "game/merge/WorkerShopAlertUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/merge/WorkShopManager.h"
#include "game/merge/WorkerAlertItem.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {
// Offsets from the bars' resting position {0, 0}; both slides use them, in as the start and out as
// the target.
const engine::Vector2 kTopHidden{0, 100};
const engine::Vector2 kBottomHidden{0, -652};
}  // namespace

void WorkerShopAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("workItem", workItem);
    v("coinText", coinText);
    v("contentParent", contentParent);
    v("topImageRect", topImageRect);
    v("bottomImageRect", bottomImageRect);
    v("closeButton", closeButton);
}

void WorkerShopAlertUI::InitUIComponents() {
    BindClick(closeButton, this, &WorkerShopAlertUI::CloseButtonClick);
    WorkShopManager::Instance().RefreshShopDatas();
    StartRoutine(InitData(), "InitData");
}

engine::Routine WorkerShopAlertUI::InitData() {
    co_await engine::Wait(RowsDelay);
    engine::SceneObject* row = workItem.Get();
    engine::SceneObject* parent = contentParent.Get();
    if (!row || !parent) co_return;
    WorkShopManager& shop = WorkShopManager::Instance();
    for (const auto& model : *shop.ShopItems) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(row, parent);
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale(1.0f);
        if (auto* view = copy->GetComponent<WorkerAlertItem>())
            view->SetItemData(model, [this] { RefreshCoin(); });
        // A copy is stored even when it has no WorkerAlertItem, which keeps _items[i] in step with
        // ShopItems[i] for RefreshData.
        _items.emplace_back(copy);
    }
    RefreshCoin();
}

void WorkerShopAlertUI::OnShow() {
    RefreshCoin();
    Usager::Record("Market_Pop_Show");
    PlayMyOpenAnimation();
    RefreshData();
}

void WorkerShopAlertUI::RefreshData() {
    // Until InitData has built the rows there is nothing to rebind; it binds its fresh copies
    // itself.
    if (_items.empty()) return;
    WorkShopManager& shop = WorkShopManager::Instance();
    shop.RefreshShopDatas();
    const auto& rows = *shop.ShopItems;
    // Stops at the shorter list: with 12 items and 10 rows, the last two items get no row.
    for (size_t i = 0; i < rows.size() && i < _items.size(); ++i) {
        engine::SceneObject* copy = _items[i].Get();
        if (auto* view = copy ? copy->GetComponent<WorkerAlertItem>() : nullptr)
            view->SetItemData(rows[i], [this] { RefreshCoin(); });
    }
}

void WorkerShopAlertUI::RefreshCoin() {
    if (engine::Text* text = coinText.Get())
        text->SetText(CurrencyManager::GetSuffix(BuildGameLogic::Instance().currency.coins));
}

void WorkerShopAlertUI::PlayMyOpenAnimation() {
    if (engine::RectTransform* top = topImageRect.Get()) {
        // Moving the bar to its hidden place first gives every opening the same slide, wherever
        // the last close left it.
        top->anchoredPosition = kTopHidden;
        engine::Tweens::AnchorPos(top, {0, 0}, BarTime);
    }
    if (engine::RectTransform* bottom = bottomImageRect.Get()) {
        bottom->anchoredPosition = kBottomHidden;
        engine::Tweens::AnchorPos(bottom, {0, 0}, BarTime);
    }
}

void WorkerShopAlertUI::PlayMyCloseAnimation() {
    if (engine::RectTransform* top = topImageRect.Get()) engine::Tweens::AnchorPos(top, kTopHidden, BarTime);
    if (engine::RectTransform* bottom = bottomImageRect.Get())
        engine::Tweens::AnchorPos(bottom, kBottomHidden, BarTime);
}

void WorkerShopAlertUI::CloseButtonClick() {
    PlayMyCloseAnimation();
    // Close is called as soon as the slide-out has been started, without waiting for BarTime.
    Close(false);
}

void WorkerShopAlertUI::OnClose(bool back) {
    Usager::Record("Market_Dialog_Close_Click", {KeyValuePairExt::Paired("type", back ? "sys" : "btn")});
}

}  // namespace game
