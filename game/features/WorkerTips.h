#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/features/GuideStepModel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The small tips panel beside a guide step's target: the step's text above or below, and in the
// multi-tap step the tap count.
class WorkerTips : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> textTop;
    engine::Ref<engine::Text> textBottom;

    std::optional<GuideStepModel> _model;  // the step last shown

    void UpdateTipsWith(const GuideStepModel& model);
    // textTop = the step's text and "(count/target)": 3 taps in the new-guide arm, 5 otherwise.
    void UpdateClickCount(int count);

    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
