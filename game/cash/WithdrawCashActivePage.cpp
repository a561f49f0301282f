#include "game/cash/WithdrawCashActivePage.h"

#include "game/cash/CashController.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

void WithdrawCashActivePage::ShowPage(const std::string& source) {
    Usager::Record("Cash_Ticket_Page_Show",
                   {KeyValuePairExt::Paired("source", source),
                    KeyValuePairExt::Paired("num", CashController::GetInstance().ticketNumCache())});
    UIManager::GetInstance().ShowDialog(DialogId, {}, true);
}

}  // namespace game
