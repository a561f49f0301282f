#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The withdraw page's profit-cat line: today's dividend per player and a button to the profit-cat page.
class WithdrawCashProfitValue : public engine::Component {
public:
    engine::Ref<engine::Text> cashProfitText;     // set in the template
    engine::Ref<engine::Button> cshProfitButton;  // set in the template

    // "今日人均分红{0}元" with the cached detail's award_today_amount in yuan.
    void UpdateCashValue();
    // Closes the withdraw page and, unless the guide runs, opens the profit-cat page ("cash").
    void OnCashProfitButtonClick();

    void Start() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
