/*
 * Turns one card between its cover and its reward face, fills that face, and plays the shake and
 * the glow. A tap does not flip the card directly: it passes the card's index to the page, which
 * later fills the face and calls StartBack. The flip, the delayed flip and the glow are routines
 * that run over several frames. mCardState changes as a flip begins, which also blocks further
 * taps, while isActive keeps a second flip from starting during the first half turn.
 */
#include "game/lottery/OverturnCard.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/WidgetUtils.h"
#include "game/lottery/OverturnCardView.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"

namespace game {

namespace {

constexpr float kEdgeOn = 90.0f;

// A face turned edge-on is invisible; it is hidden too, for renderers that draw no turn about the
// vertical axis.
void TurnY(const engine::Ref<engine::SceneObject>& o, float y) {
    if (!o) return;
    o->GetTransform()->SetLocalEulerAngles({0, y, 0});
    o->SetActive(y < kEdgeOn);
}

// The base price of the worker for sale times 2 to 5.
BigInteger DrawCoins() {
    // With no worker for sale the base falls back to GetBasePrice(1). The upper bound of Range is
    // exclusive, so a base of 100 gives 200, 300, 400 or 500.
    auto model = WorkShopManager::Instance().GetCanBuyModel();
    BigInteger base = model ? model->GetBasePrice() : WorkShopManager::Instance().GetBasePrice(1);
    return base * BigInteger(engine::Random::Range(2, 6));
}

}  // namespace

void OverturnCard::Describe(engine::FieldVisitor& v) {
    v("mFront", mFront);
    v("mBack", mBack);
    v("flipText", flipText);
    v("backImage", backImage);
    v("backBgImage", backBgImage);
    v("selSprite", selSprite);
    v("defSprite", defSprite);
    v("backTitle", backTitle);
    v("thankTitle", thankTitle);
    v("phoneImg", phoneImg);
    v("lighteImage", lighteImage);
    v("superView", superView);
    v("cardIndex", cardIndex);
    v("coinSprite", coinSprite);
    v("mTime", mTime);
}

void OverturnCard::Awake() {
    Init();
    if (auto* button = Owner()->GetComponent<engine::Button>())
        BindClick(button, this, &OverturnCard::CardClick);
}

void OverturnCard::Init() {
    mCardState = CardState::Front;
    TurnY(mFront, 0);
    TurnY(mBack, kEdgeOn);
    // Taken while the card is at rest. Calling Init during a shake would store a shifted height,
    // and later shakes would settle there.
    restY_ = GetTransform()->LocalPosition().y;
    SetCanFlip(false);
}

void OverturnCard::SetCanFlip(bool value) {
    _canFlip = value;
    SetShown(flipText, value);
}

void OverturnCard::CardClick() {
    // Cards stay locked until the page calls SetCanFlip(true). The picked card keeps that flag
    // after its flip, so the check for Front is what rejects later taps on it.
    if (!_canFlip || mCardState != CardState::Front) return;
    if (OverturnCardView* page = superView.Get()) page->FlipCard(cardIndex);
}

void OverturnCard::SetCartRewardType(RewardType type) {
    SetShown(thankTitle, false);
    switch (type) {
        case RewardType::None:
            SetShown(backImage, false);
            SetShown(backTitle, false);
            SetShown(lighteImage, false);
            break;
        case RewardType::Thanks:
            // Each call draws a new amount, also for cards that were not picked. The page pays out
            // the picked card's coinNum, so this must run before it reads that field.
            coinNum = DrawCoins();
            if (backImage) backImage->SetSprite(coinSprite);
            SetShown(backImage, true);
            if (backTitle)
                backTitle->SetText(
                    engine::Format::Compose("资金奖励 {0}", CurrencyManager::GetSuffix(coinNum)));
            SetShown(backTitle, true);
            break;
        case RewardType::Reward:
            SetShown(backImage, true);
            SetShown(backTitle, true);
            SetShown(lighteImage, true);
            break;
        case RewardType::TReward:
            if (backImage) backImage->SetSprite(phoneImg);
            SetShown(backImage, true);
            if (backTitle) backTitle->SetText("P30手机碎片 * 1");
            SetShown(backTitle, true);
            break;
    }
}

void OverturnCard::SetSelectState(bool selct) {
    if (selct) {
        if (backBgImage) backBgImage->SetSprite(selSprite);
        StartRoutine(LightLater());
    } else {
        StartRoutine(DefaultBackgroundNextFrame());
    }
}

engine::Routine OverturnCard::LightLater() {
    // StartBack follows in the same call of the page, so with the default mTime of 0.3 the glow
    // comes on about when the cover is edge-on.
    co_await engine::Wait(0.3);
    engine::Image* light = lighteImage.Get();
    if (!light) co_return;
    light->Owner()->SetActive(true);
    engine::Transform* node = light->GetTransform();
    // Stops an earlier spin so that repeated selections do not stack. Each loop then adds a full
    // turn in 2 seconds, and linear easing hides the seam between loops.
    engine::TweenManager::Kill(node);
    engine::Tweens::LocalRotate(node, {0, 0, -360}, 2.0f, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

engine::Routine OverturnCard::DefaultBackgroundNextFrame() {
    co_await engine::NextFrame();
    if (backBgImage) backBgImage->SetSprite(defSprite);
}

void OverturnCard::ShakeAnimate() {
    engine::Transform* node = GetTransform();
    // The targets are absolute heights around restY_, so repeated shakes do not drift. One loop
    // takes 0.4 seconds and three take 1.2, which fits in the 1.5 seconds between the page's
    // finger moves.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMoveY(node, restY_ + 10, 0.2f).SetEase(engine::Ease::InOutCubic))
        .Append(engine::Tweens::LocalMoveY(node, restY_ - 10, 0.2f).SetEase(engine::Ease::InOutCubic))
        .Append(engine::Tweens::LocalMoveY(node, restY_, 0))
        .SetLoops(3);
}

void OverturnCard::FlipCardAfter() {
    StartRoutine(FlipLater());
}

engine::Routine OverturnCard::FlipLater() {
    // Lets the picked card finish first: its two halves take 0.6 seconds at the default mTime.
    co_await engine::Wait(1.5);
    StartBack();
}

void OverturnCard::StartBack() {
    if (isActive) return;
    mCardState = CardState::Back;
    StartRoutine(Flip(mFront, mBack));
}

void OverturnCard::StartFront() {
    if (isActive) return;
    mCardState = CardState::Front;
    StartRoutine(Flip(mBack, mFront));
}

// The faces are passed by value because the routine goes on after its caller has returned. The
// first half turns one face from 0 to 90 degrees, the second turns the other from 90 back to 0,
// each over mTime.
engine::Routine OverturnCard::Flip(engine::Ref<engine::SceneObject> out,
                                   engine::Ref<engine::SceneObject> in) {
    isActive = true;
    if (out) engine::Tweens::LocalRotate(out->GetTransform(), {0, kEdgeOn, 0}, mTime);
    float passed = 0;
    // Counts frame time next to the tween instead of waiting for its completion, so the flip goes
    // on even if the outgoing face is gone.
    while (passed < mTime) {
        co_await engine::NextFrame();
        passed += engine::Time::DeltaTime();
    }
    isActive = false;
    if (out) out->SetActive(false);
    if (!in) co_return;
    // Set edge-on before it is activated, or the face could appear flat for a moment before its
    // turn.
    in->GetTransform()->SetLocalEulerAngles({0, kEdgeOn, 0});
    in->SetActive(true);
    engine::Tweens::LocalRotate(in->GetTransform(), {0, 0, 0}, mTime);
}

}  // namespace game
