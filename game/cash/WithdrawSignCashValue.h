#pragma once

#include "engine/scene/Ref.h"
#include "game/cash/WithdrawCashValue.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The options of a channel priced in sign-in days, with a line about today's sign-in and a button to the
// sign-in list. It selects nothing by itself and is hidden without options.
class WithdrawSignCashValue : public WithdrawCashValue {
public:
    engine::Ref<engine::Text> signText;      // set in the template
    engine::Ref<engine::Button> signButton;  // set in the template

    void UpdateCashCalue(const std::vector<CashWithdrawGood>& goods, Callback callback);
    // Closes the withdraw and settings pages; unless the guide runs, opens the sign-in list.
    void SignButtonClick();

    void Start() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    bool AutoSelects() const override { return false; }
};

}  // namespace game
