#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FrameAnimation;

enum class SupermanAnimationStatus { Opening = 0, Working = 1, Waiting = 2 };

// The superman speed-up: the flying figure over the tower while the speed-up buff runs (it flies in
// when the buff starts and away when it ends), the chance timer that offers the main screen's superman
// button now and then while a long construction runs, and that button's video road to the buff. A
// lazily created singleton that outlives scene rebuilds; the tower scene calls Init when it builds and
// UpdateSuperMan every frame. Main thread.
class Superman {
public:
    static constexpr int Ad_SuperMan = 1000128;
    // The figure's place over the top floor, and where it waits off screen.
    static constexpr float kAboveFloor = 2.61f - 1.0f;
    static constexpr float kWorkingX = -3.0f;
    static constexpr float kFlightX = -3.55f;
    static constexpr float kOffScreen = 5.0f;
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kWorkingScale = 1.3f;
    static constexpr float kCameraBelowTop = 5.22f;
    static constexpr float kInitDelay = 0.5f;
    // A construction needs more than this many seconds left for the button to be offered.
    static constexpr float kMinConstructionLeft = 120.0f;

    static Superman& Instance();
    // Drops the instance (a restart of the game without a new process).
    static void DestroyInstance();

    engine::Ref<engine::SceneObject> supermanObject;
    std::shared_ptr<FrameAnimation> supermanAnimation;
    SupermanAnimationStatus status = SupermanAnimationStatus::Opening;
    std::shared_ptr<engine::Sprite> supermanopenningSprite;
    engine::Ref<engine::SpriteRenderer> supermanSpriteRenderer;
    engine::Ref<engine::SceneObject> root;
    bool inited = false;
    // Seconds until the main screen's button may show again (or hides when showing).
    float supermanChanceTimer = 20;

    SupermanAnimationStatus SupermanStatus() const { return status; }
    bool IsAlive() const { return alive_; }

    // Creates the figure under the scene's animation root (or moves it there), then 0.5 s later shows
    // it at work at once when `nowShowing`, else sends it away.
    void Init(engine::SceneObject* animation_root, bool nowShowing);
    // One frame of the chance timer and of the figure.
    void UpdateSuperMan(float dt);

    // "Super_Enter_Click" and the video; when it closes AddReward, when it fails the video-not-ready
    // notice.
    void SupermanClick();
    // Starts or extends the speed-up buff, hides the main screen's button, waits 100 s for the next
    // chance, toasts, records "Super_Get_Show" and refreshes the top floor's construction animation.
    void AddReward();

    // The figure at work over the top floor: at once, or flying in from below the screen.
    void SwitchOn(bool flyIn, bool floorDone = false);
    // The figure flies away upwards (hidden at once without a top floor).
    void SwitchOff();

private:
    Superman() = default;
    void UpdateChanceTimer(float dt);
    void UpdateFigure(float dt);

    bool alive_ = false;
    int initSerial_ = 0;

    static inline std::unique_ptr<Superman> instance_;
};

}  // namespace game
