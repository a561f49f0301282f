#pragma once

#include <memory>

namespace game {

// The superman construction speed-up reached through the main screen's superman button: a rewarded
// video grants the speed-up buff. A lazily created singleton of the tower scene; main thread.
class Superman {
public:
    static constexpr int Ad_SuperMan = 1000128;

    static Superman& Instance();
    // Drops the instance (a restart of the game without a new process).
    static void DestroyInstance();

    // Seconds until the main screen's button may show again (or hides when showing).
    float supermanChanceTimer = 20;

    // "Super_Enter_Click" and the video; when it closes AddReward, when it fails the video-not-ready
    // notice.
    void SupermanClick();
    // Starts or extends the speed-up buff, hides the main screen's button, waits 100 s for the next
    // chance, toasts, records "Super_Get_Show" and refreshes the top floor's construction animation.
    void AddReward();

private:
    Superman() = default;

    static inline std::unique_ptr<Superman> instance_;
};

}  // namespace game
