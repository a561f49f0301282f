#include "game/cash/CashRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWithdrawActiveTipDialog.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/cash/MoneyActiveValue.h"
#include "game/cash/WithdrawCashNoticeInfo.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/cash/WithdrawCashProfitValue.h"
#include "game/cash/WithdrawCashType.h"
#include "game/cash/WithdrawCashValue.h"
#include "game/cash/WithdrawSignCashValue.h"
#include "game/cash/WithdrawValueItem.h"
#include "game/merge/MergeViewsNeighbours.h"
#include "game/tower/StartupNeighbours.h"

namespace game {

namespace {

CashController::CashTaskType TaskType(int type) {
    return static_cast<CashController::CashTaskType>(type);
}

bool KnownTaskType(int type) {
    return type >= 0 && type < static_cast<int>(CashController::AllCashTaskTypes.size());
}

}  // namespace

void RegisterCashComponents() {
    using engine::ComponentRegistry;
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
    RegisterCashProfitComponents();

    StartupNeighbours::QueryCashWithdrawInfo = [] { CashController::GetInstance().QueryCashWithdrawInfo(); };
    StartupNeighbours::AddDoCashTask = [](int type) {
        if (KnownTaskType(type)) CashController::GetInstance().AddDoCashTask(TaskType(type));
    };
    StartupNeighbours::CashAmountCache = [] { return CashController::GetInstance().cashAmountCache(); };
    StartupNeighbours::HasEnterCashPageInLifecycle = [] {
        return CashController::GetInstance().hasEnterCashPageInLifecycle;
    };
    StartupNeighbours::UpdateWXOpenId = [](const std::string& openId) {
        CashController::GetInstance().UpdateWXOpenId(openId);
    };
    MergeViewsNeighbours::AddDoCashTask = [](int type) {
        if (KnownTaskType(type)) CashController::GetInstance().AddDoCashTask(TaskType(type));
    };
}

}  // namespace game
