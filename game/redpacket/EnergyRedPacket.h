#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class ButtonEx;
class EventArgs;

// The energy red packet's button on the main screen: the fill of its icon (child "Icon") shows the
// energy bar, it shakes while the bar is full, and every merge sends a burst of four stars from the
// board slot to it, taken in turn from the hidden star images under `starRoot`. A tap goes to
// ActivityManager. It hears the energy events only while enabled.
class EnergyRedPacket : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Animator> shakeAnimtor;
    engine::Ref<ButtonEx> btnRedPacket;
    engine::Ref<engine::SceneObject> starRoot;  // set in the template
    std::vector<engine::Ref<engine::Image>> starImageList;
    std::vector<engine::Ref<engine::RectTransform>> starRectList;
    int listIndex = 0;
    int starShowCount = 4;
    int listMax = 0;

    static constexpr float kStarOffset = 60;
    static constexpr float kStarFadeSeconds = 0.25f;
    static constexpr float kStarStagger = 0.1f;
    static constexpr float kStarFlySeconds = 0.8f;

    bool Shaking() const { return state; }

    void RefreshUI();
    void StartShakeAnim();
    void StopShakeAnim();
    // The burst for a merge at that world position (of a board slot).
    engine::Routine PlayStarAnimation(engine::Vector3 pos);
    // Puts the star at `center` plus a random offset of up to 60 on each axis, transparent.
    void RandomStar(engine::Image* star, engine::RectTransform* starRect, engine::Vector2 center);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void OnRedPacketEnergyChange();
    void OnRedPacketEnergyAnim(const EventArgs* args);
    void FlyStar(int star, int order);

    bool state = false;
};

}  // namespace game
