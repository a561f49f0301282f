#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ShopItemDatamodel;

// One row of the worker shop dialog: the worker's picture, name and level, and a buy button showing the
// price, or "免费" with an ad marker for the level a rewarded ad unlocks. A locked level shows only a
// flat-coloured silhouette.
class WorkerAlertItem : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr int AdId = AdsConst::Ad_spawn_video;

    // Set in the template.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> workerImage;
    engine::Ref<engine::Image> profileImage;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> buyButtonImage;  // the coin or ad marker on the button
    std::shared_ptr<engine::Sprite> moneyIcon;
    std::shared_ptr<engine::Sprite> adIcon;
    std::shared_ptr<engine::Sprite> btnDefault;
    std::shared_ptr<engine::Sprite> btnBlue;

    void SetItemData(std::shared_ptr<ShopItemDatamodel> dataModel, Callback callback);
    void RefreshPrice();
    void BuyButtonClick();

    const std::shared_ptr<ShopItemDatamodel>& DataModel() const { return _dataModel; }

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    engine::Text* ButtonText() const;
    void RebuildButtonLayout();

    engine::Ref<engine::Image> btnImage;  // the button's own background
    Callback callback;
    std::shared_ptr<ShopItemDatamodel> _dataModel;

    static inline std::shared_ptr<engine::Material> _fillColorMat;
};

}  // namespace game
