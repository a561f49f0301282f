/*
 * Shows withdraw orders as rows of a scroll view, fed by the cash controller's order query. Awake
 * finds the widgets by path, InitUIComponents binds the back button and draws the emptied list,
 * and OnPreShow starts a query whose reply replaces recordList. Both drawings go through
 * RefreshUI, where ShowOrderRows gets a callback that starts a CreateItem routine for the order
 * passed to it.
 */
#include "game/welfare/WelfareRecordDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/OrderRows.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/FindComponent.h"
#include "game/framework/UIManager.h"

namespace game {

void WelfareRecordItem::Awake() {
    engine::SceneObject* root = Owner();
    titleText = FindWidget<engine::Text>(root, "Title");
    tipText = FindWidget<engine::Text>(root, "Tip");
    nameText = FindWidget<engine::Text>(root, "Name");
    iconImage = FindWidget<engine::Image>(root, "Image");
}

// Turns the row back on after OnPreShow has hidden it and writes the title alone; the other
// widgets found in Awake are not touched here.
void WelfareRecordItem::RefreshUI(const CashOrder& order) {
    Owner()->SetActive(true);
    if (titleText) titleText->SetText(engine::Format::Compose("申请时间：{0}", order.created_at));
}

void WelfareRecordDialog::Awake() {
    engine::SceneObject* root = Owner();
    backBtn = FindWidget<engine::Button>(root, "Panel/Top/BackBtn");
    if (engine::SceneObject* view = root->FindChild("Panel/ScrollView")) {
        scrollRect = engine::Ref<engine::ScrollRect>(view->GetComponent<engine::ScrollRect>());
        scrollContnet = engine::Ref<engine::SceneObject>(view->FindChild("Viewport/Content"));
    }
    itemTemp = engine::Ref<engine::SceneObject>(root->FindChild("Panel/ItemTemp"));
}

void WelfareRecordDialog::InitUIComponents() {
    BindClick(backBtn, this, &WelfareRecordDialog::OnBackBtnClick);
    recordList.clear();
    RefreshUI();
}

void WelfareRecordDialog::OnPreShow() {
    // Rows still hold the orders of the last showing. Hiding them first keeps old entries out of
    // sight while the query runs, and also after a failed one, since the callback then returns
    // without drawing.
    for (const auto& item : itemList)
        if (item) item->Owner()->SetActive(false);
    engine::Ref<WelfareRecordDialog> self(this);
    CashController::GetInstance().QueryOrderList(
        [self](bool ok, std::optional<std::vector<CashOrder>> orders) {
            // The reply may come after the dialog is gone, so the captured reference is tested
            // before recordList is touched.
            if (!ok || !orders || !self) return;
            self->recordList = std::move(*orders);
            self->RefreshUI();
        });
}

void WelfareRecordDialog::OnBackBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void WelfareRecordDialog::RefreshUI() {
    ShowOrderRows(scrollRect.Get(), scrollContnet.Get(), itemList, recordList,
                  [this](const CashOrder& order) { CreateItemContent(order); });
}

void WelfareRecordDialog::CreateItemContent(const CashOrder& order) {
    StartRoutine(CreateItem(order));
}

// The order is taken by value because the routine outlives the call that starts it, and a later
// reply may replace recordList meanwhile.
engine::Routine WelfareRecordDialog::CreateItem(CashOrder order) {
    return MakeOrderRow<WelfareRecordItem>(itemTemp, scrollContnet, itemList, std::move(order));
}

}  // namespace game
