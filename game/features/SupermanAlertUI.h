#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// Calls the superman: grants the speed-up buff, free on the first call of the day and after a
// rewarded video later that day; while the buff runs it shows the time left.
class SupermanAlertUI : public UIWindow {
public:
    static constexpr int Ad_SuperMan = 1000128;
    static constexpr float kRefreshSeconds = 0.5f;

    // Set in the template.
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> supetButton;
    engine::Ref<engine::SceneObject> adImage;
    engine::Ref<engine::Button> closeButton;

    float _timer = 0;
    engine::Ref<engine::Text> _sureButtonText;
    std::string _defContent;
    std::string _defText;
    bool hasAd = false;  // this call needs a video

    void OnSupermanBtnClick();
    void CloseButtonClick();
    // The texts by whether the buff runs.
    void RefreshView();

    void OnShow() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    void Grant();
};

}  // namespace game
