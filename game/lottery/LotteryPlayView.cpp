/*
 * Drives the prize ring from button press to outcome. StartPlay sends the draw request and starts
 * the Spin routine side by side; OnPlayAnswer stores the answer and clears isRequestResult, which
 * lets Spin leave its waiting laps and land. If the view is disabled mid-spin, OnDisable takes
 * over from Spin and marks the outcome as pending, to be opened later from the stored result.
 * isRotating covers the lights, isRequestResult the request, and a new draw needs both to be
 * false.
 */
#include "game/lottery/LotteryPlayView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/SelfCall.h"
#include "game/framework/TextConst.h"
#include "game/framework/UICornerImage.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryController.h"
#include "game/net/ApiException.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsConst.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

constexpr float kTopBob = 10.0f;
constexpr float kTopBobSeconds = 0.5f;
// Compared with the site id held by a slot, not with a slot index.
constexpr int kThanksSite = 5;
const std::string kExtraChanceToast = "已领取，抽奖机会+1";

}  // namespace

std::string DrawStatusName(DRAW_STATUS status) {
    switch (status) {
        case DRAW_STATUS::USE_CARD:
            return "USE_CARD";
        case DRAW_STATUS::HAS_CHANCE:
            return "HAS_CHANCE";
        case DRAW_STATUS::VIDEO_TASK:
            return "VIDEO_TASK";
        case DRAW_STATUS::OTHER_TASK:
            return "OTHER_TASK";
        case DRAW_STATUS::NO_CHANCE:
            return "NO_CHANCE";
    }
    // Reached only by a value outside the enumerators above; leaving out a default lets compilers
    // warn when a new status has no name here.
    return "";
}

// ---- LotteryPlayItem

void LotteryPlayItem::Describe(engine::FieldVisitor& v) {
    v("bgImage", bgImage);
    v("contentImage", contentImage);
    v("titleText", titleText);
    v("selColor", selColor);
}

void LotteryPlayItem::UpdateItem(const LotteryItem& item) {
    itemData = item;
    if (contentImage && !contentImage->ActiveSprite())
        AsyncImageDownload::Instance().SetAsyncImage(item.image, contentImage.Get(), nullptr);
    if (titleText) titleText->SetText(item.intro);
    // New prize data always starts unlit, which is why UpdatePlayView must not call this during a
    // spin.
    SetSelected(false);
}

void LotteryPlayItem::SetSelected(bool selected) {
    if (bgImage) bgImage->SetColor(selected ? selColor : engine::Color::White());
}

int LotteryPlayItem::GetSiteId() const {
    return itemData ? itemData->site_id : 0;
}

// ---- LotteryPlayView

void LotteryPlayView::Describe(engine::FieldVisitor& v) {
    v("bgAnimator", bgAnimator);
    v("playText", playText);
    v("playTopImage", playTopImage);
    v("slotItems", slotItems);
}

void LotteryPlayView::Awake() {
    if (engine::SceneObject* button = Owner()->FindChild("PlayBtn"))
        BindClick(engine::Ref<engine::Button>(button->GetComponent<engine::Button>()), this,
                  &LotteryPlayView::PlayButtonClick);
}

void LotteryPlayView::Start() {
    if (playTopImage) {
        // The resting height is read once, so the image swings between y and y + 10, half a second
        // each way, for as long as the tween runs.
        float y = playTopImage->LocalPosition().y;
        engine::Tweens::LocalMoveY(playTopImage.Get(), y + kTopBob, kTopBobSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void LotteryPlayView::OnDisable() {
    // The page closed: the spin routine has ended with the view, so the lights go off here and a
    // draw that was still to land opens its outcome all the same, now or when its answer comes.
    const bool cut = isRotating;
    // Cleared by hand because Spin no longer gets to call SetPlayEnd; left true, it would make
    // StartPlay refuse every later draw.
    isRotating = false;
    if (bgAnimator) bgAnimator->SetEnabled(false);
    if (!cut) return;
    if (lastItem) lastItem->SetSelected(false);
    outcomePending_ = true;
    // With the request still running there is no result to show yet, so OnPlayAnswer schedules the
    // opening instead.
    if (!isRequestResult) OpenPendingOutcomeLater();
}

void LotteryPlayView::OpenPendingOutcomeLater() {
    // Next frame: not inside the page's close.
    DelayUtils::StartDelaySafely(SelfCall(this, &LotteryPlayView::OpenPendingOutcome), 0);
}

void LotteryPlayView::OpenPendingOutcome() {
    // The flag makes the opening happen once: if StartPlay has already opened the outcome, the
    // delayed call finds the flag cleared and does nothing.
    if (!outcomePending_) return;
    outcomePending_ = false;
    OpenOutcome(FinishIndex());
}

int LotteryPlayView::FinishIndex() const {
    if (!playResult) return -1;
    // getFinishIndex takes an optional list, hence the wrapped copy.
    std::optional<std::vector<LotteryItem>> sites = itemDatas;
    const int finish = LotteryHelper::getFinishIndex(sites, playResult->site_map);
    // The server may list more sites than the template has slots. With 8 slots, a match at index 8
    // becomes -1, so callers can index slotItems with any result that is not negative.
    return finish >= 0 && static_cast<size_t>(finish) < slotItems.size() ? finish : -1;
}

int LotteryPlayView::ThanksIndex() const {
    // Asks the slots and not itemDatas, so it finds what is on display. A slot without a prize
    // reports site 0 and never matches.
    for (size_t i = 0; i < slotItems.size(); ++i)
        if (slotItems[i] && slotItems[i]->GetSiteId() == kThanksSite) return static_cast<int>(i);
    return -1;
}

void LotteryPlayView::OpenOutcome(int finish) {
    // A failed draw was told when its answer came; nothing was drawn.
    if (requestFailed_) return;
    LotteryController& controller = LotteryController::GetInstance();
    // A valid index means a prize. With -1 the thanks tip opens, provided that a thanks slot is on
    // display; otherwise nothing does.
    if (finish >= 0) {
        controller.ShowPlayResultDialog(source, playResult, false, "");
        return;
    }
    if (ThanksIndex() < 0) return;
    std::optional<LotteryPageInfo> cached = controller.lotteryPageInfo();
    // Passes 1 while the video task is still open or no page info is cached, and 0 once that task
    // is complete.
    int extra = !cached || !cached->isVideoTaskComplete() ? 1 : 0;
    controller.ShowTipsDialog(source, LotteryConst::TIPS_RESULT_THANKS, extra, "", true);
}

void LotteryPlayView::UpdatePlayView(const LotteryPageInfo& info, const std::string& src) {
    lotteryInfo = info;
    source = src;
    itemDatas = info.site_maps.value_or(std::vector<LotteryItem>{});
    // The new data is stored even during a spin, but the slots are left alone because UpdateItem
    // would put out the running light. SetPlayEnd brings the button text up to date afterwards;
    // the slots wait for the next call.
    if (isRotating) return;
    // Slots beyond the server's sites keep what they showed.
    for (size_t i = 0; i < slotItems.size() && i < itemDatas.size(); ++i)
        if (slotItems[i]) slotItems[i]->UpdateItem(itemDatas[i]);
    UpdateStartButtonState();
}

void LotteryPlayView::UpdateStartButtonState() {
    if (!playText || !lotteryInfo) return;
    switch (lotteryInfo->getDrawStatus()) {
        // A usable card does not change the wording: both cases show the number of free draws.
        case DRAW_STATUS::USE_CARD:
        case DRAW_STATUS::HAS_CHANCE:
            playText->SetText(engine::Format::Compose("当前剩余{0}次机会", lotteryInfo->free_draw));
            break;
        case DRAW_STATUS::VIDEO_TASK:
            playText->SetText("观看视频再抽1次");
            break;
        case DRAW_STATUS::OTHER_TASK:
            playText->SetText("完成任务再抽1次");
            break;
        case DRAW_STATUS::NO_CHANCE:
            playText->SetText(engine::Format::Compose("当前剩余{0}次机会", 0));
            break;
    }
}

void LotteryPlayView::PlayButtonClick() {
    if (!lotteryInfo) return;
    LotteryController& controller = LotteryController::GetInstance();
    // The ad and the task request answer later, when the view may be gone, so their callbacks hold
    // this reference and test it before use.
    engine::Ref<LotteryPlayView> self(this);
    switch (lotteryInfo->getDrawStatus()) {
        case DRAW_STATUS::USE_CARD:
            controller.ShowCardDialog(source);
            break;
        case DRAW_STATUS::HAS_CHANCE:
            StartPlay();
            break;
        case DRAW_STATUS::VIDEO_TASK:
            AdsHelper::ShowSimpleRewardAd(
                AdsConst::Ad_LotteryRewardVideo,
                [self] {
                    // The video only earns a claim: the draw starts once the server has accepted
                    // the watch task, and a refusal shows the failure without drawing.
                    LotteryApi::TryDoTask(LotteryTask::WATCH_AD,
                                          [self](bool ok, std::optional<LotteryTaskResult>) {
                                              if (!ok) return LotteryApi::ShowFailure();
                                              UIManager::GetInstance().ShowToastBox(kExtraChanceToast, 2);
                                              if (self) self->StartPlay();
                                          });
                },
                {}, [] { Usager::Record("Fragment_Luckphone_Ad_Show"); });
            break;
        case DRAW_STATUS::OTHER_TASK:
            controller.ShowTipsDialog(source, LotteryConst::TIPS_TASK_GUIDE, 0, "", true);
            break;
        case DRAW_STATUS::NO_CHANCE:
            controller.ShowTipsDialog(source, LotteryConst::TIPS_NO_CHANCE, 0, "", true);
            break;
    }
    // The action above may have closed the view, so it is checked again before its members are
    // read.
    if (!self || !lotteryInfo) return;
    // The status is read after the action, so both events carry whatever lotteryInfo says at this
    // point.
    DRAW_STATUS after = lotteryInfo->getDrawStatus();
    Usager::Record("Fragment_Luckphone_Draw_Click",
                   {KeyValuePairExt::Paired("source", source),
                    KeyValuePairExt::Paired("status", DrawStatusName(after))});
    Usager::Record("Lucky_Draw_Click", {KeyValuePairExt::Paired("status", DrawStatusName(after)),
                                        KeyValuePairExt::Paired("card", after == DRAW_STATUS::USE_CARD)});
}

void LotteryPlayView::StartPlay() {
    // Two flags are needed: the answer may arrive while the lights still run, and after a close
    // the lights are off while the request is still out.
    if (isRotating || isRequestResult) return;
    // Must come before the resets below, since the pending outcome is worked out from playResult
    // and requestFailed_.
    OpenPendingOutcome();  // the last draw's, if it has not opened yet
    // Set before the request is sent, so that an answer, however early, is not overwritten and
    // Spin sees the right state from its first step.
    isRequestResult = true;
    requestFailed_ = false;
    playResult.reset();
    engine::Ref<LotteryPlayView> self(this);
    LotteryApi::Play([self](bool ok, std::optional<LotteryPlayResult> result, const Rx::Error& error) {
        if (self) self->OnPlayAnswer(ok, result, error);
    });
    if (bgAnimator) bgAnimator->SetEnabled(true);
    StartRoutine(Spin(), "Spin");
}

void LotteryPlayView::OnPlayAnswer(bool ok, const std::optional<LotteryPlayResult>& result,
                                   const Rx::Error& error) {
    if (ok) {
        // Only a draw the server played counts as one (the exit tip reads it).
        Lottery::GetInstance().hasLottery = true;
        playResult = result;
    } else {
        playResult.reset();
        requestFailed_ = true;
        const auto* api = error.As<ApiException>();
        if (api && api->errorCode == LotteryConst::ERR_FREE_DRAW_NOT_ENOUGH)
            LotteryController::GetInstance().ShowTipsDialog(source, LotteryConst::TIPS_NO_CHANCE, 0, "",
                                                            true);
        else
            UIManager::GetInstance().ShowToastBox(LotteryApi::FailureText(error), 2);
    }
    // Cleared after playResult and requestFailed_ are settled, because Spin reads both as soon as
    // it sees this flag drop.
    isRequestResult = false;
    // The page closed while this draw was in flight.
    if (outcomePending_) OpenPendingOutcomeLater();
}

void LotteryPlayView::Select(size_t index) {
    if (index < slotItems.size()) SetItemState(slotItems[index].Get());
}

// Puts out the previous slot before lighting the next, so a single light moves round the ring; a
// null item just puts it out.
void LotteryPlayView::SetItemState(LotteryPlayItem* item) {
    if (lastItem) lastItem->SetSelected(false);
    lastItem = engine::Ref<LotteryPlayItem>(item);
    if (item) item->SetSelected(true);
}

void LotteryPlayView::SetPlayEnd() {
    isRotating = false;
    if (bgAnimator) bgAnimator->SetEnabled(false);
    UpdateStartButtonState();
}

engine::Routine LotteryPlayView::Spin() {
    isRotating = true;
    const size_t n = slotItems.size();
    // An empty ring must wait here: the waiting loop below would have no slot to pause on and
    // would spin without ever yielding.
    if (n == 0) {
        co_await engine::Until([this] { return !isRequestResult; });
        SetPlayEnd();
        co_return;
    }
    // One slow lap and two fast ones run whatever the server does. With 8 slots that is 8 * 0.15 +
    // 16 * 0.05 = 2 seconds before a landing can begin.
    for (size_t i = 0; i < n; ++i) {
        Select(i);
        co_await engine::Wait(kSlowStep);
    }
    for (int lap = 0; lap < kFastLaps; ++lap)
        for (size_t i = 0; i < n; ++i) {
            Select(i);
            co_await engine::Wait(kFastStep);
        }
    // The flag is tested between laps only, so a lap under way is finished and the landing lap
    // starts at slot 0 without a jump.
    while (isRequestResult)
        for (size_t i = 0; i < n; ++i) {
            Select(i);
            co_await engine::Wait(kFastStep);
        }

    if (requestFailed_) {
        // The failure was shown when the answer came; nothing was drawn, so nothing lands.
        SetPlayEnd();
        if (lastItem) lastItem->SetSelected(false);
        co_return;
    }
    // The landing lap stops on the drawn slot, else on the thanks slot.
    const int finish = FinishIndex();
    // finish and landing stay separate: landing says where the light stops, while finish, still -1
    // for the thanks slot, tells OpenOutcome which dialog to open.
    const int landing = finish >= 0 ? finish : ThanksIndex();
    for (size_t i = 0; i < n && landing >= 0; ++i) {
        Select(i);
        if (static_cast<int>(i) == landing) {
            OpenOutcome(finish);
            SetPlayEnd();
            // A prize slot stays lit after the landing; the thanks slot does not.
            if (finish < 0 && lastItem) lastItem->SetSelected(false);
            co_return;
        }
        co_await engine::Wait(kSlowStep);
    }
    // Reached when neither a drawn slot nor a thanks slot exists, so that the button and the flags
    // still return to rest.
    SetPlayEnd();
}

}  // namespace game
