/*
 * Runs the page on which the player picks one of three cards. The start button, after a rewarded
 * ad if today's first play is used, unlocks the cards; a tap reports a task to the server and then
 * asks for a draw, whose prize fills and flips the tapped card. The request carries no card index,
 * so the choice of card does not affect the prize. _step moves from home to choose to finally,
 * fliping blocks a second pick while a request runs, and taskReported_ lets a retry skip a task
 * already counted.
 */
#include "game/lottery/OverturnCardView.h"

#include <optional>

#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/cash/CashController.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/GameUtils.h"
#include "game/framework/SelfCall.h"
#include "game/framework/TextConst.h"
#include "game/framework/WidgetUtils.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/OverturnCard.h"
#include "game/net/ApiException.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

// Either field is enough to make a prize a thanks or an amount. UpdateCardViewData tests for
// thanks first, so that wins if both helpers match.
bool IsThanks(const LotteryPrize& prize) {
    return prize.kind == LotteryPrize::KIND_THANKS || prize.award_type == LotteryPrize::KIND_THANKS;
}
bool IsAmount(const LotteryPrize& prize) {
    return prize.award_type == LotteryPrize::KIND_AMOUNT || prize.kind == LotteryPrize::KIND_AMOUNT;
}

}  // namespace

void OverturnCardView::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("card0", card0);
    v("card1", card1);
    v("card2", card2);
    v("startButton", startButton);
    v("cancleButton", cancleButton);
    v("okButton", okButton);
    v("bottomText", bottomText);
    v("finger", finger);
    v("Bgimage", Bgimage);
    v("TouchArea", TouchArea);
    v("TouchAreaLeft", TouchAreaLeft);
    v("luckImage", luckImage);
    v("luckText", luckText);
    v("topPop", topPop);
    v("popText", popText);
    v("flyImage", flyImage);
    v("adImage", adImage);
}

void OverturnCardView::InitUIComponents() {
    // A card reports its own cardIndex, which FlipCard uses as a position here. The template must
    // therefore give card0 the index 0, card1 the index 1 and card2 the index 2, or another card
    // would flip.
    cardArray = {card0, card1, card2};
    BindClick(startButton, this, &OverturnCardView::ButtonClick);
    BindClick(cancleButton, this, &OverturnCardView::CancleButtonClick);
    BindClick(okButton, this, &OverturnCardView::OkButtonClick);
    lotteryClick_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_LOTTERY_CLICK, SelfCall(this, &OverturnCardView::PromotionClick));
    // Requested when the page is set up, to give an ad time to load before ButtonClick wants to
    // show it.
    AdsHelper::RequestRewardAd(AdPlacement);
}

void OverturnCardView::DestroyUIComponents() {
    if (lotteryClick_)
        EventManager::Instance().RemoveEventListener(BuildGameDefine::EVENT_LOTTERY_CLICK, lotteryClick_);
    // Clearing the id makes a repeated call do nothing.
    lotteryClick_ = 0;
}

void OverturnCardView::OnShow() {
    _step = STEP_HOME;
    Lottery::GetInstance().overCard = true;
    Usager::Record("Card_Home_Show");
    // The stored day is that of the last completed play. If it is an earlier day or empty, the
    // first play needs no ad; after a result today the strings match and the next play does.
    hasAd = engine::Settings::GetString(overTurnDateKey) == engine::Format::Today();
    SetShown(adImage, hasAd);
    if (startButton)
        if (auto* label = startButton->Owner()->GetComponentInChildren<engine::Text>(true))
            label->SetAlignment(hasAd ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
}

void OverturnCardView::ButtonClick() {
    if (hasAd) {
        AdsHelper::ShowRewardAd(AdPlacement, {}, NoticeUI::ShowVideoNotReady, {},
                                SelfCall(this, &OverturnCardView::AddReward));
    } else {
        AddReward();
    }
    Usager::Record("Card_FlipCard_Reward_Click");
}

void OverturnCardView::AddReward() {
    if (_step != STEP_HOME) return;  // a second ad close, or a start after the pick
    for (auto& card : cardArray)
        if (card) card->SetCanFlip(true);
    SetShown(startButton, false);
    SetShown(bottomText, false);
    SetShown(finger, true);
    // Already at the threshold, so the next Update moves the finger at once.
    fingerTime = 0.5f;
    _step = STEP_CHOOSE;
    Usager::Record("Card_FlipCard_Resule_Show");
}

void OverturnCardView::Update(float dt) {
    // Zero or less means the finger is stopped, as at -1 after a result. While running, the timer
    // goes from 2.0 down to 0.5 and is reset, which gives a move about every 1.5 seconds.
    if (fingerTime <= 0) return;
    fingerTime -= dt;
    if (fingerTime <= 0.5f) {
        fingerTime = 2.0f;
        MoveFinger();
    }
}

void OverturnCardView::MoveFinger() {
    if (fingerIndex < 0 || fingerIndex >= static_cast<int>(cardArray.size())) fingerIndex = 0;
    OverturnCard* card = cardArray[static_cast<size_t>(fingerIndex)].Get();
    // Advanced before the null check, so a missing card costs one turn and does not stop the cycle
    // 0, 1, 2, 0.
    fingerIndex = (fingerIndex + 1) % static_cast<int>(cardArray.size());
    if (!card || !finger) return;
    card->ShakeAnimate();
    engine::Transform* hand = finger->GetTransform();
    engine::Vector3 to = hand->Position();
    to.x = card->GetTransform()->Position().x;
    engine::Ref<engine::Transform> handRef(hand);
    // Ends the endless pulse from the last stop, and any move still under way, before the hand
    // travels on.
    engine::TweenManager::Kill(hand);
    engine::Tweens::Move(hand, to, 0.2f).SetEase(engine::Ease::InOutCubic).OnComplete([handRef] {
        engine::Transform* h = handRef.Get();
        if (!h) return;
        engine::TweenManager::Kill(h);
        // The killed pulse may have left the scale between 1.0 and 1.1. Without this reset the
        // next pulse would start from that value.
        h->SetLocalScale(1.0f);
        engine::Tweens::Scale(h, 1.1f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
    });
}

void OverturnCardView::FlipCard(int index) {
    if (index < 0 || index >= static_cast<int>(cardArray.size())) return;
    if (fliping) return;  // the pick in process keeps its card
    selectCard = cardArray[static_cast<size_t>(index)];
    PromotionComTask();
    Usager::Record("Card_FlipCard_Click");
}

void OverturnCardView::PromotionComTask() {
    // Checked before fliping is set, so a tap made offline leaves the page ready for another try.
    if (!GameUtils::NetworkAvailable()) {
        NoticeUI::ShowNotice(TextConst::VIDEO_NOT_READY_TITLE, TextConst::VIDEO_NOT_READY_CAT_ANSWER);
        return;
    }
    if (fliping) return;
    fliping = true;
    // The other cards stay locked even if a request fails, so a retry can only be made on the same
    // card.
    for (auto& card : cardArray)
        if (card && card != selectCard) card->SetCanFlip(false);
    if (taskReported_) {
        PromotionGetReward();  // this pick's task counted already; only its draw failed
        return;
    }
    // The answer may arrive after the page has been destroyed; the Ref lets the callback notice
    // that and stop.
    engine::Ref<OverturnCardView> self(this);
    LotteryApi::DoTask(LotteryTask::WELFARE_CARD, [self](bool ok, std::optional<LotteryTaskResult> result) {
        if (!self) return;
        // The task counts while its current number is within the maximum: with a maximum of 3, a
        // current number of 3 goes on to the draw and 4 does not.
        if (ok && result && result->task && result->task->max_num >= result->task->user_current_num) {
            self->_currentNum = result->task->user_current_num;
            self->taskReported_ = true;
            self->PromotionGetReward();
            return;
        }
        self->fliping = false;
    });
}

void OverturnCardView::PromotionGetReward() {
    engine::Ref<OverturnCardView> self(this);
    LotteryApi::Play([self](bool ok, std::optional<LotteryPlayResult> result, const Rx::Error& error) {
        if (!self) return;
        // Released for success and failure alike. After a failure the card can be tapped again,
        // and after a success its Back state rejects the tap.
        self->fliping = false;
        if (ok && result && result->prize) {
            self->taskReported_ = false;
            self->UpdateCardViewData(*result->prize);
            Lottery::GetInstance().CardRewardGeted();
            CashController::GetInstance().QueryCashWithdrawInfo();
            return;
        }
        // Having no free draw left closes the page, since a retry would not help. Other failures
        // keep it open with taskReported_ still set, so the next tap repeats just the draw.
        const auto* refusal = error.As<ApiException>();
        if (refusal && refusal->errorCode == LotteryConst::ERR_FREE_DRAW_NOT_ENOUGH)
            self->CancleButtonClick();
    });
}

void OverturnCardView::UpdateCardViewData(const LotteryPrize& prize) {
    Usager::Record("Card_FlipCard_ResultFinally_Show");
    OverturnCard* card = selectCard.Get();
    if (!card) return;
    card->GetTransform()->SetLocalScale(1.1f);
    card->SetSelectState(true);
    if (!IsThanks(prize)) {
        card->SetCartRewardType(RewardType::Reward);
        if (card->backTitle)
            card->backTitle->SetText(prize.intro + "*" + engine::Format::General(prize.award_num));
        if (!prize.image.empty())
            AsyncImageDownload::Instance().SetAsyncImage(prize.image, card->backImage.Get(), nullptr);
        if (!IsAmount(prize)) {
            SetShown(topPop, true);
            if (popText)
                popText->SetText(
                    GameManager::GetString(BuildGameDefine::TEXT_ID_OVERTURN_CARD_PIECE).value_or(""));
        }
        // A drawn phone prize turns off the fragment teaser on the other two cards.
        SetUnSelectCardState(card, prize.award_type == "mobile");
        MovePeaceCard(card);
        card->StartBack();
    } else {
        card->SetCartRewardType(RewardType::Thanks);
        SetUnSelectCardState(card, false);
        card->StartBack();
        SetShown(topPop, true);
        if (popText)
            popText->SetText(
                GameManager::GetString(BuildGameDefine::TEXT_ID_OVERTURN_CARD_NO_PIECE).value_or(""));
        // Pays the amount that SetCartRewardType drew above, so the coins added equal those shown
        // on the card.
        BuildGameLogic::Instance().currency.AddClaimedCoins(card->coinNum);
    }
    for (auto& other : cardArray)
        if (other && other != selectCard) other->FlipCardAfter();
    // Stops Update from moving the finger again; the kill below ends the move or pulse already
    // running.
    fingerTime = -1;
    fingerIndex = 0;
    if (finger) {
        engine::TweenManager::Kill(finger->GetTransform());
        SetShown(finger, false);
    }
    AfterFlipCard(prize);
    // Written only once a result is shown, so a failed or abandoned pick does not use up the day's
    // play without an ad.
    engine::Settings::SetString(overTurnDateKey, engine::Format::Today());
}

void OverturnCardView::SetUnSelectCardState(OverturnCard* selCard, bool mobile) {
    bool first = true;
    for (auto& ref : cardArray) {
        OverturnCard* card = ref.Get();
        if (!card || card == selCard) continue;
        card->GetTransform()->SetLocalScale(0.9f);
        // For a prize other than a phone, the first unpicked card shows the teaser and the second
        // a coin amount. For a phone, both show coins. These amounts are for display and are not
        // paid out.
        card->SetCartRewardType(first && !mobile ? RewardType::TReward : RewardType::Thanks);
        first = false;
        card->SetSelectState(false);
    }
}

void OverturnCardView::MovePeaceCard(OverturnCard* selCard) {
    engine::Ref<OverturnCard> card(selCard);
    engine::Ref<OverturnCardView> self(this);
    // At the default mTime the flip ends after 0.6 seconds, so by 0.8 the reward face lies flat
    // and its picture can take off.
    DelayUtils::StartDelaySafely(
        [self, card] {
            if (self) self->FlyPrize(card);
        },
        0.8f);
}

void OverturnCardView::FlyPrize(engine::Ref<OverturnCard> selCard) {
    engine::Image* fly = flyImage.Get();
    if (!fly || !selCard || !selCard->backImage || !TouchArea) return;
    // Read after the delay, so a picture downloaded in the meantime is the one that flies.
    std::shared_ptr<engine::Sprite> sprite = selCard->backImage->GetSprite();
    if (!sprite) return;
    fly->SetSprite(sprite);
    engine::Color c = fly->GetColor();
    // The flight ends by fading alpha to 0, so it has to start from full opacity.
    c.a = 1;
    fly->SetColor(c);
    engine::Transform* node = fly->GetTransform();
    node->SetPosition(selCard->backImage->GetTransform()->Position());
    fly->Owner()->SetActive(true);
    engine::Ref<engine::SceneObject> ref(fly->Owner());
    // Move and shrink run together for 1.5 seconds, then the fade takes 0.25. The completion holds
    // a Ref because the page can be closed during the flight.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Move(node, TouchArea->GetTransform()->Position(), 1.5f)
                    .SetEase(engine::Ease::InOutCubic))
        .Join(engine::Tweens::Scale(node, 0.5f, 1.5f).SetEase(engine::Ease::InOutCubic))
        .Append(engine::UiTweens::Fade(fly, 0, 0.25f))
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

void OverturnCardView::AfterFlipCard(const LotteryPrize& prize) {
    // FlyPrize reads TouchArea 0.8 seconds after the result, by which time this switch has been
    // made, so an amount flies to the left area.
    if (IsAmount(prize)) TouchArea = TouchAreaLeft;
    SetShown(bottomText, true);
    SetShown(Bgimage, false);
    SetShown(TouchArea, true);
    SetShown(cancleButton, false);
    SetShown(okButton, true);
    SetShown(luckImage, false);
    SetShown(luckText, false);
    _step = STEP_FINALLY;
}

void OverturnCardView::OkButtonClick() {
    ClosePage();
    Usager::Record("Card_FlipCard_Confirm_Click");
}

void OverturnCardView::CancleButtonClick() {
    // Copied before closing, because ClosePage leads to OnClose, which destroys the page's object.
    const std::string step = _step;
    ClosePage();
    Usager::Record("Card_FlipCard_close", {KeyValuePairExt::Paired("source", step)});
}

void OverturnCardView::PromotionClick() {
    CancleButtonClick();
}

void OverturnCardView::ClosePage() {
    Close(false);
}

// The flag is cleared and the page's own listener removed before the close event goes out, so its
// receivers find the page already marked as closed. The object is destroyed, not kept, so each
// opening starts with fresh cards and fields.
void OverturnCardView::OnClose(bool) {
    Lottery::GetInstance().overCard = false;
    DestroyUIComponents();
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_OVERTURN_CARD_CLOSE);
    engine::SceneObject::Destroy(Owner());
}

}  // namespace game
