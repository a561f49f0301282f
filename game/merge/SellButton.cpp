/*
 * Turns a dropped board item into coins. The drag events only enlarge and enable the button; the
 * sale itself happens in OnDrop, which takes the item from the static drag state of
 * MergeItemMoveHandler, deletes it, credits half the base price and saves. EarningsAnimation then
 * shows the amount for a moment without holding up the sale.
 */
#include "game/merge/SellButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "game/common/CurrencyManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void SellButton::Describe(engine::FieldVisitor& v) {
    v("earnings", earnings);
    v("earningsText", earningsText);
}

engine::Button* SellButton::Button() const {
    return Owner()->GetComponent<engine::Button>();
}

void SellButton::Start() {
    EventManager& events = EventManager::Instance();
    // Both listeners carry this as their owner, which is how OnDestroy removes them in one call.
    events.AddEventListener(
        MergeGameEventDefine::BeginDrag,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnBeginDrag(s, a); }, this);
    events.AddEventListener(
        MergeGameEventDefine::EndDrag,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnEndDrag(s, a); }, this);
}

void SellButton::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

void SellButton::OnBeginDrag(const EventManager::Sender&, const EventArgs*) {
    if (engine::Button* button = Button()) button->SetInteractable(true);
    // Set to an absolute scale, so a second begin event does not enlarge it further.
    GetTransform()->SetLocalScale(DragScale);
}

void SellButton::OnEndDrag(const EventManager::Sender&, const EventArgs*) {
    if (engine::Button* button = Button()) button->SetInteractable(false);
    GetTransform()->SetLocalScale(1.0f);
}

void SellButton::OnDrop(engine::PointerEventData&) {
    engine::SceneObject* dragged = MergeItemMoveHandler::itemBeingDragged.Get();
    MergeItemUI* item = dragged ? dragged->GetComponent<MergeItemUI>() : nullptr;
    MergeGame* board = MergeGame::Instance();
    // An item that may not move is not taken (it would be lost without pay): the release brings it home.
    if (!item || !item->data || !item->Movable || !board) return;
    // The row is fetched before DeleteItem, because the price needs it and the view and its record
    // may be gone afterwards.
    auto row = item->data->StaticData();
    board->DeleteItem(item->IndexFromData());
    if (engine::SceneObject* start = MergeItemMoveHandler::startParent.Get()) start->SetTag("Untagged");
    board->Moving = false;
    if (!row) return;
    // A base price of 200 pays 100; the same amount is shown and credited.
    BigInteger amount = WorkShopManager::Instance().GetBasePrice(*row) / BigInteger(2);
    if (engine::Text* text = earningsText.Get()) text->SetText(CurrencyManager::GetSuffix(amount));
    BuildGameLogic::Instance().currency.AddCoins(amount);
    // The board without the worker is stored with the coins it paid.
    MergeGameLogic::Instance().SaveGame(true);
    // Started last, once the coins are credited and the board is saved, so the sale does not
    // depend on the 0.6 s display running to its end.
    StartRoutine(EarningsAnimation());
}

engine::Routine SellButton::EarningsAnimation() {
    if (engine::SceneObject* display = earnings.Get()) display->SetActive(true);
    if (engine::Text* text = earningsText.Get())
        if (auto* animator = text->Owner()->GetComponent<engine::Animator>()) animator->SetTrigger("begin");
    co_await engine::Wait(EarningsTime);
    if (engine::SceneObject* display = earnings.Get()) display->SetActive(false);
}

}  // namespace game
