/*
 * Runs the star flight in two steps: the stars are put at their start points at once, and a
 * delayed callback then builds one tween sequence for each. The end point is computed before the
 * delay and captured by value, so the callback never touches `area`.
 */
#include "game/cash/CashProfitStars.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/DelayUtils.h"

namespace game {

void FlyProgressStars(const std::vector<engine::Ref<engine::Image>>& stars, engine::RectTransform* area,
                      engine::Vector2 origin, int xMin, int xMax, int yMin, int yMax, float progress) {
    for (const auto& star : stars) {
        engine::Image* image = star.Get();
        if (!image) continue;
        // Stops a flight left from an earlier call, which would go on moving and fading the star
        // after this reset.
        engine::TweenManager::Kill(image->Owner());
        const float x = origin.x + static_cast<float>(engine::Random::Range(xMin, xMax));
        const float y = origin.y + static_cast<float>(engine::Random::Range(yMin, yMax));
        image->Owner()->GetTransform()->SetLocalPosition({x, y, 0});
        image->SetColor(image->GetColor().WithAlpha(0));
    }
    const float width = area ? area->Size().x : 0.0f;
    // With width 400, progress 0.75 ends at x = 100 and 0.5 at 0. Without an area the width is 0,
    // so the stars end at 0.
    const engine::Vector3 end{(progress - 0.5f) * width, 0, 0};
    DelayUtils::StartDelaySafely(
        [stars, end] {
            for (size_t i = 0; i < stars.size(); ++i) {
                engine::Image* image = stars[i].Get();
                // A star may be gone after the delay, so it is checked again; its 0.1 s slot still
                // counts.
                if (!image) continue;
                engine::SceneObject* o = image->Owner();
                o->SetActive(true);
                engine::Ref<engine::SceneObject> ref(o);
                engine::Tweens::NewSequence()
                    .SetTarget(o)
                    .AppendInterval(static_cast<float>(i) * 0.1f)
                    .Append(engine::UiTweens::Fade(image, 1, 0.25f))
                    .Append(engine::Tweens::LocalMove(o->GetTransform(), end, 0.8f)
                                .SetEase(engine::Ease::InOutQuad))
                    .Append(engine::UiTweens::Fade(image, 0, 0.25f))
                    .OnComplete([ref] {
                        if (ref) ref->SetActive(false);
                    });
            }
        },
        0.2f);
}

}  // namespace game
