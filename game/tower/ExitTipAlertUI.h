#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The exit tip that the back key may show once a day, leading to the lucky draw's phone prize instead.
class ExitTipAlertUI : public UIWindow {
public:
    // The last day it showed, "yyyyMMdd" (local date).
    static inline const std::string ExitTipedKey = "ExitTipedKey";

    // Set in the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> closeButton;  // calls CloseButtonClick
    engine::Ref<engine::Button> getButton;    // calls GetButtonClick
    engine::Ref<engine::Button> nextButton;   // calls NextCloseClick
    std::vector<std::string> titleArray;

    void CloseButtonClick();
    void GetButtonClick();
    void NextCloseClick();

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnShow() override;
    void OnClose(bool back) override;
};

}  // namespace game
