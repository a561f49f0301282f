/*
 * Shows one row of the worker shop and handles its buy button. Awake prepares the silhouette
 * material and finds the button's image, both of which SetItemData needs, so it has to run first.
 * SetItemData then picks one of three looks: locked, free for an ad, or priced in coins. A tap
 * goes to WorkShopManager directly or through an ad, and a placed worker is reported to the task
 * manager.
 */
#include "game/merge/WorkerAlertItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIUtils.h"
#include "game/framework/WidgetUtils.h"
#include "game/merge/MergeGame.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/GameManager.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {
// The same wording as the full-board toast in WorkShopManager.cpp; change both together.
const std::string kBoardFull = "工人位置已满，请合成或遣散";

template <class C>
engine::SceneObject* ObjectOf(const engine::Ref<C>& ref) {
    C* c = ref.Get();
    return c ? c->Owner() : nullptr;
}
}  // namespace

void WorkerAlertItem::Describe(engine::FieldVisitor& v) {
    v("levelText", levelText);
    v("nameText", nameText);
    v("workerImage", workerImage);
    v("profileImage", profileImage);
    v("buyButton", buyButton);
    v("buyButtonImage", buyButtonImage);
    v("moneyIcon", moneyIcon);
    v("adIcon", adIcon);
    v("btnDefault", btnDefault);
    v("btnBlue", btnBlue);
}

void WorkerAlertItem::Awake() {
    _fillColorMat = UIUtils::GenerateNewFillColorMat(0.98f, 0.87f, 0.55f, 1.0f);
    if (engine::Button* button = buyButton.Get()) {
        BindClick(button, this, &WorkerAlertItem::BuyButtonClick);
        // The button may not have taken its target graphic yet.
        btnImage = button->GetImage();
        if (!btnImage) btnImage = button->Owner()->GetComponent<engine::Image>();
    }
}

engine::Text* WorkerAlertItem::ButtonText() const {
    engine::Button* button = buyButton.Get();
    return button ? button->Owner()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Run after the caption changes, so the button is laid out for the new text at once.
void WorkerAlertItem::RebuildButtonLayout() {
    if (engine::Button* button = buyButton.Get())
        if (engine::RectTransform* rect = button->Owner()->GetRectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void WorkerAlertItem::SetItemData(std::shared_ptr<ShopItemDatamodel> dataModel, Callback cb) {
    // Both fields are replaced even when the new row is null, so an emptied item does not keep the
    // old row or call the old callback; its visuals stay as they were.
    _dataModel = std::move(dataModel);
    callback = std::move(cb);
    if (!_dataModel) return;
    const auto& row = _dataModel->itemModel;
    std::shared_ptr<engine::Sprite> picture = row ? GameManager::WorkerIcon(row->icon) : nullptr;
    // A locked row shows its level and a single-colour shape of the worker, with name and buy
    // button hidden.
    if (_dataModel->locked) {
        SetShown(ObjectOf(nameText), false);
        SetShown(ObjectOf(workerImage), false);
        SetShown(ObjectOf(buyButton), false);
        if (engine::Image* image = profileImage.Get()) {
            image->Owner()->SetActive(true);
            image->SetSprite(picture);
            image->SetMaterial(_fillColorMat);
        }
    } else {
        // Each part hidden by the locked look is switched back on, so the same item can be filled
        // again with another row. The tinted image is hidden here, so its material needs no reset.
        SetShown(ObjectOf(nameText), true);
        SetShown(ObjectOf(workerImage), true);
        SetShown(ObjectOf(buyButton), true);
        SetShown(ObjectOf(profileImage), false);
        if (engine::Text* text = nameText.Get()) text->SetText(row ? row->title : std::string());
        if (engine::Image* image = workerImage.Get()) image->SetSprite(picture);
    }
    if (engine::Text* text = levelText.Get()) text->SetText(row ? std::to_string(row->level) : std::string());
    // The default sprite goes on first, which clears the blue one left by an earlier ad row; the
    // ad branch below then replaces it.
    if (engine::Image* image = btnImage.Get()) image->SetSprite(btnDefault);
    if (_dataModel->adUnlock) {
        if (engine::Image* image = btnImage.Get()) image->SetSprite(btnBlue);
        // The caption reads "free" in place of a price.
        if (engine::Text* text = ButtonText()) text->SetText("免费");
        if (engine::Image* marker = buyButtonImage.Get()) marker->SetSprite(adIcon);
        RebuildButtonLayout();
    } else if (!_dataModel->locked) {
        RefreshPrice();
        if (engine::Image* marker = buyButtonImage.Get()) marker->SetSprite(moneyIcon);
    }
}

void WorkerAlertItem::RefreshPrice() {
    if (!_dataModel) return;
    if (engine::Text* text = ButtonText())
        text->SetText(CurrencyManager::GetSuffix(WorkShopManager::Instance().GetCurrentPrice(*_dataModel)));
    RebuildButtonLayout();
}

void WorkerAlertItem::BuyButtonClick() {
    if (!_dataModel || _dataModel->locked) return;
    // The ad's callback captures this copy and not the item, so the reward goes to the row that
    // was tapped even if the item has since been given another row or destroyed.
    std::shared_ptr<ShopItemDatamodel> model = _dataModel;
    Usager::Record("Market_Pop_Buy_Click",
                   {KeyValuePairExt::Paired("type", model->adUnlock ? "ad" : "coin")});
    if (model->adUnlock) {
        MergeGame* board = MergeGame::Instance();
        if (!board || !board->HasEmptySlot()) {
            // Refused before the ad: no worker could be placed after it.
            UIManager::GetInstance().ShowToastBox(kBoardFull, 2);
        } else {
            AdsHelper::ShowRewardAd(AdId, {}, NoticeUI::ShowVideoNotReady, {}, [model] {
                // Only a worker actually placed counts for the shop task.
                if (WorkShopManager::Instance().BuyWorkerAdFree(model))
                    TaskManager::Instance().RecordShopBuyWorker();
            });
        }
    } else {
        // The task counts only purchases that went through; a refusal has already shown its toast
        // inside BuyWorkerWith.
        if (WorkShopManager::Instance().BuyWorkerWith(model, true))
            TaskManager::Instance().RecordShopBuyWorker();
        // A successful purchase has raised buyTimes, so the caption must move to the next price:
        // for level 2, from 225 to 258 after the first one.
        RefreshPrice();
    }
    // Both notices go out after any tap on an unlocked row, even when the purchase was refused,
    // and the ad branch does not wait for the ad's result. Listeners should reread the state and
    // not count purchases from them.
    if (callback) callback();
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVEENT_BUY_WORKER, nullptr);
}

}  // namespace game
