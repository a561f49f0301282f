/*
 * Shows the current achievement's title and a reward dot, and opens the achievement dialog on a
 * tap. UpdateAchiState reads everything afresh from AchievemrntManager; Start calls it once,
 * Update repeats it on a timer, and the reward event calls it at once while the component is
 * enabled.
 */
#include "game/tower/TopMainInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/AchievemrntManager.h"

namespace game {

void TopMainInfo::Describe(engine::FieldVisitor& v) {
    v("achiNameText", achiNameText);
    v("redot", redot);
}

void TopMainInfo::Start() {
    engine::Button* button = GetComponent<engine::Button>();
    // A button on this object wins; the title's own button is tried only when there is none here.
    if (!button && achiNameText) button = achiNameText->Owner()->GetComponent<engine::Button>();
    BindClick(button, this, &TopMainInfo::AchiNameClick);
    UpdateAchiState();
}

void TopMainInfo::Update(float dt) {
    // _timer starts at 3, so the first timed refresh comes just over 2 seconds in and the next
    // ones just over 5 seconds apart. Start has already done one, so the text is not blank until
    // then.
    _timer += dt;
    if (_timer <= 5) return;
    UpdateAchiState();
    _timer = 0;
}

void TopMainInfo::OnEnable() {
    rewardListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_ACHIEVEMENT_REWARDED, [this] { UpdateAchiState(); }, this);
}

void TopMainInfo::OnDisable() {
    EventManager::Instance().RemoveEventListener(BuildGameDefine::EVEENT_ACHIEVEMENT_REWARDED,
                                                 rewardListener_);
    rewardListener_ = 0;
}

void TopMainInfo::UpdateAchiState() {
    AchievemrntManager& achievements = AchievemrntManager::Instance();
    // The dot and the title are handled apart, so either field may be left unset in the template
    // without stopping the other.
    if (redot) {
        if (achievements.HasAchievementToGet()) {
            redot->SetActive(true);
            GameUtils::AddScaleLoopAnim(redot->GetTransform(), 1.2f);
        } else {
            redot->SetActive(false);
        }
    }
    // Without a chain (no achievement tables) the template's caption stays.
    if (achiNameText && achievements.currentAchi) achiNameText->SetText(achievements.currentAchi->title);
}

void TopMainInfo::AchiNameClick() {
    if (GuideManager::InGuide()) return;
    AchievementAlertUI::Show("main_entry");
    Usager::Record("Title_Enter_Click",
                   {KeyValuePairExt::Paired("source", AchievemrntManager::Instance().currentAchiId)});
}

}  // namespace game
