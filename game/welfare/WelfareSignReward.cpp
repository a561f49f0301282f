/*
 * Draws the welfare sign-in row from one sign-in record. UpdateSignReward either hides the row or
 * copies the day template once, then passes each item an index and the whole record. The items
 * look up their own award through AwardAt and choose their marks through StateOf, so both kinds of
 * day follow the same rules. An index without an award is how the row tells an item to hide.
 */
#include "game/welfare/WelfareSignReward.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

// The award at `index`; none past the list.
std::optional<WelfareCenterSignInAward> AwardAt(const WelfareCenterSignInInfo& info, int index) {
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. Callers pass -1 on purpose to get no award.
    if (!info.award || index < 0 || index >= static_cast<int>(info.award->size())) return std::nullopt;
    return (*info.award)[static_cast<size_t>(index)];
}

enum class DayState { Signed, Next, Later };

// Compares the award's day with the number of sign-ins made. With a total of 3, day 3 is Signed,
// day 4 is Next and day 5 is Later, so at most one day number is Next.
DayState StateOf(const WelfareCenterSignInAward& award, int total) {
    if (award.day_num <= total) return DayState::Signed;
    return award.day_num == total + 1 ? DayState::Next : DayState::Later;
}

}  // namespace

// ---- a day

void WelfareSignDayItem::Describe(engine::FieldVisitor& v) {
    v("dayText", dayText);
    v("lineView", lineView);
    // The member has a trailing underscore because "signed" is a C++ keyword; the field name given
    // to the visitor does not.
    v("signed", signed_);
    v("unSigned", unSigned);
    v("tomorrow", tomorrow);
    v("doubleObject", doubleObject);
    v("doubleText", doubleText);
}

void WelfareSignDayItem::Awake() {
    BindClick(Owner()->GetComponent<engine::Button>(), this, &WelfareSignDayItem::SignDayItemClick);
}

void WelfareSignDayItem::UpdateItem(int index, const WelfareCenterSignInInfo& info) {
    signInInfo = info;
    signInAward = AwardAt(info, index);
    // An item without an award hides itself and stops here, as the lines below read the award. A
    // later update with a valid index shows it again.
    Owner()->SetActive(signInAward.has_value());
    if (!signInAward) return;
    const WelfareCenterSignInAward& award = *signInAward;
    if (dayText) dayText->SetText(engine::Format::Compose("{0}天", award.day_num));
    // The badge appears from two fragments up: 1 hides it, 2 shows "x2". The text is written in
    // both cases.
    SetShown(doubleObject, award.fuli_fragment > 1);
    if (doubleText) doubleText->SetText(engine::Format::Compose("x{0}", award.fuli_fragment));
    const DayState state = StateOf(award, info.total_sign_in_num);
    SetShown(lineView, state == DayState::Signed);
    SetShown(signed_, state == DayState::Signed);
    SetShown(unSigned, state == DayState::Later);
    SetShown(tomorrow, state == DayState::Next);
}

void WelfareSignDayItem::SignDayItemClick() {
    if (!signInAward || !signInInfo) return;
    // Only the next day answers a tap; signed and later days do nothing and record nothing.
    if (StateOf(*signInAward, signInInfo->total_sign_in_num) != DayState::Next) return;
    Usager::Record("Benefit_Sign_Next_Click");
    UIManager::GetInstance().ShowToastBox("明天签到可继续领取碎片哦~", 2);
}

// ---- the last day

void WelfareSignDayItem14::Describe(engine::FieldVisitor& v) {
    v("dayText", dayText);
    v("signed", signed_);
    v("unSigned", unSigned);
    v("tomorrow", tomorrow);
}

void WelfareSignDayItem14::Awake() {
    BindClick(Owner()->GetComponent<engine::Button>(), this, &WelfareSignDayItem14::SignDayItemClick);
}

void WelfareSignDayItem14::UpdateItem(int index, const WelfareCenterSignInInfo& info) {
    signDayInfo = AwardAt(info, index);
    Owner()->SetActive(signDayInfo.has_value());
    if (!signDayInfo) return;
    if (dayText) dayText->SetText(engine::Format::Compose("{0}天", signDayInfo->day_num));
    const DayState state = StateOf(*signDayInfo, info.total_sign_in_num);
    SetShown(signed_, state == DayState::Signed);
    SetShown(unSigned, state == DayState::Later);
    SetShown(tomorrow, state == DayState::Next);
}

// Unlike the small items, the large one answers a tap in every state.
void WelfareSignDayItem14::SignDayItemClick() {
    UIManager::GetInstance().ShowToastBox("神秘宝箱可开出更多碎片哦", 2);
}

// ---- the row

void WelfareSignReward::Describe(engine::FieldVisitor& v) {
    v("signItem", signItem);
    v("day14Obj", day14Obj);
    v("signText", signText);
    v("contentParent", contentParent);
}

void WelfareSignReward::UpdateSignReward(const WelfareCenterSignInInfo& info) {
    // Both conditions are needed: at a total of 14 the row stays while today_sign_in is true, and
    // goes once a record arrives with it false.
    if (!info.today_sign_in && info.total_sign_in_num >= CycleDays) {
        Owner()->SetActive(false);
        // The parent is laid out again at once so that the space of the hidden row closes.
        if (engine::Transform* parent = GetTransform()->Parent())
            if (engine::RectTransform* rect = parent->Owner()->GetRectTransform())
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        return;
    }
    Owner()->SetActive(true);
    signInInfo = info;
    // The last award is the large item; without awards there are no days to show.
    const int awards = info.award ? static_cast<int>(info.award->size()) : 0;
    // With 14 awards there are 13 small items, indexes 0 to 12, and the large item takes index 13.
    // With none, the large item gets -1 and hides.
    const int days = awards > 0 ? awards - 1 : 0;
    // Copies are made only while there are none, so refreshes reuse them. A first record without
    // awards makes none and leaves the filling to a later call.
    if (_items.empty() && signItem && contentParent)
        for (int i = 0; i < days; ++i) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(signItem.Get(), contentParent.Get());
            if (!copy) continue;
            copy->GetTransform()->SetLocalScale(1.0f);
            copy->SetActive(true);
            // A copy that lacks the component still adds an empty reference, hence the test before
            // each update.
            _items.emplace_back(copy->GetComponent<WelfareSignDayItem>());
        }
    // Day items are made on the first fill; one past the awards of a later list hides.
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) _items[i]->UpdateItem(static_cast<int>(i) < days ? static_cast<int>(i) : -1, info);
    if (day14Obj)
        if (auto* last = day14Obj->GetComponent<WelfareSignDayItem14>()) last->UpdateItem(awards - 1, info);
    if (signText) signText->SetText(engine::Format::Compose("您已经签到{0}天", info.total_sign_in_num));
}

}  // namespace game
