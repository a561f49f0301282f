/*
 * Extends the option list with a sign-in line and a button that leads to the sign-in list. The
 * items come from the inherited RefreshCashData and share its pool and callback, while the line
 * and button state are set afresh on each UpdateCashCalue.
 */
#include "game/cash/WithdrawSignCashValue.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/features/GuideManager.h"
#include "game/features/MySettingNew.h"
#include "game/framework/ClickBinding.h"
#include "game/redpacket/RedPacketController.h"
#include "game/welfare/SignInListDialog.h"

namespace game {

void WithdrawSignCashValue::Describe(engine::FieldVisitor& v) {
    WithdrawCashValue::Describe(v);
    v("signText", signText);
    v("signButton", signButton);
}

void WithdrawSignCashValue::Start() {
    BindClick(signButton, this, &WithdrawSignCashValue::SignButtonClick);
}

// This hides the base method rather than overriding it, as the base one is not virtual. A call
// through a WithdrawCashValue pointer would skip the sign-in line and the hiding.
void WithdrawSignCashValue::UpdateCashCalue(const std::vector<CashWithdrawGood>& options, Callback cb) {
    goods = options;
    callback = std::move(cb);
    Owner()->SetActive(!goods.empty());
    if (!goods.empty()) {
        RefreshCashData();
        RebuildLayoutNextFrame();
    }

    auto today = RedPacketController::GetInstance().QuerySignRedPacketTodayDetail();
    // Without a detail for today canSign is false: the button is disabled and the line reads as
    // already signed in.
    bool canSign = today && today->enableSign();
    int days = RedPacketController::GetInstance().signInContinuousNum();
    // With a streak of 3 and today still open this gives "已连续签到3天,今日未签到".
    if (signText)
        signText->SetText(engine::Format::Compose("已连续签到{0}天,", days) +
                          (canSign ? "今日未签到" : "今日已签到"));
    if (signButton) {
        signButton->SetInteractable(canSign);
        if (auto* label = signButton->Owner()->GetComponentInChildren<engine::Text>(true))
            label->SetText(canSign ? "去签到" : "明日再来");
    }
}

void WithdrawSignCashValue::SignButtonClick() {
    WithdrawCashPage::CloseWithdrawCashPage();
    MySettingNew::CloseSettingPage();
    if (!GuideManager::InGuide()) SignInListDialog::Show("cash_withdraw");
}

}  // namespace game
