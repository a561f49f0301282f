#include "game/cash/CashRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/cash/BuildGameCashProfitUI.h"
#include "game/cash/CashController.h"
#include "game/cash/CashFlash.h"
#include "game/cash/CashProfitDialogs.h"
#include "game/cash/CashProfitEntry.h"
#include "game/cash/CashProfitLimitDialogs.h"
#include "game/cash/CashProfitLimitEntry.h"
#include "game/cash/CashProfitMainPage.h"
#include "game/cash/CashWithdrawActiveTipDialog.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/cash/CashWithdrawRecordDialog.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/cash/ExitCashTipAlertUI.h"
#include "game/cash/MoneyActiveValue.h"
#include "game/cash/WithdrawCashActivePage.h"
#include "game/cash/WithdrawCashNoticeInfo.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/cash/WithdrawCashProfitValue.h"
#include "game/cash/WithdrawCashType.h"
#include "game/cash/WithdrawCashValue.h"
#include "game/cash/WithdrawSignCashValue.h"
#include "game/cash/WithdrawValueItem.h"

namespace game {

void RegisterCashComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CashProfitMainPage>("CashProfitMainPage");
    ComponentRegistry::Register<FuCatItemUI>("FuCatItemUI");
    ComponentRegistry::Register<CashProfitEntry>("CashProfitEntry");
    ComponentRegistry::Register<CashProfitLimitEntry>("CashProfitLimitEntry");
    ComponentRegistry::Register<CashProfitLimitLockedDialog>("CashProfitLimitLockedDialog");
    ComponentRegistry::Register<CashProfitLimitUnlockDialog>("CashProfitLimitUnlockDialog");
    ComponentRegistry::Register<CashProfitLimitResultDialog>("CashProfitLimitResultDialog");
    ComponentRegistry::Register<CashProfitMergeResultAleartUI>("CashProfitMergeResultAleartUI");
    ComponentRegistry::Register<CashProfitCatConvertDialog>("CashProfitCatConvertDialog");
    ComponentRegistry::Register<CashProfitIntroDialog>("CashProfitIntroDialog");
    ComponentRegistry::Register<WithdrawCashPage>("WithdrawCashPage");
    ComponentRegistry::Register<WithdrawCashType>("WithdrawCashType");
    ComponentRegistry::Register<MoneyActiveValue>("MoneyActiveValue");
    ComponentRegistry::Register<WithdrawCashNoticeInfo>("WithdrawCashNoticeInfo");
    ComponentRegistry::Register<WithdrawCashProfitValue>("WithdrawCashProfitValue");
    ComponentRegistry::Register<WithdrawCashValue>("WithdrawCashValue");
    ComponentRegistry::Register<WithdrawSignCashValue>("WithdrawSignCashValue");
    ComponentRegistry::Register<WithdrawValueItem>("WithdrawValueItem");
    ComponentRegistry::Register<CashWithdrawInfoDialog>("CashWithdrawInfoDialog");
    ComponentRegistry::Register<CashWithdrawTipDialog>("CashWithdrawTipDialog");
    ComponentRegistry::Register<CashWithdrawActiveTipDialog>("CashWithdrawActiveTipDialog");
    ComponentRegistry::Register<WithdrawCashActivePage>("WithdrawCashActivePage");
    ComponentRegistry::Register<CashWithdrawRecordDialog>("CashWithdrawRecordDialog");
    ComponentRegistry::Register<CashWithdrawRecordItem>("CashWithdrawRecordItem");
    ComponentRegistry::Register<ExitCashTipAlertUI>("ExitCashTipAlertUI");
    ComponentRegistry::Register<CashFlash>("CashFlash");
    ComponentRegistry::Register<BuildGameCashProfitUI>("BuildGameCashProfitUI");
}

}  // namespace game
