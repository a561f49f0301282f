/*
 * Runs the lucky draw's page: it requests the notice and the page info, passes the controller's
 * cached info to four sub-views and reacts to events from the dialogs and cards. A refresh event
 * names an action; actions that come with a result dialog wait in lotteryRefreshAction until the
 * dismiss event, the others are drawn at once. Clicks on a tip or a card may start a reward ad,
 * whose callback claims a reward or starts a draw. The tip listener lives from OnShow to OnClose,
 * the other listeners from InitUIComponents to DestroyUIComponents.
 */
#include "game/lottery/LotteryView.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/OffilineAlertUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryController.h"
#include "game/lottery/LotteryMoreInfoView.h"
#include "game/lottery/LotteryMyRewardView.h"
#include "game/lottery/LotteryNewRewardView.h"
#include "game/lottery/LotteryPlayView.h"
#include "game/net/ApiException.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsConst.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/StartTimeRecord.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

const std::string kExtraChanceToast = "已领取，抽奖机会+1";

void RecordAdShow() {
    Usager::Record("Fragment_Luckphone_Ad_Show");
}

}  // namespace

void LotteryView::ShowPage(const std::string& source) {
    // Stamped before the dialog opens, so it is already set when OnShow calls RecordLotteryTime on
    // the same object.
    StartTimeRecord::Instance().lotteryClickTime = engine::Clock::LocalNow();
    ParamMap param{{"extra_source", source}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_LOTTERY_VIEW, param, true);
}

void LotteryView::ClosePage() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_LOTTERY_VIEW);
}

void LotteryView::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    // The sub-views are visited as plain objects; InitUIComponents takes their script components
    // from them.
    v("content", content);
    v("playObject", playObject);
    v("myRewardObject", myRewardObject);
    v("newRewardObject", newRewardObject);
    v("moreInfoObject", moreInfoObject);
    v("pemloIcon", pemloIcon);
}

void LotteryView::InitUIComponents() {
    playScript = ComponentOn<LotteryPlayView>(playObject);
    myRewardScript = ComponentOn<LotteryMyRewardView>(myRewardObject);
    newRewardScript = ComponentOn<LotteryNewRewardView>(newRewardObject);
    moreInfoScript = ComponentOn<LotteryMoreInfoView>(moreInfoObject);

    engine::SceneObject* root = Owner();
    // Gives an empty reference when the path or its Button component is missing, instead of
    // reading through a null object.
    auto button = [root](const char* path) {
        engine::SceneObject* o = root->FindChild(path);
        return engine::Ref<engine::Button>(o ? o->GetComponent<engine::Button>() : nullptr);
    };
    BindClick(button("Top/BackBtn"), this, &LotteryView::BackButtonClick);
    BindClick(button("Top/RuleBtn"), this, &LotteryView::OnRuleBtnClick);
    BindClick(button("PemloIcon/CloseBtn"), this, &LotteryView::ClosePemloIcon);

    EventManager& events = EventManager::Instance();
    // These lambdas hold a raw pointer to the view, so they must be removed before it goes away.
    // Passing this as the owner lets DestroyUIComponents remove them with one call.
    events.AddEventListener(
        BuildGameDefine::EVENT_LOTTERY_INFO_REFRESH,
        [this](const EventArgs* args) { OnLotteryInfoRefresh(args); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_LOTTERY_CARD_BUTTON_CLICK,
        [this](const EventArgs* args) { OnLotteryCardBtnClick(args); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_LOTTERY_DIALOG_DISMISS, [this] { OnLotteryDialogDismiss(); }, this);
}

void LotteryView::DestroyUIComponents() {
    EventManager::Instance().RemoveEventListeners(this);
}

void LotteryView::OnShow() {
    // Reset on each showing, so that every opening of the page can count one page view.
    hasPVRecorded = false;
    StartTimeRecord::Instance().RecordLotteryTime();
    // The handle is kept because OnClose removes this listener alone. Each OnShow needs its
    // OnClose: a second showing without one would overwrite the handle and leave two listeners
    // answering a single tap.
    tipListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_LOTTERY_TIP_BUTTON_CLICK,
        [this](const EventArgs* args) { OnLotteryTipBtnClick(args); }, this);
    // Must be set before GetLotteryNotify, whose callback shows nothing while this is false.
    LotteryController::GetInstance().isShowingPage = true;
    // Read before the requests and sub-view updates that pass the source on. Parameters that are
    // not a map leave the old source in place; a map without "extra_source" clears it.
    if (AsParamMap(paramData)) source = ParamGet<std::string>(paramData, "extra_source").value_or("");
    GetLotteryNotify();
    GetLotteryInfo();
    AdsHelper::ShowPemloIconAd(AdsConst::Ad_LotteryPemloIcon, pemloIcon.Get(), true, [](bool ok) {
        if (ok) Usager::Record("Lucky_Page_pemloicon_show");
    });
}

void LotteryView::OnClose(bool back) {
    EventManager::Instance().RemoveEventListener(BuildGameDefine::EVENT_LOTTERY_TIP_BUTTON_CLICK,
                                                 tipListener_);
    LotteryController::GetInstance().isShowingPage = false;
    AdsHelper::DestroyIconAd(AdsConst::Ad_LotteryPemloIcon);
    // "sys" marks a close that arrives with back set; the page's own back button records "btn" in
    // BackButtonClick.
    if (back) Usager::Record("Lucky_Page_Close", {KeyValuePairExt::Paired("source", "sys")});
    OffilineAlertUI::ContinueTryShowByOutsideNotify();
    CashController::GetInstance().QueryCashWithdrawInfo();
}

// The callback takes a copy of the source and no reference to the view, so it can outlive the
// page. Whether the page is still open is asked of the controller, and a failed call simply shows
// up as a missing notice.
void LotteryView::GetLotteryNotify() {
    std::string src = source;
    LotteryApi::GetLotteryNotify([src](bool /*ok*/, std::optional<LotteryNotify> notice) {
        LotteryController& controller = LotteryController::GetInstance();
        if (notice && controller.isShowingPage && notice->canShow()) controller.ShowNotifyDialog(src, notice);
    });
}

// The answer is used here only to record the page view. The parts that need page info are drawn in
// OnLotteryInfoRefresh from the controller's copy.
void LotteryView::GetLotteryInfo() {
    engine::Ref<LotteryView> self(this);
    LotteryApi::QueryInfo([self](bool ok, std::optional<LotteryPageInfo> info, const Rx::Error& error) {
        // Stops when the view is gone or this showing has been counted, so a further answer does
        // not record twice.
        if (!self || self->hasPVRecorded) return;
        std::string status;
        if (ok) {
            Usager::Record("Lucky_Page_Show",
                           {KeyValuePairExt::Paired("source", info ? info->GetTotalFragmentNum() : 0.0f),
                            KeyValuePairExt::Paired("entrance", self->source)});
            status = "on";
        } else {
            const auto* api = error.As<ApiException>();
            // Switched off and suspended are known states and count as a page view with their
            // status. Any other error returns early and leaves hasPVRecorded false, so a later
            // success in the same showing can still be counted.
            if (api && api->errorCode == kErrorOff)
                status = "off";
            else if (api && api->errorCode == kErrorSuspend)
                status = "suspend";
            else
                return;
        }
        Usager::Record("Fragment_Luckphone_Show", {KeyValuePairExt::Paired("source", self->source),
                                                   KeyValuePairExt::Paired("status", status)});
        self->hasPVRecorded = true;
    });
    // Runs without waiting for the answer, since this sub-view needs only the source and no page
    // info.
    UpdateNewReward();
}

void LotteryView::UpdatePlay(const LotteryPageInfo& info) {
    if (playScript) playScript->UpdatePlayView(info, source);
}

void LotteryView::UpdateMyReward(const LotteryPageInfo& info) {
    if (myRewardScript) myRewardScript->UpdateMyRewardView(info.fragment, source);
}

void LotteryView::UpdateNewReward() {
    if (newRewardScript) newRewardScript->UpdateNewRewardView(source);
}

void LotteryView::UpdateMoreInfo(const LotteryPageInfo& info) {
    if (moreInfoScript) moreInfoScript->UpdateMoreInfoView(info.sign_in, info.tasks, source);
}

// Needs both cached page info and a named action; without either the event is dropped and a
// waiting action stays as it was.
void LotteryView::OnLotteryInfoRefresh(const EventArgs* args) {
    std::optional<LotteryPageInfo> info = LotteryController::GetInstance().lotteryPageInfo();
    const auto* refresh = EventArgs::As<LotteryRefreshEventArgs>(args);
    if (!info || !refresh || refresh->action.empty()) return;
    const std::string& action = refresh->action;
    // There is one slot only, so a newer action replaces one that is still waiting for its dialog.
    lotteryRefreshAction = action;
    if (action == LotteryConst::REFRESH_ACTION_PLAY || action == LotteryConst::REFRESH_ACTION_REDEEM ||
        action == LotteryConst::REFRESH_ACTION_NEW_USER_TASK || action == LotteryConst::REFRESH_ACTION_SIGN ||
        action == LotteryConst::REFRESH_ACTION_SIGN_AWARD)
        return;  // applied when the dialog that came with it is dismissed
    // What follows is drawn right away, so the slot is emptied; otherwise the next dismissed
    // dialog would draw it again.
    lotteryRefreshAction.reset();
    if (action == LotteryConst::REFRESH_ACTION_DAILY_TASK) {
        UpdatePlay(*info);
        UpdateMoreInfo(*info);
        return;
    }
    // An action without a rule of its own redraws all four parts.
    UpdatePlay(*info);
    UpdateMyReward(*info);
    UpdateNewReward();
    UpdateMoreInfo(*info);
}

// The info is read again at this moment, so the page shows the controller's present state and not
// the one from when the action was parked. A dismissed dialog with nothing parked changes nothing.
void LotteryView::OnLotteryDialogDismiss() {
    std::optional<LotteryPageInfo> info = LotteryController::GetInstance().lotteryPageInfo();
    if (!info || !lotteryRefreshAction) return;
    // Copied before the reset, which destroys the stored string. Emptying the slot first means
    // each parked action is applied once, even if several dialogs close in a row.
    const std::string action = *lotteryRefreshAction;
    lotteryRefreshAction.reset();
    if (action == LotteryConst::REFRESH_ACTION_PLAY) {
        UpdatePlay(*info);
        UpdateMyReward(*info);
    } else if (action == LotteryConst::REFRESH_ACTION_REDEEM) {
        UpdateMyReward(*info);
    } else if (action == LotteryConst::REFRESH_ACTION_NEW_USER_TASK) {
        UpdateMyReward(*info);
        UpdateNewReward();
    } else if (action == LotteryConst::REFRESH_ACTION_DAILY_TASK) {
        UpdatePlay(*info);
        UpdateMoreInfo(*info);
    } else if (action == LotteryConst::REFRESH_ACTION_SIGN ||
               action == LotteryConst::REFRESH_ACTION_SIGN_AWARD) {
        // A sign-in result carries draw chances and fragments, and the sign-in state itself is
        // shown in the more-info part, so three parts are redrawn.
        UpdatePlay(*info);
        UpdateMyReward(*info);
        UpdateMoreInfo(*info);
    }
}

void LotteryView::OnLotteryTipBtnClick(const EventArgs* args) {
    const auto* click = EventArgs::As<LotteryTipClickEventArgs>(args);
    if (!click || click->type.empty()) return;
    const std::string& type = click->type;
    engine::Ref<LotteryView> self(this);
    if (type == LotteryConst::TIPS_LOTTERY_MAINTAIN) {
        // Only the plain maintenance type closes the page. The variant that can be cancelled
        // matches no branch here, so the page stays open behind it.
        ClosePage();
    } else if (type == LotteryConst::TIPS_TASK_GUIDE) {
        ScrollToBottom();
    } else if (type == LotteryConst::TIPS_RESULT_THANKS) {
        std::optional<LotteryPageInfo> info = LotteryController::GetInstance().lotteryPageInfo();
        // The thanks tip sends this type from its plain button too. With the video task used up
        // the click ends here and no ad is started.
        if (!info || info->isVideoTaskComplete()) return;
        // The steps depend on each other: the ad's callback claims the watch_ad task, and only a
        // successful claim starts the next draw, because the claim is what adds the chance.
        AdsHelper::ShowSimpleRewardAd(
            AdsConst::Ad_LotteryRewardVideo,
            [self] {
                LotteryApi::TryDoTask(LotteryTask::WATCH_AD,
                                      [self](bool ok, std::optional<LotteryTaskResult>) {
                                          if (!ok) return LotteryApi::ShowFailure();
                                          UIManager::GetInstance().ShowToastBox(kExtraChanceToast, 2);
                                          // The claim and its toast go ahead even if the view is
                                          // gone; just the draw needs a living view and play
                                          // script.
                                          if (self && self->playScript) self->playScript->StartPlay();
                                      });
            },
            {}, RecordAdShow);
    } else if (type == LotteryConst::REWARD_DIALOG_SIGN_RESULT_TO_GET_AWARD) {
        AdsHelper::ShowSimpleRewardAd(
            AdsConst::Ad_LotterySignIn,
            [self] {
                // The award is requested from the ad's callback and not from the click itself.
                LotteryApi::GetLotterySignAward(
                    [self](bool ok, std::optional<LotterySignAwardResult> result) {
                        // The result dialog belongs to the controller, so it can still be shown
                        // after the view is gone, then with an empty source.
                        if (ok)
                            LotteryController::GetInstance().ShowSignAwardResultDialog(
                                self ? self->source : "", result);
                        else
                            UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
                    });
            },
            {}, RecordAdShow);
    }
}

void LotteryView::OnLotteryCardBtnClick(const EventArgs* args) {
    const auto* card = EventArgs::As<LotteryCardClickEventArgs>(args);
    if (!card) return;
    engine::Ref<LotteryView> self(this);
    // One draw step serves both ways: with a card it is handed to the ad as a callback, without
    // one it runs at once. It tests the reference because the view may be gone by the time an ad
    // ends.
    auto draw = [self] {
        if (self && self->playScript) self->playScript->StartPlay();
    };
    if (card->usingCard)
        AdsHelper::ShowSimpleRewardAd(AdsConst::Ad_LotteryCardReward, draw, {}, RecordAdShow);
    else
        draw();
}

void LotteryView::ScrollToBottom() {
    if (!content) return;
    engine::Transform* t = content->GetTransform();
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    // The target is half the content's height: a height of 1200 moves it to y 600. Without a
    // RectTransform the height counts as 0 and the target is y 0.
    float height = rect ? rect->GetRect().height : 0;
    engine::Tweens::LocalMove(t, {0, height * 0.5f, 0}, kScrollSeconds);
}

void LotteryView::BackButtonClick() {
    ClosePage();
    Usager::Record("Lucky_Page_Close", {KeyValuePairExt::Paired("source", "btn")});
}

void LotteryView::OnRuleBtnClick() {
    Usager::Record("Lucky_Rule_Click");
    Lottery::GetInstance().gotoRuleActivity(Lottery::RULE_LUCKY_DRAW, source);
}

void LotteryView::ClosePemloIcon() {
    // This only hides the icon's object; the ad itself is destroyed in OnClose.
    if (pemloIcon) pemloIcon->SetActive(false);
    Usager::Record("Lucky_Page_pemloicon_close");
}

}  // namespace game
