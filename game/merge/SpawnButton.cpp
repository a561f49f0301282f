/*
 * Runs the quick-buy button, which sells one worker for coins or, when coins are short, offers a
 * rewarded ad. UpdateData fetches the offer and caches it with its price; Update compares the
 * player's coins with that price at intervals and keeps the answer in _coinEnough, which decides
 * both what the button shows and what a tap does. A successful purchase fetches a new offer, while
 * the buy event refreshes only the cached price.
 */
#include "game/merge/SpawnButton.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/GuideManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/merge/MergeGame.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"
#include "game/welfare/TaskManager.h"

namespace game {

void SpawnButton::Describe(engine::FieldVisitor& v) {
    v("priceText", priceText);
    v("priceObject", priceObject);
    v("workerImage", workerImage);
    v("adObject", adObject);
    v("progressSlider", progressSlider);
}

BigInteger SpawnButton::Coins() {
    return BuildGameLogic::Instance().currency.coins;
}

void SpawnButton::Start() {
    if (auto* button = Owner()->GetComponent<engine::Button>())
        clickListener_ = BindClick(button, this, &SpawnButton::SpanButtonClick);
    _coinEnough = Coins() > _currentPrice;
    UpdateActiveState();
    UpdateData();
    // Asked for ahead of time, so an ad may be ready by the first tap without enough coins.
    AdsHelper::RequestRewardAd(AdId);
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_BUY_WORKER,
        [this](const EventManager::Sender& s, const EventArgs* a) { BuyWorkerEvent(s, a); }, this);
}

void SpawnButton::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
    if (auto* button = Owner()->GetComponent<engine::Button>(); button && clickListener_ > 0)
        button->onClick.RemoveListener(clickListener_);
}

void SpawnButton::UpdateData() {
    std::shared_ptr<ShopItemDatamodel> model = WorkShopManager::Instance().GetQuickShopBuyModel();
    if (!model) return;  // a shop without rows offers nothing; the last offer stays
    _itemModel = std::move(model);
    _currentPrice = _itemModel->GetPrice();
    if (engine::Text* text = priceText.Get()) text->SetText(CurrencyManager::GetSuffix(_currentPrice));
    // The worker's picture is the row's icon, as everywhere else.
    if (engine::Image* image = workerImage.Get())
        image->SetSprite(_itemModel->itemModel ? GameManager::WorkerIcon(_itemModel->itemModel->icon)
                                               : nullptr);
}

void SpawnButton::UpdateActiveState() {
    SetShown(priceObject.Get(), _coinEnough);
    SetShown(workerImage ? workerImage->Owner() : nullptr, _coinEnough);
    SetShown(adObject.Get(), !_coinEnough);
    SetShown(progressSlider ? progressSlider->Owner() : nullptr, !_coinEnough);
}

void SpawnButton::Update(float dt) {
    _timer += dt;
    if (_timer <= CheckInterval) return;
    const BigInteger coins = Coins();
    // Strictly more is required: with 100 coins and a price of 100 the button still shows the ad,
    // with its bar full.
    _coinEnough = coins > _currentPrice;
    if (!_coinEnough) {
        if (engine::Slider* slider = progressSlider.Get()) {
            const double price = _currentPrice.ToDouble();
            // 250 coins against a price of 1000 fill a quarter; a price of 0 fills the bar and
            // avoids dividing by zero.
            slider->SetValue(price > 0 ? static_cast<float>(coins.ToDouble() / price) : 1.0f);
        }
    }
    UpdateActiveState();
    _timer = 0;
    if (engine::Text* text = priceText.Get()) text->SetText(CurrencyManager::GetSuffix(_currentPrice));
}

void SpawnButton::SpanButtonClick() {
    // While a guide runs, taps count only on its buy-worker step.
    if (GuideManager::InGuide() && !GuideManager::Instance()->IsBuyWorkerStep()) return;
    // The guide is told before the coin check, so it hears of the tap even when that leads to an
    // ad or the purchase fails.
    if (GuideManager* guide = GuideManager::Instance()) {
        guide->SpawnClicked();
        guide->NextStep();
    }
    if (!_coinEnough) {
        BuyButtonNoCoin();
        return;
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(SoundManager::SOUND_KEY_MERGE_ITEM_SPAWN);
    // On failure the offer stays as it was and the task records no purchase.
    if (WorkShopManager::Instance().BuyWorkerWith(_itemModel, false)) {
        UpdateData();
        TaskManager::Instance().RecordBuyWorker();
    }
    MergeGame* board = MergeGame::Instance();
    const bool space = board && board->HasEmptySlot();
    Usager::Record("Homepage_Mainbutton_Click",
                   {KeyValuePairExt::Paired("type", space ? "coin" : "nospace")});
}

void SpawnButton::BuyButtonNoCoin() {
    const double now = engine::Time::RealtimeSinceStartup();
    // The first tap passes because no time is stored yet. A tap turned away does not renew the
    // time, so the guard counts from the last accepted tap.
    if (_lastAdTime && now - *_lastAdTime < AdTapGuardSeconds) return;
    _lastAdTime = now;
    // The last callback captures nothing and fetches what it needs when it runs, so it does not
    // depend on this button still existing. At a price of 50 it pays 500 coins.
    AdsHelper::ShowRewardAd(AdId, {}, NoticeUI::ShowVideoNotReady, {}, [] {
        // Ten purchases of the buyable level at its price when the ad closes.
        std::shared_ptr<ShopItemDatamodel> model = WorkShopManager::Instance().GetCanBuyModel();
        if (!model) return;
        BigInteger amount = model->GetPrice() * BigInteger(10);
        BuildGameLogic& tower = BuildGameLogic::Instance();
        tower.currency.AddCoins(amount);
        if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff(0.3f);
        tower.ShowCointToast(amount);
    });
    Usager::Record("Homepage_Mainbutton_Click", {KeyValuePairExt::Paired("type", "adbuy")});
}

// A purchase can raise the price of the offered level. The label and _coinEnough follow at the
// next interval in Update.
void SpawnButton::BuyWorkerEvent(const EventManager::Sender&, const EventArgs*) {
    if (_itemModel) _currentPrice = _itemModel->GetPrice();
}

}  // namespace game
