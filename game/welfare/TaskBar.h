#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The main screen's bar with the current task of the chain: its title and count, a wobbling icon and a
// dot once it is finished. A tap opens the reward dialog for a finished task, else points the player to
// what the task asks for. Hidden during the new-player guide and after the chain's end.
class TaskBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> redDot;
    engine::Ref<engine::Text> taskText;
    engine::Ref<engine::Image> taskImage;
    std::shared_ptr<engine::Sprite> unCompleteS;
    std::shared_ptr<engine::Sprite> completeS;
    float _timer = 0;
    bool _complete = false;

    static constexpr float RefreshSeconds = 0.5f;
    static constexpr float WobbleDegrees = 20;
    static constexpr float WobbleSeconds = 0.25f;

    void UpdateTaskState();
    void TaskbarClick();

    void Start() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
