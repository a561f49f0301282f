/*
 * Sets up the shared exit tip window for withdrawing, with its own dialog id, day key and two
 * slogans, and routes its button to CashController.
 */
#include "game/cash/ExitCashTipAlertUI.h"

#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"

namespace game {

ExitCashTipAlertUI::ExitCashTipAlertUI()
    : ExitTipWindow({BuildGameDefine::DIALOG_EXIT_CASH_TIP,
                     ExitCashTipedKey,
                     "cash",
                     {"满0.3元就可以提现", "每天提现赚个早餐钱"}}) {}

void ExitCashTipAlertUI::Go() {
    CashController::GetInstance().OpenDrawCach();
}

}  // namespace game
