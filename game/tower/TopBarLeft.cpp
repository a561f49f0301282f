/*
 * Shows or hides two entries of the main screen, binds their taps to dialogs and polls for the dot
 * on the investment entry. Start decides the entries' visibility once; Update then changes only
 * the dot.
 */
#include "game/tower/TopBarLeft.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/InvestmentManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedCashValueManager.h"

namespace game {

void TopBarLeft::Describe(engine::FieldVisitor& v) {
    v("investment", investment);
    v("investRed", investRed);
    v("redCashBtn", redCashBtn);
}

void TopBarLeft::Start() {
    if (investment) {
        investment->SetActive(ABHelper::HasInvestment());
        if (auto* button = investment->GetComponent<engine::Button>())
            BindClick(button, this, &TopBarLeft::InvestmentClick);
    }
    if (redCashBtn) {
        // Both conditions must hold: the switch is on and the challenge has not run out. With the
        // switch off, RedCashValueManager is not asked.
        redCashBtn->SetActive(ABHelper::HasRedCash() && !RedCashValueManager::Instance().RedCashOutOfTime());
        if (auto* button = redCashBtn->GetComponent<engine::Button>())
            BindClick(button, this, &TopBarLeft::RedCashButtonClick);
    }
}

void TopBarLeft::Update(float dt) {
    // _timer starts at 2, so the first check comes just over 1 second in. Later ones are a little
    // over 3 seconds apart, because the frame that passes 3 sets the count back to 0.
    _timer += dt;
    if (_timer <= 3) return;
    if (investRed) investRed->SetActive(InvestmentManager::Instance().HasInvestGet());
    _timer = 0;
}

void TopBarLeft::InvestmentClick() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_INVESTMENT_ALTET_UI, {}, true);
    Usager::Record("Invest_Enter",
                   {KeyValuePairExt::Paired("type", InvestmentManager::Instance().HasInvestingOrGet())});
}

void TopBarLeft::RedCashButtonClick() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_RED_CASH_VALUE_PAGE, {}, true);
    Usager::Record("Money_100_Enter_Click");
}

}  // namespace game
