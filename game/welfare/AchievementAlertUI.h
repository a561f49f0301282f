#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIWindow.h"
#include "game/welfare/AchievemrntManager.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

// The achievement (titles) dialog: the strip of titles of the chain on top, moved by two arrows, and the
// tasks of the current title below. When the last task of the title is rewarded it moves on to the next
// title and builds its items again.
class AchievementAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::ALERT_UI_ACHIEVEMENT;
    static constexpr float ThreeTasksHeight = 895;
    static constexpr float StripDelay = 0.1f;
    static constexpr float StripMoveSeconds = 0.25f;

    // Set in the template.
    engine::Ref<engine::SceneObject> achiItem;
    engine::Ref<engine::SceneObject> achiTopItem;
    engine::Ref<engine::RectTransform> panelRect;
    engine::Ref<engine::RectTransform> contentParent;
    engine::Ref<engine::RectTransform> topContent;
    engine::Ref<engine::Button> leftButton;   // MoveButtonClick(true)
    engine::Ref<engine::Button> rightButton;  // MoveButtonClick(false)
    engine::Ref<engine::Button> closeButton;  // CloseButtonClick

    std::vector<engine::Ref<engine::SceneObject>> _items;
    std::vector<engine::Ref<engine::SceneObject>> _topItems;
    std::vector<AchiTaskModel> taskModels;
    std::string from;

    // Opens "ALertUI/AchievementAlertUI" (cached) with {"extra_from": from}.
    static void Show(const std::string& from);

    // The strip's position for the current title at chain position `a` of `n` titles in a strip `width`
    // wide; 0 for a strip of three titles or fewer, which cannot move.
    static float StripPosition(int a, int n, float width);
    // Where an arrow moves the strip from position `x` (`left` for the left arrow).
    static float StripMoveTarget(float x, bool left, int n, float width);

    void MoveButtonClick(bool left);
    void CloseButtonClick();

    void OnShow() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    void BuildItems();
    void ClearItems();
    void RefreshTasks();
    void RefreshTop();
    void OnAchievementRewarded();
    float StripWidth() const;

    ListenerId rewardListener_ = 0;
    float templateHeight_ = 0;
};

}  // namespace game
