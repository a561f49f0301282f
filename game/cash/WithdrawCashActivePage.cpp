/*
 * Shows the active value and runs the ways to raise it. Showing the page refreshes the value, the
 * video button and the sign-in button; after that an event updates the value, and Update refreshes
 * the video button about once a second. A video click plays the ad, counts the task locally and
 * then waits for the server's verdict before telling the player. The other four ways close the
 * cash pages first and may then open a dialog. Closing the page sends an event on which
 * WithdrawCashPage refills its lists.
 */
#include "game/cash/WithdrawCashActivePage.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/features/MySettingNew.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/TextConst.h"
#include "game/framework/UICornerImage.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsConst.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/SignInListDialog.h"
#include "game/welfare/TaskHelper.h"

namespace game {

namespace {

const std::string& VideoTask() {
    return TaskHelper::KEY_CASH_ACTIVE_VIDEO_TASK;
}

void RecordClick(const char* type) {
    Usager::Record("Cash_Ticket_Page_Click", {KeyValuePairExt::Paired("type", type)});
}

void Toast(const std::string& text) {
    UIManager::GetInstance().ShowToastBox(text, 2);
}

}  // namespace

void WithdrawCashActivePage::ShowPage(const std::string& source) {
    Usager::Record("Cash_Ticket_Page_Show",
                   {KeyValuePairExt::Paired("source", source),
                    KeyValuePairExt::Paired("num", CashController::GetInstance().ticketNumCache())});
    UIManager::GetInstance().ShowDialog(DialogId, {}, true);
}

void WithdrawCashActivePage::ClosePage() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void WithdrawCashActivePage::BackButtonClick() {
    ClosePage();
}

void WithdrawCashActivePage::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("adButton", adButton);
    v("signButton", signButton);
    v("mergeButton", mergeButton);
    v("buildButton", buildButton);
    v("achiButton", achiButton);
    v("activeValueText", activeValueText);
    v("adActiveTitle", adActiveTitle);
    v("adActiveContent", adActiveContent);
    v("adActiveButtonText", adActiveButtonText);
    v("signActiveButtonText", signActiveButtonText);
    v("backButton", backButton);
}

void WithdrawCashActivePage::Awake() {
    // The background image sits on the button's own object. Without it the muted colour is skipped
    // and just the text changes.
    if (adButton) adButtonBg = adButton->Owner()->GetComponent<UICornerImage>();
}

void WithdrawCashActivePage::InitUIComponents() {
    BindClick(adButton, this, &WithdrawCashActivePage::AdActiveClick);
    BindClick(signButton, this, &WithdrawCashActivePage::SignActiveAlick);
    BindClick(mergeButton, this, &WithdrawCashActivePage::MergeWokerActiveAlick);
    BindClick(buildButton, this, &WithdrawCashActivePage::BuildFloorActiveAlick);
    BindClick(achiButton, this, &WithdrawCashActivePage::AchievementActiveAlick);
    BindClick(backButton, this, &WithdrawCashActivePage::BackButtonClick);
}

void WithdrawCashActivePage::DestroyUIComponents() {
    for (const auto& button : {adButton, signButton, mergeButton, buildButton, achiButton})
        if (button) button->onClick.RemoveAllListeners();
}

void WithdrawCashActivePage::OnShow() {
    RefreshActiveValue();
    RefreshAdActiveButton();
    RefreshSignActiveButton();
    deltaTime = 0;
    // The lambda holds a plain `this`. It is registered under `this` as owner so that OnClose can
    // remove it with RemoveEventListeners.
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_REFRESH_CASH_TICKET_NUM, [this] { RefreshActiveValue(); }, this);
}

void WithdrawCashActivePage::OnClose(bool) {
    EventManager::Instance().RemoveEventListeners(this);
    // WithdrawCashPage listens for this event by its literal name, so the two strings must stay
    // equal.
    EventManager::Instance().DispatchEvent(EVENT_CASH_ACTIVE_CHANGE, nullptr, nullptr);
}

void WithdrawCashActivePage::Update(float dt) {
    if (!windowShowing) return;
    // This timer just sets how often the button is redrawn. The seconds shown come from the clock,
    // so the remainder dropped at the reset doesn't make the countdown drift.
    deltaTime += dt;
    if (deltaTime < 1.0f) return;
    deltaTime = 0;
    RefreshAdActiveButton();
}

void WithdrawCashActivePage::RefreshActiveValue() {
    if (activeValueText)
        activeValueText->SetText(engine::Format::Fixed(CashController::GetInstance().ticketNumCache(), 2));
}

void WithdrawCashActivePage::RefreshAdActiveButton() {
    const int count = TaskHelper::GetTaskProgress(VideoTask());
    const int total = TaskHelper::GetTaskTotal(VideoTask());
    // The count is capped for display: 7 videos counted against a total of 5 show as (5/5).
    if (adActiveTitle)
        adActiveTitle->SetText(
            engine::Format::Compose("免费领活力值 ({0}/{1})", std::min(count, total), total));
    if (adActiveContent) adActiveContent->SetText(engine::Format::Compose("每天{0}次快速提升活力值", total));

    const engine::DateTime last = TaskHelper::GetLastTaskProgressTime(VideoTask());
    bool tappable = true;
    // The daily cap is tested before the pause, so after the last video the text says "tomorrow"
    // and no countdown runs. The button is muted but stays tappable, so a tap can still reach the
    // toast in AdActiveClick.
    if (count >= total) {
        UpdateAdActiveButtonText("明日再来", true);
    } else if (last.year == TaskHelper::MinDateTime.year) {  // no video counted yet
        UpdateAdActiveButtonText("领取", false);
    } else {
        // Whole seconds left of the pause after the last video, truncated.
        const int64_t readyMillis =
            engine::Clock::FromLocal(last) * 1000 + int64_t{kVideoCoolDownSeconds} * 1000;
        // A video counted at 12:00:00.0 and a clock at 12:00:10.4 leave 19600 ms, shown as 19. In
        // the final second the division gives 0 and the button opens.
        const int64_t left = (readyMillis - engine::Clock::UnixMillis()) / 1000;
        // 30 or more means the clock reads no later than the last video, for instance after it was
        // set back. The button then opens instead of staying locked for an unknown time.
        if (left >= 1 && left < kVideoCoolDownSeconds) {
            tappable = false;
            UpdateAdActiveButtonText(std::to_string(left), true);
        } else {
            UpdateAdActiveButtonText("领取", false);
        }
    }
    if (adButton) adButton->SetInteractable(tappable);
}

void WithdrawCashActivePage::UpdateAdActiveButtonText(const std::string& text, bool muted) {
    if (adActiveButtonText) adActiveButtonText->SetText(text);
    if (adButtonBg) adButtonBg->SetColor(UIUtils::HexColor2Color(muted ? "C8C8C880" : "ffffffff"));
}

void WithdrawCashActivePage::RefreshSignActiveButton() {
    auto today = RedPacketController::GetInstance().QuerySignRedPacketTodayDetail();
    // When today's sign-in detail isn't there, the button reads as done and can't be tapped.
    const bool open = today && today->enableSign();
    if (signActiveButtonText) signActiveButtonText->SetText(open ? "去完成" : "已完成");
    if (signButton) signButton->SetInteractable(open);
}

void WithdrawCashActivePage::AdActiveClick() {
    // The cap has to be checked here because the button stays tappable once it is reached. The
    // early return also keeps refused taps out of the click record.
    if (!TaskHelper::EnableDoTask(VideoTask())) {
        Toast("今日次数已用完，可使用其他方式继续获取活力值");
        return;
    }
    // The page may be closed while the ad runs. The video is counted either way; just the redraw
    // needs the page.
    engine::Ref<WithdrawCashActivePage> self(this);
    AdsHelper::ShowSimpleRewardAd(AdsConst::Ad_CashWithdrawActive, [self] {
        // Comes before the refresh, which reads the task's count and last time again to start the
        // countdown.
        TaskHelper::ToggleTaskProgress(VideoTask());
        if (self) self->RefreshAdActiveButton();
        // The closed ad reports the cash task; the raise is told only once the server counted it.
        using Task = CashController::CashTaskType;
        // The callback captures nothing, so the toast works after the page is gone. There are
        // three outcomes: counted gives the success toast, not counted with the task still open
        // gives the network error, and not counted with the task closed stays silent.
        CashController::GetInstance().WaitCashTaskAnswer(Task::watch_ad, [](bool counted) {
            if (counted)
                Toast("活力值已增加");
            else if (CashController::GetInstance().CheckCashTask(Task::watch_ad))
                Toast(
                    TextConst::NETWORK_ERROR);  // the report failed (a video of a counted day raises nothing)
        });
    });
    // Recorded outside the ad's callback, so it counts taps that passed the cap, whether or not
    // the video was watched to its end.
    RecordClick("incentive_video");
}

// The four ways other than the video run this first, so a dialog opened afterwards isn't mixed
// with the pages being closed.
void WithdrawCashActivePage::CloseByItemClick() {
    ClosePage();
    WithdrawCashPage::CloseWithdrawCashPage();
    MySettingNew::CloseSettingPage();
    Usager::Record("Cash_Ticket_Page_Back");
}

void WithdrawCashActivePage::SignActiveAlick() {
    CloseByItemClick();
    // During the guide the pages still close, but no dialog opens and no click type is recorded.
    // AchievementActiveAlick follows the same rule.
    if (GuideManager::InGuide()) return;
    SignInListDialog::Show("cash_withdraw");
    RecordClick("sign");
}

void WithdrawCashActivePage::MergeWokerActiveAlick() {
    // Merging and building have no dialog of their own; closing the pages is the whole action.
    CloseByItemClick();
    RecordClick("merge");
}

void WithdrawCashActivePage::BuildFloorActiveAlick() {
    CloseByItemClick();
    RecordClick("build");
}

void WithdrawCashActivePage::AchievementActiveAlick() {
    CloseByItemClick();
    if (GuideManager::InGuide()) return;
    AchievementAlertUI::Show("cash_withdraw");
    RecordClick("task");
}

}  // namespace game
