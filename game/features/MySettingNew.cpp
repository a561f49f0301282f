/*
 * Fills and drives the player's settings dialog. InitUIComponents attaches the click handlers and
 * two event listeners, and OnShow then rewrites balance, title, progress and fragment counts from
 * the controllers' caches. OnShow also asks for new withdrawal information, and the refresh event
 * later brings the id and balance up to date through RefreshCashInfo. Opening and closing go
 * through the dialog manager under one dialog id, so the static calls need no window pointer. The
 * welfare-center switch decides both which reward labels appear and where the lottery button
 * leads.
 */
#include "game/features/MySettingNew.h"

#include "engine/core/Config.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/GlobalConstants.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ResManager.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/lottery/LotteryController.h"
#include "game/lottery/LotteryView.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/EmailHelper.h"
#include "game/platform/RealnameCertification.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"
#include "game/platform/WXController.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/DebugView.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/WelfareCenter.h"

namespace game {

namespace {

constexpr int64_t kDebugTapIntervalMs = 300;
constexpr int kDebugTaps = 5;

// The balance label and the usage events share this conversion, so they report the amount in the
// same form. The value is read from the cache at each call and is only as recent as that cache.
std::string BalanceYuan() {
    return StringUtils::CashMoneyToYuan(CashController::GetInstance().cashAmountCache());
}

}  // namespace

void MySettingNew::ShowSettingPage(const ParamMap& param) {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_MY_SETTING_NEW, param, true);
}

void MySettingNew::CloseSettingPage() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_MY_SETTING_NEW);
}

// The base class describes its own fields first. The strings are the names under which the visitor
// sees the fields, so a spelling such as btnAreement_b has to stay the same wherever the name is
// used.
void MySettingNew::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnClose", btnClose);
    v("txtId", txtId);
    v("txtName", txtName);
    v("imgAvatar", imgAvatar);
    v("btnRealname", btnRealname);
    v("btnFeedback", btnFeedback);
    v("btnAgreement", btnAgreement);
    v("btnAreement_b", btnAreement_b);
    v("version", version);
    v("cashSlider", cashSlider);
    v("txtCashAmount", txtCashAmount);
    v("phoneText", phoneText);
    v("tvText", tvText);
    v("myReward1", myReward1);
    v("myReward2", myReward2);
    v("btnCashHistory", btnCashHistory);
    v("btnDrawCash", btnDrawCash);
    v("btnShare", btnShare);
    v("progressText", progressText);
    v("btnSetting", btnSetting);
    v("btnCashProfit", btnCashProfit);
    v("btnLottery", btnLottery);
    v("btnFeedbackForm", btnFeedbackForm);
}

void MySettingNew::InitUIComponents() {
    // The debug entry exists only in cheat mode, and only when the avatar's object also carries a
    // Button, since imgAvatar itself is just an Image.
    if (framework::GlobalConstants::Cheat() && imgAvatar)
        if (auto* avatar = imgAvatar->Owner()->GetComponent<engine::Button>()) {
            // Listeners already on the avatar are dropped, so that the debug tap count is the only
            // thing its clicks lead to.
            avatar->onClick.RemoveAllListeners();
            OnAntiShakeClickListener::AddXCountListener(
                avatar->onClick,
                [] {
                    // The debug view is looked up at the time of the click, because it may not
                    // exist yet, or no longer, when the taps come.
                    if (DebugView* debug = DebugView::Instance()) debug->RevertToggleVisible();
                },
                kDebugTapIntervalMs, kDebugTaps);
        }
    _policy = ResManager::Instance().LoadText("userPolicy/privacypolicy");
    _agreeMent = ResManager::Instance().LoadText("userPolicy/useragreement");

    // Handlers that work only with singletons and static calls capture nothing; those that call a
    // member are bound with this further down.
    BindClick(btnClose, [] { CloseSettingPage(); });
    BindClick(btnRealname, [] {
        RealnameCertification::ShowCertificationUI();
        Usager::Record(UsageConst::SETTING_NAME_CLICK);
    });
    BindClick(btnFeedback, [] {
        EmailHelper::Show(engine::Config::GetString("app.serviceEmail"), "【Tovrina】问题反馈");
        Usager::Record("Setting_Feedback_Click");
    });
    BindClick(btnAgreement, [] {
        Usager::Record(UsageConst::SETTING_USER_CLICK, {KeyValuePairExt::Paired("source", "enter")});
        UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_POLICY_AGREE, {}, true);
    });
    BindClick(btnAreement_b, [] {
        Usager::Record(UsageConst::SETTING_PRIVACY_CLICK, {KeyValuePairExt::Paired("source", "enter")});
        UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_POLICY_AGREE, {}, true);
    });
    BindClick(btnCashHistory, [] {
        CashController::GetInstance().OpenCashHistory();
        Usager::Record("Setting_Record_Click");
    });
    BindClick(btnDrawCash, [] {
        CashController::GetInstance().OpenDrawCach();
        // The balance is read inside the handler, so the event carries the amount at the click and
        // not the one at window creation.
        Usager::Record("Setting_Cash_Click", {KeyValuePairExt::Paired("balance", BalanceYuan())});
    });
    BindClick(btnShare, this, &MySettingNew::OnShareToWX);
    BindClick(btnSetting, this, &MySettingNew::SettingButtonClick);
    BindClick(btnCashProfit, this, &MySettingNew::CashProfitClick);
    BindClick(btnLottery, this, &MySettingNew::ToLotteryView);
    BindClick(btnFeedbackForm,
              [] { UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_FEEDBACK, {}, true); });

    if (version)
        version->SetText(engine::Format::Compose("当前版本：{0}", engine::Config::GetString("app.version")));
    RefreshRealnameButton();
    // The listeners hold a Ref and test it on each event, so an event that arrives after the
    // window is gone does nothing.
    engine::Ref<MySettingNew> self(this);
    // The returned ids are kept because DestroyUIComponents needs them, together with the same
    // event names, to remove the listeners.
    certifiedListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_REALNAME_CERTIFICATION_SUCC, std::function<void()>([self] {
            if (self) self->RefreshRealnameButton();
        }));
    withdrawInfoListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_REFRESH_CASH_WITHDRAW_INFO, std::function<void()>([self] {
            if (self) self->RefreshCashInfo();
        }));
}

void MySettingNew::DestroyUIComponents() {
    // An id of 0 means that nothing is registered. InitUIComponents may not have run, so each id
    // is tested before its removal.
    if (certifiedListener_)
        EventManager::Instance().RemoveEventListener(BuildGameDefine::EVEENT_REALNAME_CERTIFICATION_SUCC,
                                                     certifiedListener_);
    if (withdrawInfoListener_)
        EventManager::Instance().RemoveEventListener(BuildGameDefine::EVEENT_REFRESH_CASH_WITHDRAW_INFO,
                                                     withdrawInfoListener_);
    // Both ids go back to 0, so a second call removes nothing.
    certifiedListener_ = withdrawInfoListener_ = 0;
}

// Runs at each showing and again on the withdrawal refresh event. It reads caches only, so it can
// be called at any time, and widgets absent from the template are skipped.
void MySettingNew::RefreshCashInfo() {
    if (txtId) txtId->SetText("ID:" + RedPacketController::GetInstance().userId());
    // The size tag makes the currency sign smaller than the number: a balance text of 1.50 is
    // followed by the sign at size 26.
    if (txtCashAmount)
        txtCashAmount->SetText(engine::Format::Compose("{0}<size=26>元</size>", BalanceYuan()));
}

// The window is cached, so whatever can change between two showings is set here and not in
// InitUIComponents.
void MySettingNew::OnShow() {
    // A missing "extra_source" resets the field to empty, so a reused window does not report the
    // opener of an earlier showing.
    source = ParamGet<std::string>(paramData, "extra_source").value_or(std::string());
    RefreshRealnameButton();
    RefreshCashInfo();
    Usager::Record("Setting_Pop_Show", {KeyValuePairExt::Paired("balance", BalanceYuan()),
                                        KeyValuePairExt::Paired("source", source)});
    // The query follows the first fill: the page shows the cached balance at once, and the refresh
    // listener replaces it later. The show event above therefore reports the balance known before
    // this query.
    CashController::GetInstance().QueryCashWithdrawInfo();
    // Without page information or a fragment list, both labels keep the text they had.
    if (auto info = LotteryController::GetInstance().lotteryPageInfo(); info && info->fragment) {
        for (const LotteryFragment& fragment : *info->fragment) {
            // Every award type other than "mobile" goes to the television label. If two fragments
            // fall to the same label, the later one in the list stays.
            const bool mobile = fragment.award_type == "mobile";
            engine::Text* text = mobile ? phoneText.Get() : tvText.Get();
            if (!text) continue;
            text->SetText(engine::Format::Compose("<b><size=42>{0}</size></b><color=#b8490999>{1}</color>",
                                                  LotteryFragment::NumText(fragment.user_get_num),
                                                  mobile ? "手机碎片" : "电视碎片"));
        }
    }
    if (txtName) {
        auto title = AchievemrntManager::Instance().GetCurrentAchiModel();
        txtName->SetText(title ? title->title : std::string());
    }
    // One number feeds both displays, with 10000 as the full bar: 2550 sets the slider to 0.255
    // and the text to 25.50%. The two divisors must change together, or bar and text disagree.
    const int exp = CashProfitController::GetInstance().userExpCache();
    if (cashSlider) cashSlider->SetValue(static_cast<float>(exp) / 10000.0f);
    if (progressText) progressText->SetText(engine::Format::Compose("{0:N2}%", exp / 100.0));
    // With the welfare center on, only myReward2 is shown of these four; with it off, myReward1
    // and the two fragment labels take its place.
    const bool welfare = ABHelper::EnableWelfareCenter();
    SetShown(myReward2.Get(), welfare);
    SetShown(phoneText.Get(), !welfare);
    SetShown(tvText.Get(), !welfare);
    SetShown(myReward1.Get(), !welfare);
}

void MySettingNew::OnClose(bool back) {
    Usager::Record("Setting_Pop_Close", {KeyValuePairExt::Paired("type", back ? "sys" : "btn")});
}

// Hides the whole button object once the player is certified. It runs at creation, at each showing
// and on the certification event, so the entry also disappears while the page is open.
void MySettingNew::RefreshRealnameButton() {
    if (btnRealname) btnRealname->Owner()->SetActive(!RealnameCertification::RealNameCertifited());
}

void MySettingNew::SettingButtonClick() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_MY_SETTING_SWITCH, {}, true);
}

// The page is closed before the next one opens. After the close only singletons are used and no
// member is touched, so the order does not depend on this window staying alive.
void MySettingNew::CashProfitClick() {
    CloseSettingPage();
    CashProfitController::GetInstance().ShowCashProfitMainPage("dialog_bottom");
}

void MySettingNew::ToLotteryView() {
    CloseSettingPage();
    // The switch is read again at the click, and it is the same one that picks the reward labels
    // in OnShow.
    if (ABHelper::EnableWelfareCenter())
        WelfareCenter::ShowWelfareCenter();
    else
        LotteryView::ShowPage("setting");
}

// The result callback captures nothing, so it can still run after the page is closed. Only error
// code 0 marks today's share as done, while the click is recorded whatever the result.
void MySettingNew::OnShareToWX() {
    WXController::GetInstance().ShareToWX(engine::Config::GetString("app.downloadUrl"),
                                          "来Tovrina，一起盖楼领现金红包", "", 0,
                                          [](int errorCode, const std::string&) {
                                              if (errorCode == 0)
                                                  WXController::GetInstance().SetTodayHasWXShare(true);
                                          });
    Usager::Record("Setting_Share_Click");
}

}  // namespace game
