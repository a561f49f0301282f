#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class ButtonEx;

// What the cash-value page and its dialog share: the claim behind a rewarded video, the progress bar
// toward 100 yuan, and the look of a claim button by whether claims are left today.
struct RedCashValueViews {
    static constexpr int kRewardAdId = 1000446;

    // Claims are left today.
    static bool Available();
    // Nothing with no claims left today; else the video, whose close calls `onClose`, and the usage
    // record "Money_100_Get_Click" with `btn`.
    static void GetCash(const std::string& btn, std::function<void()> onClose);
    // One claim: its toast, "Money_100_Get_Show" and a new preload. Returns the value before it.
    static float MakeClaim();
    static void Preload();

    // The bar jumps to `from`, the missing amount is written, and after 0.2 s the bar moves to the
    // collected value over 1 s, writing the value at each step.
    static void UpdateProgress(const engine::Ref<engine::Slider>& progress,
                               const engine::Ref<engine::Text>& sliderText,
                               const engine::Ref<engine::Text>& cashText, float from);
    // Interactable, label colour and text, and pulse by `available`; `more` is the label while claims
    // are left ("明日再来" after, "今日次数已用完" on the last day).
    static void StyleButton(ButtonEx* button, engine::Text* label, bool available, const std::string& more);
};

}  // namespace game
