#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct GuideStepModel;

// The guide's hostess panel: the hostess picture slides in from the left and the speech bubble from
// the right; both slide out again when the step is left.
class GirlTipsView : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Set in the template.
    engine::Ref<engine::Image> girlImage;
    engine::Ref<engine::Image> contentImage;  // the speech bubble
    engine::Ref<engine::Text> tipContent;

    // Shows the step's pictures and text and slides both in (0.5 s); `callback` runs when the bubble
    // has arrived.
    void StartUpdateWith(const GuideStepModel& model, Callback callback);
    // Slides both out (0.3 s); `callback` runs when the bubble has left.
    void FinishStep(Callback callback);

    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
