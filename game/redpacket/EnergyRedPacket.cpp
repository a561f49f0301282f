/*
 * Keeps the button in step with the energy held by ActivityManager and runs the star bursts. A
 * change event leads to RefreshUI, which sets the icon's fill and switches the shake when the bar
 * becomes full or stops being full. An animation event starts the PlayStarAnimation routine, which
 * places stars around the given position and hands each one to FlyStar. Awake builds the star
 * lists that the routine walks with `listIndex`; that index survives between bursts, so successive
 * bursts use different stars while the pool is large enough.
 */
#include "game/redpacket/EnergyRedPacket.h"

#include "engine/core/Random.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/redpacket/ActivityManager.h"

namespace game {

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace

void EnergyRedPacket::Describe(engine::FieldVisitor& v) {
    v("starRoot", starRoot);
}

void EnergyRedPacket::Awake() {
    if (engine::SceneObject* icon = Owner()->FindChild("Icon"))
        iconImage = icon->GetComponent<engine::Image>();
    btnRedPacket = GetComponent<ButtonEx>();
    shakeAnimtor = GetComponent<engine::Animator>();
    // Both lists are filled in the same pass, so one index means the same star in each. Clearing
    // them first keeps a repeated Awake from adding the stars twice.
    starImageList.clear();
    starRectList.clear();
    if (engine::SceneObject* root = starRoot.Get()) {
        for (int i = 0; i < root->ChildCount(); ++i) {
            engine::SceneObject* child = root->Child(i);
            auto* image = child->GetComponent<engine::Image>();
            engine::RectTransform* rect = child->GetRectTransform();
            if (!image || !rect) continue;  // not a star
            starImageList.emplace_back(image);
            starRectList.emplace_back(rect);
        }
    }
    listMax = static_cast<int>(starImageList.size());
    listIndex = 0;
    StopShakeAnim();
}

void EnergyRedPacket::Start() {
    if (btnRedPacket) {
        BindClick(btnRedPacket, [] {
            if (ActivityManager* activity = ActivityManager::Instance()) activity->OnEnergyBtnClick();
        });
    }
    RefreshUI();
}

void EnergyRedPacket::OnEnable() {
    EventManager& events = EventManager::Instance();
    // `this` is passed as the owner of both listeners; OnDisable uses it to remove them together,
    // so the lambdas are not called on a disabled button.
    events.AddEventListener(
        BuildGameDefine::EVENT_RED_PACKET_ENERGY_CHANGE, [this] { OnRedPacketEnergyChange(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_RED_PACKET_ENERGY_ANIM,
        [this](const EventArgs* args) { OnRedPacketEnergyAnim(args); }, this);
    // Changes while hidden were not heard: show the bar as it is now.
    RefreshUI();
}

void EnergyRedPacket::OnDisable() {
    EventManager::Instance().RemoveEventListeners(this);
}

void EnergyRedPacket::OnRedPacketEnergyChange() {
    RefreshUI();
}

void EnergyRedPacket::OnRedPacketEnergyAnim(const EventArgs* args) {
    const auto* energy = EventArgs::As<EnergyEventArgs>(args);
    // An event that carries no EnergyEventArgs has no position to start from, so it starts no
    // burst.
    if (!energy) return;
    StartRoutine(PlayStarAnimation(energy->pos));
}

void EnergyRedPacket::RefreshUI() {
    ActivityManager* activity = ActivityManager::Instance();
    if (!activity) return;
    if (iconImage) iconImage->SetFillAmount(activity->GetEnergyRedPacketProgress());
    bool full = activity->CheckEnergyRedPacketCanGet();
    // Acts only on a change between full and not full; repeated energy events while the bar stays
    // full do not restart the shake.
    if (full && !state) {
        state = true;
        StartShakeAnim();
    } else if (!full && state) {
        state = false;
        StopShakeAnim();
    }
}

void EnergyRedPacket::StartShakeAnim() {
    if (shakeAnimtor) shakeAnimtor->SetEnabled(true);
    state = true;
    GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

void EnergyRedPacket::StopShakeAnim() {
    state = false;
    if (shakeAnimtor) shakeAnimtor->SetEnabled(false);
    // The shake turns the whole button here, not just the icon, so the button's own rotation is
    // put back.
    GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

void EnergyRedPacket::RandomStar(engine::Image* star, engine::RectTransform* starRect,
                                 engine::Vector2 center) {
    float x = engine::Random::Range(-kStarOffset, kStarOffset);
    float y = engine::Random::Range(-kStarOffset, kStarOffset);
    starRect->anchoredPosition = {center.x + x, center.y + y};
    SetAlpha(star, 0);
}

// Turns the world position into a screen point through the board's UI camera, then into a point
// local to `starRoot`, the space in which the stars are placed. Without a board the camera stays
// null; if the second conversion gives no point, the burst is dropped before any star is touched.
engine::Routine EnergyRedPacket::PlayStarAnimation(engine::Vector3 pos) {
    co_await engine::EndOfFrame();
    engine::SceneObject* root = starRoot.Get();
    if (!root || listMax <= 0) co_return;
    const engine::Camera* camera = nullptr;
    if (MergeGame* board = MergeGame::Instance()) camera = board->UICamera.Get();
    engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, pos);
    auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root->GetRectTransform(),
                                                                                  screen, nullptr);
    if (!local) co_return;
    // Takes the stars in a ring. With six stars the first burst uses 0 to 3 and the next uses 4,
    // 5, 0 and 1. With fewer stars than `starShowCount`, a star comes up twice in one burst and
    // its first flight is cut short.
    for (int i = 0; i < starShowCount; ++i) {
        // `listIndex` is a public field, so it is brought back into range before it is used as a
        // subscript.
        if (listIndex < 0 || listIndex >= listMax) listIndex = 0;
        engine::Image* star = starImageList[listIndex].Get();
        engine::RectTransform* rect = starRectList[listIndex].Get();
        if (star && rect) {
            // A star still flying from an earlier burst starts over here.
            engine::TweenManager::Kill(star->Owner());
            RandomStar(star, rect, *local);
            FlyStar(listIndex, i);
        }
        // Moves on even when the star was gone, so one destroyed star does not hold up the ring.
        listIndex += 1;
        if (listIndex >= listMax) listIndex = 0;
    }
}

// Chains fade in, flight, fade out and hiding, each begun when the one before completes. `order`
// only delays the first fade: the fourth star (order 3) starts after 0.3 s and is hidden at about
// 0.3 + 0.25 + 0.8 + 0.25 = 1.6 s.
void EnergyRedPacket::FlyStar(int index, int order) {
    engine::Ref<engine::Image> star = starImageList[index];
    engine::Ref<engine::Transform> target = GetTransform();
    star->Owner()->SetActive(true);
    engine::UiTweens::Fade(star.Get(), 1, kStarFadeSeconds)
        .SetDelay(static_cast<float>(order) * kStarStagger)
        .OnComplete([star, target] {
            // The star or the button may be destroyed while the tween runs. The callbacks
            // therefore hold Refs and test them before use. The target position is read only now,
            // so the star heads for where the button is when the flight begins.
            if (!star || !target) return;
            engine::Tweens::Move(star->GetTransform(), target->Position(), kStarFlySeconds)
                .SetEase(engine::Ease::InOutQuad)
                .OnComplete([star] {
                    if (!star) return;
                    engine::UiTweens::Fade(star.Get(), 0, kStarFadeSeconds).OnComplete([star] {
                        if (star) star->Owner()->SetActive(false);
                    });
                });
        });
}

}  // namespace game
