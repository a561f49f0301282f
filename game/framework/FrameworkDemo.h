#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// Drives the framework demo screen: hands the UI roots to the dialog manager, opens a dialog from its
// template, and routes the back key to the manager (showing a toast when it closed a window).
class FrameworkDemo : public engine::Component {
public:
    engine::Ref<engine::SceneObject> dialogRoot;
    engine::Ref<engine::SceneObject> topViewRoot;
    std::string dialogId = "NoticeUI";
    std::string title;
    std::string content;
    std::string toastText;

    void Start() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
