#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/framework/EventManager.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

// The coin rain while the double-income buff runs: a coin picture starts every 0.1 to 0.3 s along the
// start line and falls, fading, to about the end height; finished pictures are used again.
class DoubleIncomeEffect : public engine::Component {
public:
    static constexpr float FallTime = 2.0f;

    // Set in the template.
    engine::Ref<engine::SceneObject> effecrRoot;  // parent of the coin pictures
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::SceneObject> effectTemp;  // one coin picture
    engine::Ref<engine::SceneObject> startPos;
    engine::Ref<engine::SceneObject> endPos;

    std::deque<engine::Ref<engine::Image>> effectFreePool;
    float timer = 0;
    bool showing = false;

    void OnDoubleIncomeBuffChange(const EventManager::Sender& sender, const EventArgs* args);
    void CreateItem();
    engine::Image* FindFreeItem();
    float RandomStartX() const;
    float RandomEndY() const;

    // Coin pictures made so far.
    int CreatedCount() const { return created_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    int created_ = 0;
};

}  // namespace game
