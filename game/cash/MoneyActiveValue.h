#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class WithdrawCashNoticeInfo;

// The withdraw page's header: the balance, the active value with its button, and the notices.
class MoneyActiveValue : public engine::Component {
public:
    // Set in the template.
    engine::Ref<WithdrawCashNoticeInfo> notice;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> activeValue;
    engine::Ref<engine::Text> cashText;        // not written
    engine::Ref<engine::Button> activeButton;  // wired to ActiveButtonClick

    // The cached notice lines to the scrolling notices.
    void UdpateMoneyActive();
    // "<size=56>{yuan}</size>元".
    void UpdateMoneyText();
    // The active value with two decimals.
    void UpdateActiveValue();
    void ActiveButtonClick();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
