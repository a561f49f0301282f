#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ShopItemDatamodel;

// The coin-shortage dialog: offers coins worth three purchases of the buyable worker level for a
// rewarded ad.
class SpawnCoinNotEnoutnAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_SPAWN_NOCOIN;
    static constexpr int PreloadAdId = AdsConst::Ad_Task_Complete;
    static constexpr int AdId = AdsConst::Ad_spawn_video;

    // Set in the template.
    engine::Ref<engine::Text> monoeyText;
    engine::Ref<engine::Toggle> tipToggle;
    engine::Ref<engine::Button> rewardButton;  // runs RewardClick
    engine::Ref<engine::Button> closeButton;   // runs CloseButtonClick

    std::shared_ptr<ShopItemDatamodel> _itemModel;
    BigInteger rewardCoin;

    void RewardClick();
    void CloseButtonClick();
    void AddReward();

    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

}  // namespace game
