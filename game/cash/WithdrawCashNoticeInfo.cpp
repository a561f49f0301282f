/*
 * Cycles a list of notices through a fixed column of text lines. While `moving` is false, Update
 * counts up to `duration`; then Scroll raises the lines by one height and a delay clears `moving`
 * again. A line that passes the top goes to the bottom and takes the notice at noticeIndex.
 * OnEnable sets `moving`, so the column waits for SetInfo to bring notices.
 */
#include "game/cash/WithdrawCashNoticeInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/DelayUtils.h"

namespace game {

void WithdrawCashNoticeInfo::Describe(engine::FieldVisitor& v) {
    v("duration", duration);
    v("changeTime", changeTime);
}

void WithdrawCashNoticeInfo::Awake() {
    textList.clear();
    engine::SceneObject* owner = Owner();
    for (int i = 0; i < owner->ChildCount(); ++i) {
        engine::SceneObject* child = owner->Child(i);
        // A child without a Text is kept as an empty entry, so that index and position stay in
        // step: child 2 sits at -100.
        textList.emplace_back(child->GetComponent<engine::Text>());
        child->GetTransform()->SetLocalPosition({0, -kLineHeight * static_cast<float>(i), 0});
    }
}

void WithdrawCashNoticeInfo::OnEnable() {
    noticeIndex = 0;
    timer = 0;
    for (size_t i = 0; i < textList.size(); ++i) {
        if (!textList[i]) continue;
        engine::Transform* t = textList[i]->GetTransform();
        // A tween left from before would go on moving the line away from the place set next.
        engine::TweenManager::Kill(t);
        t->SetLocalPosition({0, -kLineHeight * static_cast<float>(i), 0});
    }
    moving = true;
}

void WithdrawCashNoticeInfo::SetInfo(const std::vector<std::string>& notice) {
    notices = notice;
    if (notices.empty()) {
        moving = true;  // the lines keep their texts; nothing scrolls
        return;
    }
    // The index carries over between updates and restarts only if the new list is too short for
    // it. From index 0, three lines and two notices show 0, 1, 0, and the next is 1.
    if (noticeIndex >= static_cast<int>(notices.size())) noticeIndex = 0;
    moving = false;
    for (auto& line : textList)
        if (line) SetTextInfo(line.Get());
}

void WithdrawCashNoticeInfo::SetTextInfo(engine::Text* line) {
    if (notices.empty()) return;
    line->SetText(notices[static_cast<size_t>(noticeIndex)]);
    noticeIndex = (noticeIndex + 1) % static_cast<int>(notices.size());
}

void WithdrawCashNoticeInfo::Update(float dt) {
    if (moving) return;
    // Time spent moving isn't counted, so with the defaults one step takes 1 + 0.5 = 1.5 seconds.
    timer += dt;
    if (timer < duration) return;
    moving = true;
    timer = 0;
    Scroll();
}

void WithdrawCashNoticeInfo::Scroll() {
    engine::Ref<WithdrawCashNoticeInfo> self(this);
    DelayUtils::StartDelaySafely(
        [self] {
            if (self) self->moving = false;
        },
        changeTime);
    // Three lines give -100. The empty case is split off because size() - 1 would wrap around.
    float bottom = -kLineHeight * static_cast<float>(textList.empty() ? 0 : textList.size() - 1);
    for (auto& line : textList) {
        if (!line) continue;
        engine::Transform* t = line->GetTransform();
        engine::Ref<engine::Text> lineRef = line;
        engine::Tweens::LocalMoveY(t, t->LocalPosition().y + kLineHeight, changeTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, lineRef, bottom] {
                if (!self || !lineRef) return;
                engine::Transform* lt = lineRef->GetTransform();
                // The top line ends near 50 and passes; the one below ends near 0 and stays. The 1
                // unit of slack absorbs float error.
                if (lt->LocalPosition().y < kLineHeight - 1) return;
                lt->SetLocalPosition({0, bottom, 0});
                self->SetTextInfo(lineRef.Get());
            });
    }
}

}  // namespace game
