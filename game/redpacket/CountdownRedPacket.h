#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonEx;

// The countdown red packet's button on the main screen: shows the time left ("mm:ss", or "可领取") about
// every half second and shakes while the packet can be opened; a tap goes to ActivityManager. Its
// widgets are the button on its own object, the label of the child "Time" and the image and shaking
// animator of the child "Icon".
class CountdownRedPacket : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    engine::Ref<ButtonEx> btnCountdown;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Animator> shakeAnimtor;
    engine::Ref<engine::Image> iconImage;

    bool Shaking() const { return state; }

    void StartShakeAnim();
    void StopShakeAnim();

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    float timer = 0;
    bool state = false;
};

}  // namespace game
