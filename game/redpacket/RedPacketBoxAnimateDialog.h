#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Transform;
}

namespace game {

// The red-packet box of a finished floor: it wobbles for one second, then closes and opens the envelope
// page of the floor ("ALertUI/UserRedEnvelopeUI" with "1"). Closed by the back key during the wobble, it
// opens nothing.
class RedPacketBoxAnimateDialog : public UIWindow {
public:
    static inline const std::string DialogPath = "ALertUI/RedPacketBoxAnimateDialog";

    static constexpr float kWobbleAngle = 5;   // degrees about z, each way
    static constexpr float kWobbleLeg = 0.1f;  // seconds
    static constexpr int kWobbleLoops = 10;    // legs, back and forth

    engine::Ref<engine::Transform> boxIcon;  // "Panel/BoxIcon"
    bool isSpecialFloor = true;              // passed by the caller; the wobble is the same for both

    // Opens the box (cached) with the flag as its parameter.
    static void Show(bool isSpecialFloor);

    void Awake() override;
    void OnShow() override;
    void OnClose(bool back) override;
    // Closes the box and opens the envelope page of the floor.
    void ProcessClose();
};

}  // namespace game
