/*
 * Tweens the anchored positions of the hostess picture and the speech bubble and reports the end
 * of the move through one callback. StartUpdateWith fills in the pictures and text before sliding
 * in, and FinishStep sends both to targets 1000 units out with the same helper.
 */
#include "game/features/GirlTipsView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/GuideStepModel.h"

namespace game {

namespace {

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->Owner()->GetRectTransform() : nullptr;
}

// Moves both pictures; the bubble's arrival ends the move.
void Slide(engine::Image* girl, engine::Image* bubble, engine::Vector2 girlTo, engine::Vector2 bubbleTo,
           float seconds, GirlTipsView::Callback callback) {
    if (engine::RectTransform* g = RectOf(girl)) {
        engine::TweenManager::Kill(g);
        engine::Tweens::AnchorPos(g, girlTo, seconds);
    }
    // The callback hangs on the bubble's tween alone. Without a bubble it runs at once, so a
    // caller that waits for it to go on is not left hanging.
    engine::RectTransform* b = RectOf(bubble);
    if (!b) {
        if (callback) callback();
        return;
    }
    engine::TweenManager::Kill(b);
    engine::Tweens::AnchorPos(b, bubbleTo, seconds).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace

void GirlTipsView::Describe(engine::FieldVisitor& v) {
    v("girlImage", girlImage);
    v("contentImage", contentImage);
    v("tipContent", tipContent);
}

void GirlTipsView::StartUpdateWith(const GuideStepModel& model, Callback callback) {
    // A step without a sprite of its own keeps the picture of the step before.
    if (girlImage && model.leftSprite) girlImage->SetSprite(model.leftSprite);
    if (contentImage && model.contentSprite) contentImage->SetSprite(model.contentSprite);
    if (tipContent) tipContent->SetText(GuideStepText(model));
    Slide(girlImage.Get(), contentImage.Get(), {-200, 0}, {30, 0}, 0.5f, std::move(callback));
}

void GirlTipsView::FinishStep(Callback callback) {
    Slide(girlImage.Get(), contentImage.Get(), {-1000, 0}, {1000, 0}, 0.3f, std::move(callback));
}

}  // namespace game
