#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

// The cloud of an item view (its descendant "OpenBoxCloud"): shown for 0.41 s while a box opens or a
// pooled worker arrives, then hidden, and the callback runs.
class OpenBoxClound : public engine::Component {
public:
    static constexpr float Duration = 0.41f;

    std::function<void()> callback;
    float timer = 0;

    // Keeps the callback and shows the cloud.
    void PlayOpenBoxCloud(std::function<void()> doneCallback);
    void OnEnable() override;
    void Update(float dt) override;
    // Hides the cloud and runs the callback.
    void OnAnimationEnd();
};

}  // namespace game
