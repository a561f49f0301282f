/*
 * Shows a guide step's text in one of two labels and remembers the step, so that later tap counts
 * can rebuild the line from it.
 */
#include "game/features/WorkerTips.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/WidgetUtils.h"
#include "game/platform/ABHelper.h"

namespace game {

void WorkerTips::Describe(engine::FieldVisitor& v) {
    v("bgImage", bgImage);
    v("textTop", textTop);
    v("textBottom", textBottom);
}

void WorkerTips::UpdateTipsWith(const GuideStepModel& model) {
    _model = model;
    // A step without a sprite keeps the background already shown.
    if (bgImage && model.contentSprite) bgImage->SetSprite(model.contentSprite);
    bool recruit = model.guideStep == GuideStep::recruit;
    SetShown(textTop.Get(), !recruit);
    SetShown(textBottom.Get(), recruit);
    engine::Text* shown = recruit ? textBottom.Get() : textTop.Get();
    if (shown) shown->SetText(GuideStepText(model));
    // This step uses textTop, and the call replaces the text just set there with one ending in
    // (0/3) or (0/5).
    if (model.guideStep == GuideStep::timesClick) UpdateClickCount(0);
}

void WorkerTips::UpdateClickCount(int count) {
    if (!textTop) return;
    // Before any step was shown, the count stands alone.
    std::string text = _model ? GuideStepText(*_model) : std::string();
    int target = ABHelper::IsNewGuideStep() ? 3 : 5;
    textTop->SetText(text + engine::Format::Compose("<color=#fa6400>({0}/{1})</color>", count, target));
}

}  // namespace game
