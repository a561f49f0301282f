#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class SceneLoadOperation;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The first scene's script. It starts the start-time record, the route events and the A/B tests, then
// on its first frame sends a player who has not accepted the current agreement version to the scene
// "Title" and everyone else to "Game", loaded in the background behind a progress bar; the tower model
// and the sprite atlases are loaded before "Game" is shown. The common configuration is fetched on
// both roads.
class Entry : public engine::Component {
public:
    static inline const std::string KEY_AGREEMENT = "KEY_AGREEMENT";
    static inline const std::string SCENE_TITLE = "Title";
    static inline const std::string SCENE_GAME = "Game";

    // Set in the scene.
    engine::Ref<engine::SceneObject> progress;  // the bar group, shown on the loading road only
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> progressText;

    std::shared_ptr<engine::SceneLoadOperation> operation;
    float currProgress = 0;

    // One step per frame: catch up with the load until 0.9, load the tower model and the atlases, fill
    // the bar, then let "Game" replace this scene.
    engine::Routine AsyncLoading();
    // "资源加载中 {0}%" with the percent capped at 100; the bar's fill amount is the value itself.
    void UpdatePercent(float percent);
    // The scene "Title", at the end of this frame.
    static void LoadTitle();
    // The tower model, the atlases, then "Game" at the end of this frame (not in the background), then
    // the analytics start. Nothing calls it: the loading bar road uses AsyncLoading.
    static void LoadGame();

    void Awake() override;
    void Start() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
