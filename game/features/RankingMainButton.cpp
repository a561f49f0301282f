/*
 * Binds the button on this component's own scene object to a handler that opens the ranking
 * dialog, with that object passed along as the animation anchor.
 */
#include "game/features/RankingMainButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/platform/Usager.h"

namespace game {

void RankingMainButton::Awake() {
    if (auto* button = Owner()->GetComponent<engine::Button>())
        BindClick(button, this, &RankingMainButton::RankingMainButtonClick);
}

void RankingMainButton::RankingMainButtonClick() {
    // Returns before the usage record too, so a tap during the guide leaves no event.
    if (GuideManager::InGuide()) return;
    ParamMap param{{UIManager::AnimationAnchor, engine::Ref<engine::SceneObject>(Owner())}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW, param, true);
    Usager::Record("Ranking_Homepage_Click");
}

}  // namespace game
