#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/framework/EventManager.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ShopItemDatamodel;

// The main buy button under the board (with a Button on its object): offers the shop's quick-buy worker
// at its price and buys it with one tap. While the coins do not exceed the price it is an ad button with
// a bar of coins against price, whose ad gives coins worth ten purchases of the buyable level.
class SpawnButton : public engine::Component {
public:
    static constexpr int AdId = AdsConst::Ad_spawn_video;
    static constexpr float CheckInterval = 0.5f;
    static constexpr double AdTapGuardSeconds = 2.0;

    // Set in the template.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::SceneObject> priceObject;  // shown while coins suffice
    engine::Ref<engine::Image> workerImage;        // shown while coins suffice
    engine::Ref<engine::SceneObject> adObject;     // shown while coins are short
    engine::Ref<engine::Slider> progressSlider;    // coins / price, shown while coins are short

    // The button's tap.
    void SpanButtonClick();
    // The shortage ad purchase.
    void BuyButtonNoCoin();
    void UpdateData();
    void UpdateActiveState();
    void BuyWorkerEvent(const EventManager::Sender& sender, const EventArgs* args);

    const std::shared_ptr<ShopItemDatamodel>& ItemModel() const { return _itemModel; }
    const BigInteger& CurrentPrice() const { return _currentPrice; }
    bool CoinEnough() const { return _coinEnough; }

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    static BigInteger Coins();

    std::shared_ptr<ShopItemDatamodel> _itemModel;
    float _timer = 0;
    BigInteger _currentPrice;
    bool _coinEnough = false;
    // Real time of the last shortage ad request; none before the first.
    std::optional<double> _lastAdTime;
    int clickListener_ = -1;
};

}  // namespace game
