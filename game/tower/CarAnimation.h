#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PoolObjectBase.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FrameAnimation;

// A car driving along the street, one lane each way; pooled under the scene's animation root. The
// scene calls Init once and UpdateCarAnimation each frame.
class CarAnimation : public PoolObjectBase {
public:
    static inline std::vector<int> typeList;  // car types still to hand out
    static inline engine::Ref<engine::SceneObject> animation_root;
    static inline float carAnimationTimer = 0;
    static inline std::array<std::string, 4> animationData;  // the frame-animation texts of the types

    int RouteIndex = 0;  // lane 0 or 1
    int Directions = 0;  // 1: from the right to the left
    float duration = 8;
    int carType = 0;
    engine::Ref<engine::SceneObject> goCar;
    engine::Ref<engine::SpriteRenderer> renderer;
    std::shared_ptr<FrameAnimation> fa;
    engine::Sequence seq;

    static void Init(engine::SceneObject* root);
    static void UpdateCarAnimation();
    // Stops every car and drops the pool.
    static void Clear();

    void SetRouteIndex(int value);
    void SetDirection(int value);
    void Play();
    void InitObject() override;
    void ResetObject() override;
    bool RecycleObject() override;
    void Update() override;

private:
    void PlaceCar();
};

// The CarAnimation pool (outside the class: the pool's constraints need the complete class).
inline std::unique_ptr<ObjectPool<CarAnimation>> carPool;

}  // namespace game
