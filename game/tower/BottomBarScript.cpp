/*
 * Drives the bottom bar's share or rank entry and the better-rank pop-up. Start picks the entry
 * from the share switch and subscribes to events; the ranking event either opens the pop-up or
 * sets needToShow, and Update then checks until no window is showing. The listeners capture this,
 * so OnDestroy has to remove them.
 */
#include "game/tower/BottomBarScript.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void BottomBarScript::Describe(engine::FieldVisitor& v) {
    v("shareRed", shareRed);
    v("rankObj", rankObj);
    v("shareMoney", shareMoney);
}

void BottomBarScript::Start() {
    EventManager& events = EventManager::Instance();
    // Kept for the bar's whole life; removed when it is destroyed.
    events.AddEventListener(
        BuildGameDefine::EVEENT_RANK_UPDATED, [this] { OnRankingChange(); }, this);
    bool share = ABHelper::ShareLocationChange();
    if (shareRed) {
        shareRed->SetActive(share);
        if (auto* button = shareRed->GetComponent<engine::Button>())
            BindClick(button, this, &BottomBarScript::ShareRedClick);
    }
    if (rankObj) rankObj->SetActive(!share);
    if (share) {
        events.AddEventListener(
            BuildGameDefine::EVENT_CASH_PROFIT_REFRESH_INFO, [this] { OnRefreshCashProfitInfo(); }, this);
        // Fills in the amount at once instead of waiting for the first refresh event.
        OnRefreshCashProfitInfo();
    }
}

void BottomBarScript::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

void BottomBarScript::OnRefreshCashProfitInfo() {
    if (!shareMoney) return;
    auto detail = CashProfitController::GetInstance().cashProfitDetailCache();
    // Without cached details the label shows the text for an amount of 0.
    shareMoney->SetText(engine::Format::Compose(
        "¥{0}", StringUtils::CashMoneyToYuan(detail ? detail->award_today_amount : 0)));
}

void BottomBarScript::OnRankingChange() {
    if (ABHelper::ShareLocationChange()) return;
    if (!BuildGameLogic::Instance().ranking.IsRankIndexUp()) return;
    if (UIManager::GetInstance().GetShowingWindowsCount() <= 0) {
        ShowRankPopup();
    } else {
        // Several rises while windows are open set the same flag and lead to one pop-up.
        needToShow = true;
    }
}

void BottomBarScript::Update(float dt) {
    if (!needToShow) return;
    // Time adds up only while a pop-up waits, and the windows are checked once per 2 seconds, not
    // on each frame.
    _timer += dt;
    if (_timer < 2) return;
    _timer = 0;
    if (UIManager::GetInstance().GetShowingWindowsCount() <= 0) ShowRankPopup();
}

void BottomBarScript::ShowRankPopup() {
    // Cleared before the dialog opens, so Update doesn't ask for it a second time.
    needToShow = false;
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_RANKING_REWARD, {}, true);
}

void BottomBarScript::ShareRedClick() {
    if (GuideManager::InGuide()) return;
    CashProfitController::GetInstance().ShowCashProfitMainPage("entry");
    Usager::Record("MoneyBuild_Enter_Click", {KeyValuePairExt::Paired("source", "entry")});
}

}  // namespace game
