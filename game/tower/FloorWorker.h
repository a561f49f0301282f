#pragma once

#include <memory>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/world/Animator.h"
#include "game/framework/EventManager.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class Floor;
class FrameAnimation;
class MergeItemSData;

// One worker station of the floor under construction (a station object of the floor template, whose
// name ends in its two-digit number): the appear, sleep and leave animations of its worker, the level
// badge, the arrow that tells that a better worker is on the board, and the speed-up effect.
class FloorWorker : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::AnimationEventReceiver {
public:
    // Set in the template.
    engine::Ref<engine::SpriteRenderer> defaultRender;
    int stationIndex = 0;

    engine::Ref<Floor> floor;
    std::shared_ptr<const MergeItemSData> data;
    std::shared_ptr<FrameAnimation> speedAni;
    engine::Ref<engine::SpriteRenderer> speedRenderer;
    engine::Ref<engine::SpriteRenderer> selfRender;
    engine::Ref<engine::SkeletonAnimation> showSmoke;
    engine::Ref<engine::SceneObject> changeUpGo;
    engine::Ref<engine::SceneObject> levelGo;
    engine::Ref<engine::Text> levelNumText;
    engine::Ref<engine::Animator> anima;
    bool canChangeUp = false;
    bool isShowing = false;
    float speedUpTimer = 0;

    // The number N from the object's name (1 to 3).
    int N() const { return n_; }

    void SetData(Floor* floor, std::shared_ptr<const MergeItemSData> d, bool withAwakeAnimation,
                 int changeStationIndex);
    void Refresh(bool withAwakeAnimation);
    void ShowSmoke();
    void HideSmoke();
    void HideInfo();
    void show_end();
    void CheckCanChangeUp();
    void RefreshChangeUp();
    void OnSlotChanged();
    void SetSpeedUp(bool enable);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    int n_ = 1;
};

}  // namespace game
