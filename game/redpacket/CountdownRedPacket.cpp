/*
 * Polls ActivityManager instead of listening for events. Update adds up frame time, and once
 * enough has passed it rewrites the label and compares whether the packet can be taken with
 * `state`, so the shake is switched only when that answer changes. Awake must run first to find
 * the widgets; each one that is missing is skipped while the others keep working.
 */
#include "game/redpacket/CountdownRedPacket.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/ClickBinding.h"
#include "game/redpacket/ActivityManager.h"

namespace game {

void CountdownRedPacket::Awake() {
    btnCountdown = GetComponent<ButtonEx>();
    if (engine::SceneObject* time = Owner()->FindChild("Time")) timeText = time->GetComponent<engine::Text>();
    if (engine::SceneObject* icon = Owner()->FindChild("Icon")) {
        shakeAnimtor = icon->GetComponent<engine::Animator>();
        iconImage = icon->GetComponent<engine::Image>();
    }
    // Brings the animator and `state` into agreement whatever the template had enabled, because
    // Update decides from `state` alone whether a switch is due.
    StopShakeAnim();
}

void CountdownRedPacket::Start() {
    if (!btnCountdown) return;
    BindClick(btnCountdown, [] {
        if (ActivityManager* activity = ActivityManager::Instance()) activity->OnCountdownBtnClick();
    });
}

void CountdownRedPacket::Update(float dt) {
    timer += dt;
    if (timer < kRefreshSeconds) return;
    // The excess is dropped, not carried over: with frames of 0.2 s the refresh comes every 0.6 s.
    timer = 0;
    ActivityManager* activity = ActivityManager::Instance();
    if (!activity) return;
    if (timeText) timeText->SetText(activity->GetCountdownRedPacketTimeText());
    bool canGet = activity->CheckCountdownRedPacketCanGet();
    if (canGet && !state) {
        StartShakeAnim();
    } else if (!canGet && state) {
        StopShakeAnim();
    }
}

void CountdownRedPacket::StartShakeAnim() {
    if (shakeAnimtor) shakeAnimtor->SetEnabled(true);
    state = true;
    if (iconImage) iconImage->GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

void CountdownRedPacket::StopShakeAnim() {
    state = false;
    if (shakeAnimtor) shakeAnimtor->SetEnabled(false);
    // Disabling the animator can leave the icon tilted in mid-shake, so it is set upright
    // afterwards.
    if (iconImage) iconImage->GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

}  // namespace game
