#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
}

namespace game {

// The daily good-luck card offered before a draw: draw with the card after a rewarded video, or without
// it. Showing it uses up today's card; every way of closing it sends "Event:LotteryCardButtonClick"
// (with or without the card), so a draw follows, then "Event:LotteryDialogDismiss".
class LotteryDrawRewardDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_LOTTERY_DRAW_REWARD;
    static constexpr int kCardProbability = 100;

    engine::Ref<engine::Button> closeBtn;      // "Panel/CloseBtn"
    engine::Ref<engine::Button> drawBtn;       // "Panel/DrawBtn"
    engine::Ref<engine::Button> drawBtnVideo;  // "Panel/DrawBtnVideo"
    bool usingCard = false;
    std::string clickAction = "back";

    void OnCloseBtnClick();
    void OnDrawBtnClick();
    void OnDrawBtnVideoClick();

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
    void OnClose(bool back) override;
};

}  // namespace game
