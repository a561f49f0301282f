/*
 * Runs the two ways to earn fragments in the welfare center, a daily video and a set of
 * hot-fragment tiles. In both, a tap records a usage event and asks for a rewarded ad with
 * AddReward as a callback; AddReward then makes the claim and opens the prize dialog on success.
 * WelfareNewUserTask makes the tiles, hands them the task record and runs the pointing finger,
 * which a tap on a tile hides. Claims of each kind are held back by a busy flag in the API class.
 */
#include "game/welfare/WelfareTaskPanels.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/SelfCall.h"
#include "game/framework/UIManager.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/welfare/WelfareCenterApi.h"
#include "game/welfare/WelfareCenterController.h"
#include "game/welfare/WelfarePrizeDialogs.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;
constexpr float kFingerScale = 1.15f;
constexpr float kFingerSeconds = 0.5f;
const std::string kClaimFailed = "领取失败，请稍后重试";

void Toast(const std::string& text) {
    UIManager::GetInstance().ShowToastBox(text, 2);
}

void NoAdNotice() {
    NoticeUI::ShowNotice(10019, 10020);
}

// Gives 0 until the center's record is there; the number is used only in usage events.
int FragmentsHeld() {
    auto info = WelfareCenterController::GetInstance().welfareCenterInfo();
    return info ? info->GetTotalFragmentNum() : 0;
}

void RebuildLayout(engine::SceneObject* o) {
    if (o)
        if (engine::RectTransform* rect = o->GetRectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

bool WelfareClaimBusy(bool inFlight) {
    if (inFlight) Toast("领取中，请稍后");
    return inFlight;
}

// ---- daily video

void WelfareDailyTask::Describe(engine::FieldVisitor& v) {
    v("getButton", getButton);
}

void WelfareDailyTask::Awake() {
    // Without a button there is nothing to label or listen to, so btnText stays empty too and
    // UpdateDailyTask tests both.
    if (!getButton) return;
    if (engine::SceneObject* text = getButton->Owner()->FindChild("Text"))
        btnText = engine::Ref<engine::Text>(text->GetComponent<engine::Text>());
    OnAntiShakeClickListener::AddAntiShakeListener(
        getButton->onClick, SelfCall(this, &WelfareDailyTask::WelfareDailyVideo), kAntiShakeMs);
}

void WelfareDailyTask::UpdateDailyTask(const std::optional<std::vector<WelfareCenterTask>>& tasks) {
    if (!tasks) return;
    for (const WelfareCenterTask& task : *tasks) {
        if (task.task_id != WelfareCenterTask::WATCH_AD) continue;
        // The first video task in the list decides. With a maximum of 5, a count of 4 keeps the
        // button on and a count of 5 turns it off until an update brings a lower count. A list
        // without such a task leaves the button as it was.
        const bool open = task.user_current_num < task.max_num;
        if (getButton) getButton->SetInteractable(open);
        if (btnText) btnText->SetText(open ? "领取" : "明日再来");
        return;
    }
}

void WelfareDailyTask::WelfareDailyVideo() {
    auto info = WelfareCenterController::GetInstance().welfareCenterInfo();
    std::optional<WelfareCenterTask> task =
        info ? info->QueryWelfareCenterTask(WelfareCenterTask::WATCH_AD) : std::nullopt;
    Usager::Record("Benefit_Daily_Task_Click",
                   {KeyValuePairExt::Paired("time", std::to_string(task ? task->user_current_num : 0))});
    // The tap itself claims nothing; the claim waits for the ad helper to call AddReward.
    AdsHelper::ShowRewardAd(AdPlacement, {}, NoAdNotice, {}, SelfCall(this, &WelfareDailyTask::AddReward));
}

void WelfareDailyTask::AddReward() {
    if (WelfareClaimBusy(WelfareCenterApi::IsDoWelfareCenterTask)) return;
    // The callback captures nothing, so a reply that comes after the panel is gone can still show
    // its toast or dialog.
    WelfareCenterApi::DoWelfareCenterTask(
        WelfareCenterTask::WATCH_AD, [](bool ok, std::optional<WelfareCenterTaskResp> resp) {
            if (!ok || !resp) {
                Toast(kClaimFailed);
                return;
            }
            // A reply without a prize list counts as an empty list rather than a failure.
            WelfareFragmentGetDialog::ShowDialog(
                resp->prize_list.value_or(std::vector<WelfareCenterPrize>{}));
        });
}

// ---- hot-fragment tile

void WelfareTaskItem::Describe(engine::FieldVisitor& v) {
    v("contengImage", contengImage);
}

void WelfareTaskItem::Awake() {
    if (auto* button = Owner()->GetComponent<engine::Button>())
        OnAntiShakeClickListener::AddAntiShakeListener(
            button->onClick, SelfCall(this, &WelfareTaskItem::TaskItemClick), kAntiShakeMs);
}

void WelfareTaskItem::OnEnable() {
    // OnEnable runs again whenever the tile is re-enabled, but the float loops forever. A second
    // one would start from wherever the tile then hangs and pull against the first, so the flag is
    // set once and never cleared.
    if (floating_) return;
    floating_ = true;
    engine::Transform* t = GetTransform();
    // A tile at y 100 moves up to 120 and back without end. The random duration and delay keep
    // neighbouring tiles out of step.
    engine::Tweens::LocalMoveY(t, t->LocalPosition().y + FloatHeight, engine::Random::Range(0.8f, 1.2f))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(engine::Random::Range(0.0f, 1.0f));
}

void WelfareTaskItem::UpdateItem(const std::string& key, const WelfareCenterHotTaskInfo& info,
                                 Callback onTap) {
    // The key names the fragment kind for the picture here and again for the claim in AddReward,
    // so the tile keeps it.
    title = key;
    taskInfo = info;
    callback = std::move(onTap);
    if (contengImage)
        AsyncImageDownload::Instance().SetAsyncImage(WelfareCenterAwardType::GetFragmentImageUrl(title),
                                                     contengImage.Get(), nullptr);
}

void WelfareTaskItem::TaskItemClick() {
    if (callback) callback();
    // The event carries the number of the attempt now starting: 2 done today gives "3", and no
    // record gives "1".
    const int done = taskInfo ? taskInfo->today_do_cnt : 0;
    Usager::Record("Benefit_NewTask_Click", {KeyValuePairExt::Paired("num", std::to_string(FragmentsHeld())),
                                             KeyValuePairExt::Paired("time", std::to_string(done + 1))});
    AdsHelper::ShowRewardAd(WelfareDailyTask::AdPlacement, {}, NoAdNotice, {},
                            SelfCall(this, &WelfareTaskItem::AddReward));
}

void WelfareTaskItem::AddReward() {
    // The limit is read from the copy stored by the last UpdateItem; at 3 done of 3 no claim is
    // sent. A tile that was never filled stops here as well.
    if (!taskInfo || taskInfo->today_do_cnt >= taskInfo->max_do_count) {
        Toast("今日领奖已达上限，明天再来吧");
        return;
    }
    if (WelfareClaimBusy(WelfareCenterApi::IsGetWelfareCenterHotFragment)) return;
    WelfareCenterApi::GetWelfareCenterHotFragment(
        title, [](bool ok, std::optional<WelfareCenterHotTaskResp> resp) {
            if (!ok || !resp) {
                Toast(kClaimFailed);
                return;
            }
            // The reply names a fragment kind but the count is set here, one per claim. The event
            // below uses the day's count from the reply, not the tile's stored copy.
            std::vector<WelfareCenterPrize> prizes{WelfareCenterPrize{resp->type, 1}};
            Usager::Record("Benefit_NewTask_Pop_Show",
                           {KeyValuePairExt::Paired("num", std::to_string(FragmentsHeld())),
                            KeyValuePairExt::Paired("time", std::to_string(resp->today_do_cnt))});
            WelfareFragmentGetDialog::ShowDialog(prizes);
        });
}

// ---- new-user task

void WelfareNewUserTask::Describe(engine::FieldVisitor& v) {
    v("taskItem", taskItem);
    v("finger", finger);
    v("contentParent", contentParent);
}

void WelfareNewUserTask::UpdateNewUserTask(const WelfareCenterHotTaskInfo& info) {
    const size_t hot = info.hot_fragment ? info.hot_fragment->size() : 0;
    // A missing list counts as 0. Below four fragments the panel hides and keeps its earlier
    // taskInfo and tiles.
    if (hot < static_cast<size_t>(MinHotFragments)) {
        Owner()->SetActive(false);
        // The parent is rebuilt before the grandparent, because the outer layout depends on the
        // size the inner one ends up with.
        if (engine::Transform* parent = GetTransform()->Parent()) {
            RebuildLayout(parent->Owner());
            if (engine::Transform* grand = parent->Parent()) RebuildLayout(grand->Owner());
        }
        return;
    }
    taskInfo = info;
    if (_items.empty() && taskItem && contentParent)
        for (size_t i = 0; i < hot; ++i) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(taskItem.Get(), contentParent.Get());
            if (!copy) continue;
            copy->GetTransform()->SetLocalScale(1.0f);
            copy->SetActive(true);
            _items.emplace_back(copy->GetComponent<WelfareTaskItem>());
        }
    RefreshData();
}

void WelfareNewUserTask::RefreshData() {
    if (!taskInfo || !taskInfo->hot_fragment) return;
    const auto& hot = *taskInfo->hot_fragment;
    // Each tile stores this callback, so it holds a reference it can test instead of a bare
    // pointer to the panel.
    engine::Ref<WelfareNewUserTask> self(this);
    // Tiles are made on the first fill: entries past them are not shown.
    for (size_t i = 0; i < hot.size() && i < _items.size(); ++i)
        if (_items[i])
            _items[i]->UpdateItem(hot[i], *taskInfo, [self] {
                if (self) self->HideFinger();
            });
    // The hint is given once per enabling: the first refresh with awards left shows it, and a
    // further refresh before OnDisable comes through here and hides it. At the daily maximum it is
    // not shown at all.
    if (fingerShow || taskInfo->today_do_cnt >= taskInfo->max_do_count) {
        HideFinger();
        return;
    }
    fingerShow = true;
    if (!finger) return;
    finger->SetActive(true);
    engine::Transform* t = finger->GetTransform();
    // A pulse stopped midway leaves the finger enlarged, say at 1.1. Killing the old tween and
    // resetting the scale makes the new one swing between 1.0 and 1.15 again, half a second each
    // way.
    engine::TweenManager::Kill(t);
    t->SetLocalScale(1.0f);
    engine::Tweens::Scale(t, kFingerScale, kFingerSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void WelfareNewUserTask::HideFinger() {
    if (!finger) return;
    // The pulse has no end of its own, so hiding the finger has to kill it. fingerShow stays as it
    // is, which keeps the next refresh from bringing the hint back.
    engine::TweenManager::Kill(finger->GetTransform());
    finger->SetActive(false);
}

// Clearing the flag lets the hint appear again on the first refresh after the panel is re-enabled.
void WelfareNewUserTask::OnDisable() {
    fingerShow = false;
}

}  // namespace game
