/*
 * Runs a time-limited panel of gift bubbles. Awake works out when the offer ends, Update redraws
 * the countdown and hides the panel at the end, and UpdateNewRewardView pairs each bubble with the
 * gift of the same index. A click goes from BubbleClick to a rewarded ad, then to the gift
 * request, then to a result dialog or a tip. That chain holds copies of the gift and the source,
 * so it does not need the view to exist when the answer comes.
 */
#include "game/lottery/LotteryNewRewardView.h"

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryBubble.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryController.h"
#include "game/net/ApiException.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsConst.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/GamePluginUtils.h"
#include "game/platform/Usager.h"
#include "game/tower/GameLifeCycle.h"

namespace game {

namespace {

constexpr int64_t kDay = 24 * 3600;

}  // namespace

void LotteryNewRewardView::Describe(engine::FieldVisitor& v) {
    v("timeText", timeText);
    v("playBubbles", playBubbles);
}

std::string LotteryNewRewardView::CountdownText(int64_t secondsLeft) {
    // Works in whole minutes and drops the rest. 200000 seconds are 3333 minutes: 2 days, 55 % 24
    // = 7 hours and 33 minutes. The last 59 seconds read as 0 days, 0 hours, 0 minutes.
    int64_t minutes = secondsLeft / 60;
    return engine::Format::Compose("剩{0}天{1}时{2}分", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

void LotteryNewRewardView::Awake() {
    std::string installed = engine::Settings::GetString(GameLifeCycle::INSTALL_TIME, "");
    // A missing or unreadable install time leaves endDate empty, which Update treats as an offer
    // that is over. Otherwise the end lies 7 * 86400 = 604800 seconds after the installation.
    if (std::optional<engine::DateTime> at =
            engine::Format::ParseDate(installed, GameLifeCycle::INSTALL_TIME_FORMAT))
        endDate = engine::Clock::FromLocal(*at) + kOfferDays * kDay;
}

void LotteryNewRewardView::Update(float dt) {
    _timer += dt;
    // The timer starts at kRefreshSeconds, so the first update with a positive dt refreshes at
    // once instead of leaving the template's text up for ten seconds.
    if (_timer <= kRefreshSeconds) return;
    _timer = 0;
    int64_t now = engine::Clock::UnixSeconds();
    if (!endDate || *endDate <= now) {
        Hide();
        return;
    }
    if (timeText) timeText->SetText(CountdownText(*endDate - now));
}

void LotteryNewRewardView::Hide() {
    Owner()->SetActive(false);
}

void LotteryNewRewardView::UpdateNewRewardView(const std::string& src) {
    source = src;
    std::vector<LotteryNewUserGiftTask> gifts = LotteryConst::newUserGifts();
    bool anyEnabled = false;
    engine::Ref<LotteryNewRewardView> self(this);
    for (size_t i = 0; i < playBubbles.size(); ++i) {
        engine::SceneObject* bubble = playBubbles[i].Get();
        // An empty slot is skipped but still uses up its index, so the gift at that position gets
        // no bubble and does not count towards anyEnabled.
        if (!bubble) continue;
        bubble->SetActive(i < gifts.size());
        if (i >= gifts.size()) continue;
        anyEnabled = anyEnabled || gifts[i].enable();
        if (auto* script = bubble->GetComponent<LotteryBubble>()) script->UpdateBubble(gifts[i]);
        if (auto* button = bubble->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            engine::Ref<engine::SceneObject> target(bubble);
            OnAntiShakeClickListener::AddAntiShakeListener(
                button->onClick,
                [self, target] {
                    if (self && target) self->BubbleClick(target.Get());
                },
                kAntiShakeMs);
        }
    }
    // Decided after the loop, since one enabled gift anywhere in the list is enough to keep the
    // panel.
    if (!anyEnabled || GamePluginUtils::IsUpdateUser()) Hide();
}

void LotteryNewRewardView::BubbleClick(engine::SceneObject* bubble) {
    auto* script = bubble ? bubble->GetComponent<LotteryBubble>() : nullptr;
    // The gift is read from the bubble at click time, so one that is no longer enabled starts no
    // ad.
    if (!script || !script->giftTask || !script->giftTask->enable()) return;
    LotteryNewUserGiftTask gift = *script->giftTask;
    std::string src = source;
    AdsHelper::ShowSimpleRewardAd(
        AdsConst::Ad_LotteryNewUserGiftBubble,
        [gift, src] {
            // Passed as a callback to the ad call, so the gift is requested from there and not by
            // the click itself.
            LotteryApi::DoNewUserGiftTask(
                gift.taskId, gift.taskName,
                [gift, src](bool ok, std::optional<LotteryPlayResult> result, const Rx::Error& error) {
                    LotteryController& controller = LotteryController::GetInstance();
                    if (ok) {
                        controller.ShowPlayResultDialog(src, result, true, gift.taskId);
                        return;
                    }
                    const auto* api = error.As<ApiException>();
                    if (api && api->errorCode == LotteryConst::ERR_FREE_DRAW_NOT_ENOUGH)
                        controller.ShowTipsDialog(src, LotteryConst::TIPS_NO_CHANCE, 0, "", true);
                });
        },
        {}, [] { Usager::Record("Fragment_Luckphone_Ad_Show"); });
    // Recorded as soon as the ad call returns, whether or not a gift follows.
    Usager::Record("Lucky_New_Reward_Click",
                   {KeyValuePairExt::Paired(
                       "type", gift.taskId == LotteryTask::NEW_USER_WELFARE ? "reward" : "redbag")});
}

}  // namespace game
