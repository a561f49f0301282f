#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PoolObjectBase.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game {

// A small flock of birds flying past at the height of the view; pooled under the scene's animation
// root. The scene calls Init once and UpdateBirdAnimation each frame.
class BirdAnimation : public PoolObjectBase {
public:
    static inline std::shared_ptr<engine::Template> animation_bird;
    static inline engine::Ref<engine::SceneObject> animation_root;
    static inline float birdAnimationTimer = 0;

    engine::Ref<engine::SceneObject> goBird;
    engine::Sequence seq;

    static void Init(engine::SceneObject* root);
    static void UpdateBirdAnimation();
    // Stops every bird and drops the pool (a new scene sets up a new one).
    static void Clear();

    void Play();
    void InitObject() override;
    void ResetObject() override;
    bool RecycleObject() override;
    void Update() override {}
};

// The BirdAnimation pool (outside the class: the pool's constraints need the complete class).
inline std::unique_ptr<ObjectPool<BirdAnimation>> birdsPool;

}  // namespace game
