#pragma once

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class BuildGameCashProfitUI;

// The celebration of a finished floor; its confirm leads to the floor-level red packet (or, in the
// guide, to the guide's next step). Parameter: {"ID": the floor content id}.
class BuildGameResultDialog : public UIWindow {
public:
    // Set in the template.
    engine::Ref<engine::Image> mainIcon;  // its parent is the animated panel
    engine::Ref<engine::Button> btnComfirm;
    engine::Ref<engine::Image> title;
    engine::Ref<engine::SceneObject> fireAnima;
    engine::Ref<BuildGameCashProfitUI> cashProfit;

    static constexpr float kPanelDrop = 500;

    void DoAnimation();

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;

private:
    void OnConfirm();
};

}  // namespace game
