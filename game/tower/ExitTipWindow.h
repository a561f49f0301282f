#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// An exit tip that the back key may show once a day: one of its titles at random, a button that leads
// elsewhere and two that only close it. The two tips differ in data and in where the button leads.
class ExitTipWindow : public UIWindow {
public:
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
    struct Kind {
        const std::string& dialogId;
        const std::string& tipedKey;  // the stored day it last showed, "yyyyMMdd" (local date)
        const char* usageType;        // "type" of its usage records
        std::vector<std::string> titles;
    };
    explicit ExitTipWindow(Kind kind) : kind_(std::move(kind)) {}

    // Where the get button leads, once the tip is closed.
    virtual void Go() = 0;

    void InitUIComponents() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    void CloseTip() const;
    void RecordClose(const char* source) const;

    Kind kind_;
};

}  // namespace game
