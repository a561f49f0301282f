#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/framework/TEventDispatcher.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The profit-cat progress panel inside reward dialogs: a bar and a percentage toward the next profit
// building; a tap opens the profit-cat main page. Its widgets are the children "Bg" (button), "Icon",
// "Title", "Slider" and "Tip"; the stars, their area and the reference point are set in the template.
class BuildGameCashProfitUI : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> tipText;
    std::vector<engine::Ref<engine::Image>> starArray;
    engine::Ref<engine::RectTransform> stars;
    engine::Ref<engine::SceneObject> center;
    float progress = 0;

    // Hidden during the guide; otherwise shown, the bar tweened from 0 to the cached progress.
    void Refresh();

    void Describe(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Finds the widgets and binds the button, once: at creation, or at a Refresh that comes first (a
    // dialog refreshes the panel before its first showing creates it).
    void FindWidgets();
    void OnBtnClick();
    ListenerId expListener_ = 0;
    bool widgetsFound_ = false;
};

}  // namespace game
