/*
 * Lists the player's withdraw orders in a scroll view. A showing hides the rows left from the last
 * one, asks CashController for the orders, and the answer lands in orderList before RefreshUI
 * hands it to ShowOrderRows. Rows already in itemList are refilled or hidden, and orders beyond
 * them start MakeItem routines that append new rows. The two vectors are matched by index, so a
 * row has no order of its own to remember.
 */
#include "game/cash/CashWithdrawRecordDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/OrderRows.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"

namespace game {

// ---- row

void CashWithdrawRecordItem::Awake() {
    engine::SceneObject* root = Owner();
    if (auto* o = root->FindChild("Title")) titleText = o->GetComponent<engine::Text>();
    if (auto* o = root->FindChild("Tip")) tipText = o->GetComponent<engine::Text>();
    if (auto* o = root->FindChild("Num")) numText = o->GetComponent<engine::Text>();
}

std::string CashWithdrawRecordItem::GetTipStr(const CashOrder& order) {
    switch (order.status) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 6:
            return "提现中";
        case 7:
            return engine::Format::Compose("成功到账：{0}", order.updated_at);
        default:
            return "审核失败";
    }
}

void CashWithdrawRecordItem::RefreshUI(const CashOrder& order) {
    // Reused rows were hidden by OnPreShow or by a shorter list, so filling one has to switch it
    // on again.
    Owner()->SetActive(true);
    if (titleText) titleText->SetText(engine::Format::Compose("申请时间：{0}", order.created_at));
    if (tipText) tipText->SetText(GetTipStr(order));
    // The amount is kept in hundredths of a yuan: 1234 is shown as 12.34.
    if (numText)
        numText->SetText(
            engine::Format::Compose("{0}<size=32>元</size>", engine::Format::Fixed(order.amount / 100.0, 2)));
}

// ---- dialog

void CashWithdrawRecordDialog::Awake() {
    engine::SceneObject* root = Owner();
    if (auto* o = root->FindChild("Panel/Top/BackBtn")) backBtn = o->GetComponent<engine::Button>();
    if (auto* o = root->FindChild("Panel/ScrollView")) {
        scrollRect = o->GetComponent<engine::ScrollRect>();
        scrollContnet = o->FindChild("Viewport/Content");
    }
    itemTemp = root->FindChild("Panel/ItemTemp");
    emptyTip = root->FindChild("Panel/Empty");
}

void CashWithdrawRecordDialog::InitUIComponents() {
    BindClick(backBtn, this, &CashWithdrawRecordDialog::OnBackBtnClick);
    orderList.clear();
    RefreshUI();
}

void CashWithdrawRecordDialog::OnPreShow() {
    for (const auto& item : itemList)
        if (item) item->Owner()->SetActive(false);
    // The tip stays hidden while the answer is open. A failed query returns early below and leaves
    // both rows and tip hidden, so a failure doesn't read as "no orders".
    if (emptyTip) emptyTip->SetActive(false);
    // The answer can arrive after the dialog is gone, so the callback holds a Ref and tests it.
    engine::Ref<CashWithdrawRecordDialog> self(this);
    CashController::GetInstance().QueryOrderList(
        [self](bool ok, std::optional<std::vector<CashOrder>> orders) {
            if (!ok || !orders || !self) return;
            self->orderList = std::move(*orders);
            self->RefreshUI();
            if (self->emptyTip) self->emptyTip->SetActive(self->orderList.empty());
        });
}

void CashWithdrawRecordDialog::OnBackBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void CashWithdrawRecordDialog::RefreshUI() {
    // With 3 rows and 5 orders, rows 0 to 2 are refilled and orders 3 and 4 get new rows; with 2
    // orders, row 2 is hidden.
    ShowOrderRows(scrollRect.Get(), scrollContnet.Get(), itemList, orderList,
                  [this](const CashOrder& order) { CreateItemContent(order); });
}

void CashWithdrawRecordDialog::CreateItemContent(const CashOrder& order) {
    StartRoutine(MakeItem(order));
}

// Takes the order by value because the row is built at the end of the frame, when orderList may
// already have been replaced.
engine::Routine CashWithdrawRecordDialog::MakeItem(CashOrder order) {
    return MakeOrderRow<CashWithdrawRecordItem>(itemTemp, scrollContnet, itemList, std::move(order));
}

}  // namespace game
