/*
 * Fills the left and right halves of a fragment prize panel from one list. UpdateMyRewardView
 * keeps the source string, then hands item 0 to the left widgets and item 1 to the right, and
 * UpdateSide does the same work for both. A click passes the fragment copied at the last update,
 * with the source held at that moment, to LotteryController.
 */
#include "game/lottery/LotteryMyRewardView.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/lottery/LotteryController.h"
#include "game/net/AsyncImageDownload.h"

namespace game {

void LotteryMyRewardView::Describe(engine::FieldVisitor& v) {
    v("leftImage", leftImage);
    v("leftTitle", leftTitle);
    v("leftCount", leftCount);
    v("leftProgress", leftProgress);
    v("leftButton", leftButton);
    v("rightImage", rightImage);
    v("rightTitle", rightTitle);
    v("rightCount", rightCount);
    v("rightProgress", rightProgress);
    v("rightButton", rightButton);
}

std::string LotteryMyRewardView::CountText(const LotteryFragment& f) {
    return engine::Format::Compose("({0}/{1})", LotteryFragment::NumText(f.user_get_num), f.min_claim_num);
}

float LotteryMyRewardView::Progress(const LotteryFragment& f) {
    // Without the guard a target of 0 would be a division by zero. 12.5 held of 30 gives about
    // 0.417; 45 of 30 gives 1.5, as the ratio is not capped here.
    return f.min_claim_num > 0 ? f.user_get_num / static_cast<float>(f.min_claim_num) : 0.0f;
}

void LotteryMyRewardView::UpdateMyRewardView(const std::optional<std::vector<LotteryFragment>>& myRewards,
                                             const std::string& src) {
    source = src;
    UpdateSide({leftImage, leftTitle, leftCount, leftProgress, leftButton}, LotteryHelper::At(myRewards, 0));
    UpdateSide({rightImage, rightTitle, rightCount, rightProgress, rightButton},
               LotteryHelper::At(myRewards, 1));
}

void LotteryMyRewardView::UpdateSide(const Side& side, const LotteryFragment* fragment) {
    // Runs before the null check, so a side that lost its fragment cannot open the old one, and
    // repeated updates do not stack several listeners on one button.
    if (side.button) side.button->onClick.RemoveAllListeners();
    if (!fragment) return;
    // The click listener outlives this call and the caller's list, so it captures this copy and
    // not the pointer.
    const LotteryFragment f = *fragment;
    // A picture that is already showing stays, so refreshing the numbers starts no new download.
    if (side.image && !side.image->ActiveSprite())
        AsyncImageDownload::Instance().SetAsyncImage(f.image, side.image.Get(), nullptr);
    if (side.title) side.title->SetText(f.intro);
    if (side.count) side.count->SetText(CountText(f));
    if (side.progress) side.progress->SetValue(Progress(f));
    if (!side.button) return;
    REDEEM_STATUS status = f.getRedeemStatus();
    if (engine::SceneObject* label = side.button->Owner()->FindChild("Text"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(status == REDEEM_STATUS::HAS_REDEEM ? "已兑奖" : "兑换");
    // WAIT_REDEEM and NOT_REDEEM share one label, so this colour is what tells them apart; the
    // listener below is added for every status.
    if (auto* bg = side.button->Owner()->GetComponent<engine::Image>())
        bg->SetColor(engine::Color::FromHex(status == REDEEM_STATUS::WAIT_REDEEM ? "#ffffffff" : "#ffffff78")
                         .value_or(engine::Color::White()));
    engine::Ref<LotteryMyRewardView> self(this);
    OnAntiShakeClickListener::AddAntiShakeListener(
        side.button->onClick,
        [self, f] {
            if (self) self->ShowLotteryRedeemPage(f);
        },
        kAntiShakeMs);
}

void LotteryMyRewardView::ShowLotteryRedeemPage(const LotteryFragment& fragment) {
    LotteryController::GetInstance().ShowLotteryRedeemPage(source, fragment);
}

}  // namespace game
