/*
 * Runs one floating bubble from its appearance to its payout. ShowBubble gives it a type and
 * sprite and starts a chain of random moves, each leg launching the next when it ends. Collect
 * accepts a touch and hands the bubble to the manager, while AnimaOnRemove carries out the reward
 * for its type. The wandering and the flight to the counter share m_tweener, so one has to be
 * killed before the other begins. Deactivating the object ends its movement and marks it free.
 */
#include "game/tower/BuildGameBubble.h"

#include "engine/input/EventSystem.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "game/tower/NewFloorButton.h"

namespace game {

void BuildGameBubble::Awake() {
    bubbleImage = Owner()->GetComponent<engine::Image>();
    rectTransform = Owner()->GetRectTransform();
    if (rectTransform) rectTransform->sizeDelta = {75, 75};
}

// Refuses the touch only when the frontmost world object under it carries a NewFloorButton, so a
// bubble drifting over that button does not block it. Without an event system or a world hit the
// bubble takes the touch.
bool BuildGameBubble::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                             const engine::IPointerCamera*) const {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return true;
    auto world = events->RaycastWorld(screenPoint);
    return world.empty() || !world.front().gameObject ||
           !world.front().gameObject->GetComponent<NewFloorButton>();
}

// Resets the state left from the last use, so the same object can be shown again. The coin field
// is not touched here: a money bubble pays whatever it holds at payout time.
void BuildGameBubble::ShowBubble(BubbleType type) {
    Owner()->SetActive(true);
    currentBubbleType = type;
    collected_ = false;
    BuildGameBubbleManager* manager = BuildGameBubbleManager::Instance();
    if (bubbleImage && manager) {
        switch (type) {
            case BubbleType::Money:
                bubbleImage->SetSprite(manager->bubbleMoneySprite);
                break;
            case BubbleType::RedPacket:
                bubbleImage->SetSprite(manager->bubbleRedPacketSprite);
                break;
            case BubbleType::Card:
                bubbleImage->SetSprite(manager->bubbleCardSprite);
                break;
        }
    }
    free = false;
    AnimaOnCreate();
}

void BuildGameBubble::OnDisable() {
    free = true;
    // A hidden bubble stops wandering; it starts again when it is shown.
    m_tweener.Kill();
}

void BuildGameBubble::AnimaOnCreate() {
    engine::Transform* t = GetTransform();
    // Ends tweens still running on this transform, which would otherwise compete with the new
    // scaling and movement.
    engine::TweenManager::Kill(t);
    t->SetLocalScale(0.0f);
    engine::Tweens::Scale(t, 1.0f, 0.5f);
    MoveToNextPos();
}

void BuildGameBubble::MoveToNextPos() {
    BuildGameBubbleManager* manager = BuildGameBubbleManager::Instance();
    if (!manager) return;
    engine::Transform* t = GetTransform();
    engine::Vector3 from = t->Position();
    engine::Vector3 to = manager->RandomNextMovePos();
    // Keeps the bubble at its own depth; only x and y come from the random target.
    to.z = from.z;
    float distance = manager->MoveDistance(from, to);
    engine::Ref<BuildGameBubble> self = this;
    // The duration grows with the distance, so the pace is the same on every leg. bubbleSpeed is
    // therefore time per unit of distance, and a larger value means a slower bubble: 0.5 over a
    // distance of 4 takes 2 seconds.
    m_tweener = engine::Tweens::Move(t, to, manager->bubbleSpeed * distance)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self] {
                        if (self) self->MoveToNextPos();
                    });
}

void BuildGameBubble::Collect() {
    // A money bubble on its way to the counter pays out once, however often it is touched.
    if (collected_ || !Owner()->ActiveSelf()) return;
    collected_ = true;
    Usager::Record("Income_Bubble_Click");
    if (BuildGameBubbleManager* manager = BuildGameBubbleManager::Instance()) manager->RemoveBubble(this);
}

void BuildGameBubble::AnimaOnRemove() {
    // Set here as well as in Collect, so a bubble removed by another route also ignores later
    // touches.
    collected_ = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundManager::SOUND_KEY_BUBBLE);
    switch (currentBubbleType) {
        case BubbleType::Card:
            // Hiding the bubble triggers OnDisable, which stops its movement and frees it before
            // the dialog opens.
            Owner()->SetActive(false);
            UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_OVER_TURN_CARD, {}, false);
            Usager::Record("Card_Drop_Click");
            break;
        case BubbleType::RedPacket: {
            Owner()->SetActive(false);
            Usager::Record("RedBag_Bubble_Click");
            // The day's count rises only when the red-packet dialog really opened.
            if (RedPacketController::GetInstance().TryShowBubbleRedPacketDialog() &&
                UIManager::GetInstance().IsWindowShowing(BuildGameDefine::DIALOG_RED_PACKET_NEW))
                if (BuildGameBubbleManager* manager = BuildGameBubbleManager::Instance())
                    manager->SetBubbleRedPacketTodayNum(manager->bubbleRedPacketTodayNum() + 1);
            break;
        }
        case BubbleType::Money: {
            BuildGameBubbleManager* manager = BuildGameBubbleManager::Instance();
            if (bubbleImage && manager) bubbleImage->SetSprite(manager->moneySprite);
            // The wandering must stop first, or its completion callback could start another random
            // leg during the flight to the counter.
            m_tweener.Kill();
            // With no counter to fly to, the coins are paid at once and the bubble is hidden.
            if (!manager || !manager->endPosRect) {
                if (manager) manager->BubbleGetCoin(coin);
                Owner()->SetActive(false);
                break;
            }
            engine::Transform* t = GetTransform();
            engine::Vector3 to = manager->endPosRect->GetTransform()->Position();
            float distance = manager->MoveDistance(t->Position(), to);
            engine::Ref<BuildGameBubble> self = this;
            m_tweener = engine::Tweens::Move(t, to, manager->bubbleRemoveSpeed * distance)
                            .SetEase(engine::Ease::Linear)
                            .OnComplete([self] {
                                if (!self) return;
                                // The coins are credited on arrival, not at the touch, and before
                                // the bubble is hidden and becomes free for reuse.
                                if (BuildGameBubbleManager* m = BuildGameBubbleManager::Instance())
                                    m->BubbleGetCoin(self->coin);
                                self->Owner()->SetActive(false);
                            });
            break;
        }
    }
}

}  // namespace game
