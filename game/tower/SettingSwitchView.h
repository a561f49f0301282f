#pragma once

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
class Toggle;
}  // namespace engine

namespace game {

// The page of switches opened from the settings page: music, sound effects, push notifications and
// reminders. Showing the page sets the toggles without firing their handlers.
class SettingSwitchView : public UIWindow {
public:
    // Set in the template.
    engine::Ref<engine::Toggle> tMusic;
    engine::Ref<engine::Toggle> tSound;
    engine::Ref<engine::Toggle> tPush;
    engine::Ref<engine::Toggle> tRemind;
    engine::Ref<engine::SceneObject> remindObject;
    engine::Ref<engine::Button> closeButton;  // calls CloseDialog

    void OnMusicChanged(bool v);
    void OnSoundChanged(bool v);
    void OnRemindChanged(bool v);
    void OnPushToggleClick(bool v);
    void CloseDialog();

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnShow() override;
};

}  // namespace game
