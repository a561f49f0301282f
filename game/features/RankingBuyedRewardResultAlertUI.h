#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/RankingItem.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// Confirms the purchase of a rival of the rich list and shows what it pays; confirming buys it.
class RankingBuyedRewardResultAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId =
        BuildGameDefine::DIALOG_BUILD_GAME_RANKING_BUYED_REWARD_RESULT;

    engine::Ref<engine::Button> confirmBtn;  // "Panel/ConfirmBtn"
    engine::Ref<engine::Button> closeBtn;    // "Panel/CloseBtn"
    engine::Ref<engine::Image> icon;         // "Panel/Icon"
    engine::Ref<engine::Text> nameText;      // "Panel/Name"
    engine::Ref<engine::Text> tipText;       // "Panel/Tip"

    std::shared_ptr<RankingItem> currentItem;

    // The text of what buying the rival pays.
    static std::string RewardTip(const RankingItem& item);

    void OnConfirmBtnClick();
    void OnCloseBtnClick();

    void OnPreShow() override;
    void OnClose(bool back) override;

protected:
    void InitUIComponents() override;

private:
    void FindWidgets();
    void Refresh();
    bool found_ = false;
    bool confirmed_ = false;
};

}  // namespace game
