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

// The exit tip about withdrawing that the back key may show once a day: a slogan, a button to the
// withdraw page and two that only close it.
class ExitCashTipAlertUI : public UIWindow {
public:
    // The last day it showed, "yyyyMMdd" (local date).
    static inline const std::string ExitCashTipedKey = "ExitCashTipedKey";

    // Set in the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> closeButton;  // calls CloseButtonClick
    engine::Ref<engine::Button> nextButton;   // calls NextCloseClick
    engine::Ref<engine::Button> getButton;    // calls GetButtonClick
    std::vector<std::string> titleArray;

    void CloseButtonClick();
    void NextCloseClick();
    void GetButtonClick();

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnShow() override;
    void OnClose(bool back) override;
};

}  // namespace game
