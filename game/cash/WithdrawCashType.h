#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/cash/WithdrawCashPage.h"

namespace engine {
class Button;
}

namespace game {

// The switch between the two payout channels: a button per channel, the selected one outlined and with
// its "arrowImage" child shown.
class WithdrawCashType : public engine::Component {
public:
    using Callback = std::function<void(PayType type)>;

    engine::Ref<engine::Button> aliPay;     // set in the template
    engine::Ref<engine::Button> wechatPay;  // set in the template
    engine::Color normalColor;
    engine::Color selectColor;
    Callback callback;

    // Shows the buttons of the channels that have options; WeChat carries the mark, whatever is shown.
    void UpdatePayType(bool ali, bool wechat, Callback callback);
    void AliPayButtonClick();
    void WechatPayButtonClick();
    void SetSelectedState(engine::Button* button, bool selected);

    // The colours, and the buttons wired as the template does.
    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
