/*
 * Two views of one sign-in day that share their tap handling, mask logic and day title. Awake
 * looks up the child objects by name and binds the tap, BindData merely stores the day and the
 * callback, and Update redraws everything from the stored day. A newly bound day therefore appears
 * with the next Update, and a tap always uses the day stored at that moment. The child names must
 * match the scene objects the views are attached to.
 */
#include "game/welfare/SignInItem.h"

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/WidgetUtils.h"

namespace game {

namespace {

// In milliseconds; the interval BindTap gives the click listener for both views.
constexpr int64_t kAntiShakeMs = 1000;

// Update calls this every frame, so the animator is touched only when its state really changes. A
// missing animator is skipped.
void SetRunning(const engine::Ref<engine::Animator>& a, bool running) {
    if (a && a->Enabled() != running) a->SetEnabled(running);
}

// The masks by status; an unknown status leaves them as they are.
void ShowMasks(const engine::Ref<engine::SceneObject>& today, const engine::Ref<engine::SceneObject>& other,
               const engine::Ref<engine::SceneObject>& done, int status) {
    // A make-up day and a day that can't be signed get the same masks; only a signed day adds the
    // done mask, on top of the one for other days.
    switch (status) {
        case SignInfoDetail::STATUS_TODO_SIGN:
            SetShown(today, true), SetShown(other, false), SetShown(done, false);
            break;
        case SignInfoDetail::STATUS_SIGNED:
            SetShown(today, false), SetShown(other, true), SetShown(done, true);
            break;
        case SignInfoDetail::STATUS_TODO_RESIGN:
        case SignInfoDetail::STATUS_DISABLE_SIGN:
            SetShown(today, false), SetShown(other, true), SetShown(done, false);
            break;
        default:
            break;
    }
}

// dayIndex counts from 0, so index 0 reads "第1天".
std::string DayTitle(const SignInfoDetail& day) {
    return engine::Format::Compose("第{0}天", day.dayIndex + 1);
}

// Works for either view, as it needs only the Owner, detail and onItemClick members that both
// have.
template <class Item>
void BindTap(Item* item) {
    // The button is looked for on the item's own object; without one the day is shown but doesn't
    // react to taps.
    engine::Button* button = item->Owner()->template GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a Ref in place of the bare pointer, so it can test on each tap whether
    // the item is still there.
    engine::Ref<Item> self(item);
    OnAntiShakeClickListener::AddAntiShakeListener(
        button->onClick,
        [self] {
            // The day and the callback are read at the time of the tap, which is why one binding
            // in Awake serves every later BindData. A tap before the first BindData does nothing.
            if (self && self->detail && self->onItemClick) self->onItemClick(*self->detail);
        },
        kAntiShakeMs);
}

}  // namespace

void SignInItem::Awake() {
    engine::SceneObject* root = Owner();
    maskToday_ = GameUtils::DeepFindChild(root, "MaskToday");
    maskOtherDay_ = GameUtils::DeepFindChild(root, "MaskOtherDay");
    iconRedPacket_ = GameUtils::DeepFindChild(root, "IconRedPacket");
    iconCoin_ = GameUtils::DeepFindChild(root, "IconCoin");
    maskDone_ = GameUtils::DeepFindChild(root, "MaskDone");
    titleAnimator_ = engine::Ref<engine::Animator>(FindComponent<engine::Animator>(root, "DayTitle"));
    dayText_ = engine::Ref<engine::Text>(FindComponent<engine::Text>(root, "DayTitle/Text"));
    // Starts with the title at rest; Update turns the animator on once the bound day proves to be
    // a make-up day.
    SetRunning(titleAnimator_, false);
    BindTap(this);
}

// Replaces the previous day and callback together, so a tap can't pair a new day with an old
// callback. Visibility isn't changed here.
void SignInItem::BindData(SignInfoDetail day, std::function<void(SignInfoDetail)> onClick) {
    detail = std::move(day);
    onItemClick = std::move(onClick);
}

void SignInItem::SetVisible(bool visible) {
    Owner()->SetActive(visible);
}

void SignInItem::Update(float) {
    // Nothing to show without a day.
    if (!detail) {
        SetVisible(false);
        return;
    }
    const SignInfoDetail& day = *detail;
    // The make-up label takes the place of the day number, so this view doesn't show which day is
    // being made up.
    if (dayText_) dayText_->SetText(day.isResign() ? "可补签" : DayTitle(day));
    SetRunning(titleAnimator_, day.isResign());
    // The two icons exclude each other: each day that isn't a coin day is shown as a red packet
    // day.
    SetShown(iconRedPacket_, !day.isCoin());
    SetShown(iconCoin_, day.isCoin());
    ShowMasks(maskToday_, maskOtherDay_, maskDone_, day.status);
}

void SignInNewItem::Awake() {
    engine::SceneObject* root = Owner();
    maskToday_ = GameUtils::DeepFindChild(root, "MaskToday");
    maskOtherDay_ = GameUtils::DeepFindChild(root, "MaskOtherDay");
    iconReSignIn_ = GameUtils::DeepFindChild(root, "IconReSignIn");
    iconRedPacket_ = GameUtils::DeepFindChild(root, "IconRedPacket");
    iconCoin_ = GameUtils::DeepFindChild(root, "IconCoin");
    maskDone_ = GameUtils::DeepFindChild(root, "MaskDone");
    // The animator sits on the make-up icon itself, the object Update shows and hides, and not on
    // the title as in the older view.
    reSignInAnimator_ = engine::Ref<engine::Animator>(FindComponent<engine::Animator>(root, "IconReSignIn"));
    dayText_ = engine::Ref<engine::Text>(FindComponent<engine::Text>(root, "DayTitle/Text"));
    itemMsg_ = engine::Ref<engine::Text>(FindComponent<engine::Text>(root, "ItemMsg"));
    // Off until Update finds a make-up day, so the mark doesn't animate before a day is bound.
    SetRunning(reSignInAnimator_, false);
    BindTap(this);
}

void SignInNewItem::BindData(SignInfoDetail day, std::function<void(SignInfoDetail)> onClick) {
    detail = std::move(day);
    onItemClick = std::move(onClick);
}

void SignInNewItem::SetVisible(bool visible) {
    Owner()->SetActive(visible);
}

void SignInNewItem::Update(float) {
    // Nothing to show without a day.
    if (!detail) {
        SetVisible(false);
        return;
    }
    const SignInfoDetail& day = *detail;
    // Unlike the older view, the number stays on make-up days too, because the separate icon marks
    // them.
    if (dayText_) dayText_->SetText(DayTitle(day));
    SetShown(iconReSignIn_, day.isResign());
    SetRunning(reSignInAnimator_, day.isResign());
    SetShown(iconRedPacket_, !day.isCoin());
    SetShown(iconCoin_, day.isCoin());
    if (itemMsg_) {
        // The message names a cash amount, so its whole object is hidden on coin days.
        itemMsg_->Owner()->SetActive(!day.isCoin());
        // The index is checked against the table's seven entries before it is used. Index 2, the
        // third day, reads 5 and gives "最高5元"; index 6 gives "最高10元".
        if (!day.isCoin() && day.dayIndex >= 0 &&
            day.dayIndex < static_cast<int>(SIGN_IN_RED_PACKET_MAX_YUAN.size()))
            itemMsg_->SetText(
                engine::Format::Compose("最高{0}元", SIGN_IN_RED_PACKET_MAX_YUAN[day.dayIndex]));
    }
    ShowMasks(maskToday_, maskOtherDay_, maskDone_, day.status);
}

}  // namespace game
