/*
 * Carries out the claim flow and the drawing shared by the challenge's views, as static functions
 * that keep no state and read RedCashValueManager on each call. GetCash comes first and starts the
 * video; its close callback should lead to MakeClaim, and the value MakeClaim returns is the
 * starting point for UpdateProgress.
 */
#include "game/redpacket/RedCashValueViews.h"

#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedCashValueManager.h"

namespace game {

namespace {

constexpr float kTarget = 100;

}  // namespace

bool RedCashValueViews::Available() {
    // The limit itself is excluded: after 14 claims one is left, after 15 none.
    return RedCashValueManager::Instance().TodayCount() < RedCashValueManager::kDailyClaims;
}

void RedCashValueViews::GetCash(const std::string& btn, std::function<void()> onClose) {
    int today = RedCashValueManager::Instance().TodayCount();
    // On this return onClose is dropped without being called, so a caller must not wait for it.
    if (today >= RedCashValueManager::kDailyClaims) return;
    AdsHelper::ShowRewardAd(kRewardAdId, {}, [] { NoticeUI::ShowNotice(10019, 10020, nullptr, nullptr); }, {},
                            std::move(onClose), {});
    // The record is made when the video is requested, not when it ends. It carries the number of
    // the coming claim: with 3 made today it is 4.
    Usager::Record("Money_100_Get_Click",
                   {KeyValuePairExt::Paired("btn", btn), KeyValuePairExt::Paired("time", today + 1)});
}

float RedCashValueViews::MakeClaim() {
    RedCashValueManager& manager = RedCashValueManager::Instance();
    // Must be read before GetCurrentValue, which raises the total.
    float from = manager.currentModel.currentValue;
    float amount = manager.GetCurrentValue();
    UIManager::GetInstance().ShowToastBox(engine::Format::Compose("恭喜你又获得{0:N2}元现金", amount), 2);
    Usager::Record("Money_100_Get_Show", {KeyValuePairExt::Paired("num", manager.currentModel.currentValue)});
    // The video just watched is used up, so the next one is requested now.
    Preload();
    return from;
}

void RedCashValueViews::Preload() {
    AdsHelper::RequestRewardAd(kRewardAdId);
}

void RedCashValueViews::UpdateProgress(const engine::Ref<engine::Slider>& progress,
                                       const engine::Ref<engine::Text>& sliderText,
                                       const engine::Ref<engine::Text>& cashText, float from) {
    float value = RedCashValueManager::Instance().currentModel.currentValue;
    // The missing amount is written at once and does not follow the bar: at 37.5 collected it is
    // 62.50.
    if (sliderText) sliderText->SetText(engine::Format::Compose("仅差{0:N2}元", kTarget - value));
    if (!progress) return;
    // The tween below is tied to the slider as its target, so a run still going is found and
    // stopped here. Otherwise two tweens would pull the bar at the same time.
    engine::TweenManager::Kill(progress.Get());
    progress->SetValue(from);
    engine::Tweens::To(
        [progress] { return progress ? progress->Value() : 0.0f; },
        [progress, cashText](float v) {
            // The setter runs in later frames, when the view may be gone, so both references are
            // tested each time.
            if (progress) progress->SetValue(v);
            if (cashText && progress)
                cashText->SetText(engine::Format::Compose("{0:N2}<size=42>元</size>", progress->Value()));
        },
        value, 1.0f, progress.Get())
        .SetDelay(0.2f);
}

void RedCashValueViews::StyleButton(ButtonEx* button, engine::Text* label, bool available,
                                    const std::string& more) {
    if (button) {
        button->SetInteractable(available);
        button->SetAnimationType(available ? ButtonExAnimationType::ScaleLoop : ButtonExAnimationType::None);
    }
    if (!label) return;
    label->SetColor(UIUtils::HexColor2Color(available ? "cb0101" : "ffffff"));
    // Under a day left there is no tomorrow to point to. Time left is 0 before the start and
    // negative after the end, so those cases get this label too.
    if (available)
        label->SetText(more);
    else if (RedCashValueManager::Instance().GetTimeLeft() < 24 * 3600)
        label->SetText("今日次数已用完");
    else
        label->SetText("明日再来");
}

}  // namespace game
