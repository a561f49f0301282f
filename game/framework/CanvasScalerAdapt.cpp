/*
 * Chooses between two match values for a canvas scaler by the screen's width over height, once in
 * Start, so a later change of the screen's shape is not followed.
 */
#include "game/framework/CanvasScalerAdapt.h"

#include "engine/scene/Field.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace game {

void CanvasScalerAdapt::Describe(engine::FieldVisitor& v) {
    v("canvasScaler", canvasScaler);
    v("padMatchWidthOrHeight", padMatchWidthOrHeight);
    v("phoneMatchWidthOrHeight", phoneMatchWidthOrHeight);
}

void CanvasScalerAdapt::Start() {
    if (!canvasScaler) return;
    int height = engine::Screen::Height();
    // A height of 0 gives aspect 0 and so the phone value; 1080 by 1920 gives 0.5625, phone, and
    // 1536 by 2048 gives 0.75, pad.
    float aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 0;
    canvasScaler->SetMatchWidthOrHeight(aspect <= kPhoneAspect ? phoneMatchWidthOrHeight
                                                               : padMatchWidthOrHeight);
}

}  // namespace game
