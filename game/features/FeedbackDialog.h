#pragma once

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

// The feedback form: a text and a phone number sent to the server. Keeps nothing between showings.
class FeedbackDialog : public UIWindow {
public:
    // Found by child path when created.
    engine::Ref<engine::Button> btnBack, btnCommit;
    engine::Ref<engine::InputField> inputFeedbackContent, inputPhoneNum;

    void Awake() override;
    void OnShow() override;
    void Commit();

protected:
    void InitUIComponents() override;
};

}  // namespace game
