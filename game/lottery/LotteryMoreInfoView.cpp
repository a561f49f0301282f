/*
 * Fills the task rows and the sign-in strip from server data and turns taps on them into ads, task
 * calls and sign-in requests. UpdateMoreInfoView stores the sign-in state, the tasks and the
 * source, and the click handlers later act on those stored copies. Watching an ad comes before the
 * video task and before collecting the sign-in award, while the first sign-in and the other task
 * go ahead directly. Sign-in answers go to LotteryController, which shows the result, so the
 * callbacks never touch this view.
 */
#include "game/lottery/LotteryMoreInfoView.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/SelfCall.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryController.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsConst.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

// Text that does not parse as a colour gives white, which leaves a tinted image unchanged.
engine::Color Hex(std::string_view text) {
    return engine::Color::FromHex(text).value_or(engine::Color::White());
}

// Expects the caption in a child named "Text". A null button, child or component gives null, so
// callers test the result.
engine::Text* LabelOf(engine::Button* button) {
    engine::SceneObject* o = button ? button->Owner()->FindChild("Text") : nullptr;
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

std::string SignStatusName(SIGN_STATUS status) {
    switch (status) {
        case SIGN_STATUS::NOT_SIGN:
            return "NOT_SIGN";
        case SIGN_STATUS::WAIT_AWARD:
            return "WAIT_AWARD";
        case SIGN_STATUS::HAS_SIGN:
            return "HAS_SIGN";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "";
}

// ---- LotteryDayItem

void LotteryDayItem::Describe(engine::FieldVisitor& v) {
    v("iconImage", iconImage);
    v("dayText", dayText);
    v("getedSprite", getedSprite);
}

// The collected picture takes precedence over the prize. With 3 days signed, days 1 to 3 show it,
// while day 4 downloads its prize picture if it has a prize id above 0; without one the icon is
// left as it is.
void LotteryDayItem::UpdateDayItem(const LotterySignAward& award, int totalSignInNum) {
    if (dayText) dayText->SetText(engine::Format::Compose("{0}天", award.day_num));
    if (!iconImage) return;
    if (totalSignInNum >= award.day_num)
        iconImage->SetSprite(getedSprite);
    else if (award.prize_id > 0)
        AsyncImageDownload::Instance().SetAsyncImage(award.image, iconImage.Get(), nullptr);
}

// ---- LotteryMoreInfoView

void LotteryMoreInfoView::Describe(engine::FieldVisitor& v) {
    v("videoTitle", videoTitle);
    v("videoButton", videoButton);
    v("workerTitle", workerTitle);
    v("workerButton", workerButton);
    v("dayTitle", dayTitle);
    v("dayButton", dayButton);
    v("signItem", signItem);
    v("dayItem", dayItem);
    v("dayItems", dayItems);
}

void LotteryMoreInfoView::Start() {
    // Takes the handler as a member pointer so all three buttons share one null check and the same
    // 1000 ms tap filter.
    auto bind = [this](const engine::Ref<engine::Button>& button, void (LotteryMoreInfoView::*handler)()) {
        if (button)
            OnAntiShakeClickListener::AddAntiShakeListener(button->onClick, SelfCall(this, handler),
                                                           kAntiShakeMs);
    };
    bind(videoButton, &LotteryMoreInfoView::VideoButtonClick);
    bind(workerButton, &LotteryMoreInfoView::WorkerButtonClick);
    bind(dayButton, &LotteryMoreInfoView::DayButtonClick);
}

// Either part may be missing. Without sign data the strip and its button keep their last look, but
// the task rows are still refreshed; without tasks the rows stay as they were.
void LotteryMoreInfoView::UpdateMoreInfoView(const std::optional<LotterySign>& newSign,
                                             const std::optional<std::vector<LotteryTask>>& newTasks,
                                             const std::string& src) {
    sign = newSign;
    tasks = newTasks;
    source = src;
    if (sign) {
        for (size_t i = 0; i < dayItems.size(); ++i) {
            if (!dayItems[i]) continue;
            // Items and awards are paired by position, not by day number. With 7 items and 5
            // awards, the last two get null here and are hidden.
            const LotterySignAward* award = LotteryHelper::At(sign->award, static_cast<int>(i));
            dayItems[i]->Owner()->SetActive(award != nullptr);
            if (award) dayItems[i]->UpdateDayItem(*award, sign->total_sign_in_num);
        }
        if (dayButton) {
            // One status drives both the caption and the tint, so the two always agree.
            SIGN_STATUS status = sign->getSignStatus();
            if (engine::Text* label = LabelOf(dayButton.Get()))
                label->SetText(status == SIGN_STATUS::NOT_SIGN     ? "去领取"
                               : status == SIGN_STATUS::WAIT_AWARD ? "领碎片"
                                                                   : "明日继续");
            // The last two hex digits are the alpha: 4c is 76 of 255, about 30 percent. The button
            // only looks faded and still takes taps, which DayButtonClick records without any
            // request.
            if (auto* bg = dayButton->Owner()->GetComponent<engine::Image>())
                bg->SetColor(Hex(status == SIGN_STATUS::HAS_SIGN ? "#ffffff4c" : "#ffffffff"));
        }
    }
    // TaskOf returns a copy; the pointer to it is valid only for this call, so RefreshTaskItem
    // must not store it.
    if (auto task = TaskOf(LotteryTask::WATCH_AD))
        RefreshTaskItem(videoTitle.Get(), videoButton.Get(), &*task);
    if (auto task = TaskOf(LotteryTask::COMPOUND_20))
        RefreshTaskItem(workerTitle.Get(), workerButton.Get(), &*task);
    if (!sign) return;
    // Must come before the SetActive calls below, since it compares the old visibility with the
    // new one to see whether the height has to change. When they already match, the panel keeps
    // its present height, so the template's height has to suit its initial state.
    if (signItem && signItem->ActiveSelf() != sign->enable) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Owner()->GetTransform())) {
            rect->SetSizeWithCurrentAnchors(false, sign->enable ? kHeightWithSignIn : kHeightWithoutSignIn);
            // The parent is laid out at once, so its other children move with the new height
            // instead of waiting for the next layout pass.
            if (auto* parent = dynamic_cast<engine::RectTransform*>(rect->Parent()))
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
        }
    }
    if (signItem) signItem->SetActive(sign->enable);
    if (dayItem) dayItem->SetActive(sign->enable);
}

// A completed task shows its completion caption and its button is disabled. The button is enabled
// again when a later update brings the task back unfinished.
void LotteryMoreInfoView::RefreshTaskItem(engine::Text* titleView, engine::Button* btn,
                                          const LotteryTask* task) {
    if (!task || !titleView || !btn) return;
    titleView->SetText(task->getTaskTitle());
    bool complete = task->isTaskComplete();
    if (engine::Text* label = LabelOf(btn))
        label->SetText(complete ? task->getTaskCompleteAction() : task->getTaskAction());
    btn->SetInteractable(!complete);
}

// Returns a copy of the first task with this id, or nothing when the list is missing or has no
// such task.
std::optional<LotteryTask> LotteryMoreInfoView::TaskOf(const std::string& taskId) const {
    if (tasks)
        for (const LotteryTask& t : *tasks)
            if (t.task_id == taskId) return t;
    return std::nullopt;
}

void LotteryMoreInfoView::VideoButtonClick() {
    ProcessTaskItemClick(TaskOf(LotteryTask::WATCH_AD));
}

void LotteryMoreInfoView::WorkerButtonClick() {
    ProcessTaskItemClick(TaskOf(LotteryTask::COMPOUND_20));
}

void LotteryMoreInfoView::ProcessTaskItemClick(const std::optional<LotteryTask>& task) {
    if (!task) return;
    const char* status = task->isTaskComplete() ? "get" : "todo";
    Usager::Record("Lucky_Task_Click", {KeyValuePairExt::Paired("source", task->task_id),
                                        KeyValuePairExt::Paired("status", status)});
    Usager::Record("Fragment_Luckphone_task_click",
                   {KeyValuePairExt::Paired("source", source), KeyValuePairExt::Paired("type", task->task_id),
                    KeyValuePairExt::Paired("status", status)});
    if (task->isTaskComplete()) return;
    if (task->task_id != LotteryTask::WATCH_AD) {
        task->doTask();
        return;
    }
    // Copied because the ad's callback runs later, when the argument, a temporary made by the
    // click handler, no longer exists.
    LotteryTask videoTask = *task;
    AdsHelper::ShowSimpleRewardAd(
        AdsConst::Ad_LotteryRewardVideo, [videoTask] { videoTask.doTask(); }, {},
        [] { Usager::Record("Fragment_Luckphone_Ad_Show"); });
}

void LotteryMoreInfoView::DayButtonClick() {
    if (!sign) return;
    // Read once before acting, so the usage event below reports the status the player tapped on,
    // not the one that follows from it.
    SIGN_STATUS status = sign->getSignStatus();
    if (status == SIGN_STATUS::WAIT_AWARD) {
        // The award is requested from the ad's callback and not here. SelfCall ties that callback
        // to this view.
        AdsHelper::ShowSimpleRewardAd(AdsConst::Ad_LotterySignIn,
                                      SelfCall(this, &LotteryMoreInfoView::SignAward), {},
                                      [] { Usager::Record("Fragment_Luckphone_Ad_Show"); });
    } else if (status == SIGN_STATUS::NOT_SIGN) {
        SignIn();
    }
    Usager::Record("Fragment_Luckphone_check_click",
                   {KeyValuePairExt::Paired("source", source),
                    KeyValuePairExt::Paired("status", SignStatusName(status))});
    Usager::Record("Lucky_Check_Btn_Click", {KeyValuePairExt::Paired("source", sign->total_sign_in_num)});
}

void LotteryMoreInfoView::SignIn() {
    // The callback captures a copy of the source instead of this view, so the answer can still be
    // shown after the page has closed.
    std::string src = source;
    LotteryApi::Sign([src](bool ok, std::optional<LotterySignResult> result) {
        if (!ok) return LotteryApi::ShowFailure();
        LotteryController::GetInstance().ShowSignInResultDialog(src, result);
    });
}

// Runs as the ad's callback from DayButtonClick. Unlike SignIn, any failure here shows the same
// fixed network error text.
void LotteryMoreInfoView::SignAward() {
    std::string src = source;
    LotteryApi::GetLotterySignAward([src](bool ok, std::optional<LotterySignAwardResult> result) {
        if (ok)
            LotteryController::GetInstance().ShowSignAwardResultDialog(src, result);
        else
            UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
    });
}

}  // namespace game
