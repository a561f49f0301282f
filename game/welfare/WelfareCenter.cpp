/*
 * Drives the welfare page as a view over stored server state. Showing the page sends two queries;
 * their answers go into the WelfareCenterController store and come back as two events, whose
 * handlers read the store again and redraw the panels. The handlers take nothing from the event
 * itself, so a claim made elsewhere that raises the same events redraws the page too. The first
 * info refresh after a showing also records the page view and decides whether to sign the player
 * in; flags reset in OnShow keep both to once per showing.
 */
#include "game/welfare/WelfareCenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/SelfCall.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/welfare/WelfareCenterApi.h"
#include "game/welfare/WelfareCenterController.h"
#include "game/welfare/WelfareMyReward.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "game/welfare/WelfareSignReward.h"
#include "game/welfare/WelfareTaskPanels.h"

namespace game {

namespace {

// The usage record takes text, and std::to_string on a bool would give "1" or "0" instead of these
// words.
const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void WelfareCenter::ShowWelfareCenter() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_WELFARE_CENTER, {}, true);
}

void WelfareCenter::CloseWelfareCenter() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_WELFARE_CENTER);
}

// pemloIcon is not listed because InitUIComponents finds it by object name; the five fields here
// come from the template.
void WelfareCenter::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("myReward", myReward);
    v("userTaskObj", userTaskObj);
    v("userTask", userTask);
    v("signReward", signReward);
    v("dailyTask", dailyTask);
}

void WelfareCenter::InitUIComponents() {
    engine::SceneObject* root = Owner();
    pemloIcon = engine::Ref<engine::SceneObject>(GameUtils::DeepFindChild(root, "IconAd"));
    BindClick(FindComponent<engine::Button>(root, "CloseBtn"), this, &WelfareCenter::CloseButtonClick);
    BindClick(FindComponent<engine::Button>(root, "RulesBtn"), this, &WelfareCenter::RulesButtonClick);
    EventManager& events = EventManager::Instance();
    // Both listeners are registered under this page as owner, the key by which DestroyUIComponents
    // removes them together.
    events.AddEventListener(BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_HOT_TASK,
                            SelfCall(this, &WelfareCenter::NewUserTaskData), this);
    events.AddEventListener(BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_INFO,
                            SelfCall(this, &WelfareCenter::WelfareCenterInfo), this);
}

void WelfareCenter::DestroyUIComponents() {
    EventManager::Instance().RemoveEventListeners(this);
}

void WelfareCenter::OnShow() {
    // The flags are set before the queries go out, so that a refresh raised by either answer finds
    // them ready. If a query from an earlier showing is still running, nothing new is sent and its
    // answer serves this showing.
    isInit = false;
    needAutoSignIn = true;
    isShowing = true;
    WelfareCenterApi::QueryWelfareCenterInfo();
    WelfareCenterApi::QueryWelfareCenterHotFragment();
    // A template without an "IconAd" object shows no ad. The click callback captures nothing, so
    // it does not depend on the page still existing.
    if (pemloIcon)
        AdsHelper::ShowPemloIconAd(IconAdPlacement, pemloIcon.Get(), true, {},
                                   [] { Usager::Record("Benefit_Pemlo_Click"); });
}

void WelfareCenter::OnClose(bool back) {
    // With both flags down, an info answer that comes after closing still redraws the panels but
    // starts no sign-in.
    needAutoSignIn = false;
    isShowing = false;
    AdsHelper::DestroyIconAd(IconAdPlacement);
    UIWindow::OnClose(back);
}

void WelfareCenter::CloseButtonClick() {
    CloseWelfareCenter();
}

void WelfareCenter::RulesButtonClick() {
    Lottery::GetInstance().gotoRuleActivity("building_fuli", "fuli_main");
}

void WelfareCenter::WelfareCenterInfo() {
    auto info = WelfareCenterController::GetInstance().welfareCenterInfo();
    if (!info) return;
    // A panel whose part is absent from the stored info is left as it was last drawn.
    if (myReward && info->fragment) myReward->UpdateMyReward(*info->fragment);
    if (signReward && info->sign_in) signReward->UpdateSignReward(*info->sign_in);
    if (dailyTask && info->tasks) dailyTask->UpdateDailyTask(info->tasks);
    if (!isInit) {
        isInit = true;
        auto hot = WelfareCenterController::GetInstance().welfareCenterHotTaskInfo();
        // The two queries are answered independently, so the hot-task record may be missing or
        // from an earlier answer at this point. A missing record or list counts as new and is
        // recorded as "True".
        const bool isNew =
            !hot || !hot->hot_fragment ||
            hot->hot_fragment->size() < static_cast<size_t>(WelfareNewUserTask::MinHotFragments);
        Usager::Record("Benefit_Page_Show",
                       {KeyValuePairExt::Paired("num", std::to_string(info->GetTotalFragmentNum())),
                        KeyValuePairExt::Paired(
                            "sign", std::to_string(info->sign_in ? info->sign_in->total_sign_in_num : 0)),
                        KeyValuePairExt::Paired("new", std::string(BoolText(isNew)))});
    }
    if (needAutoSignIn && isShowing) {
        // Cleared before the request, because a successful sign-in raises the info refresh again
        // and so re-enters this method. It is also cleared when today is already signed in, so
        // just the first refresh of a showing decides.
        needAutoSignIn = false;
        if (info->sign_in && !info->sign_in->today_sign_in) {
            engine::Ref<WelfareCenter> self(this);
            WelfareCenterApi::WelfareCenterSignIn(
                [self](bool ok, std::optional<WelfareCenterSignInResp> resp) {
                    // The Ref is tested first because the answer may come after the page is gone
                    // or closed. The answer was merged into the store before this callback, so
                    // returning here skips the dialog and not the reward data.
                    if (!self || !self->isShowing) return;
                    if (!ok || !resp) {
                        // The next showing tries again.
                        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
                        return;
                    }
                    // An answer without a prize list still opens the dialog, with an empty list.
                    WelfareSignSuccessDialog::ShowDialog(
                        resp->prize_list.value_or(std::vector<WelfareCenterPrize>{}));
                });
        }
    }
}

// Redraws the hot-task panel alone; the page-view record and the sign-in hang on the info event
// and are not touched here.
void WelfareCenter::NewUserTaskData() {
    auto hot = WelfareCenterController::GetInstance().welfareCenterHotTaskInfo();
    if (hot && userTask) userTask->UpdateNewUserTask(*hot);
}

}  // namespace game
