#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Which moment of the new-player guide a step is.
enum class GuideStep {
    welcome = 0,
    propertyTip = 1,
    recruit = 2,
    mergeWorker = 3,
    buildTip = 4,
    dragWorker = 5,
    clickWorker = 6,
    timesClick = 7,
    redPacket = 8,
    comeplete = 9,
};

// How a step is shown and ended.
enum class GuideType {
    tips = 0,
    tipsArea = 1,
    click = 2,
    clickArea = 3,
    mutiClick = 4,
    drag = 5,
    none = 6,
};

// One step of the guide, set in the guide's template.
struct GuideStepModel {
    GuideStep guideStep = GuideStep::welcome;
    GuideType type = GuideType::tips;
    int renderMode = 0;  // 0: the target lives on the overlay canvas; else on the camera canvas
    engine::Ref<engine::RectTransform> targetRect;
    std::shared_ptr<engine::Sprite> leftSprite;
    std::shared_ptr<engine::Sprite> contentSprite;
    std::string tipContent;  // string-table id, in decimal
    std::string recordPath;
    // What targetRect is laid over when the step is shown; empty keeps its place in the template. Each
    // entry is a scene path ("Canvas/MainUI/BottomBar/SpawnButton"), "#slot:N" (board slot N) or
    // "#floor" (the floor under construction); several entries give the rectangle around all of them.
    std::vector<std::string> targetFollow;

    void Describe(engine::FieldVisitor& v) {
        v("guideStep", guideStep);
        v("type", type);
        v("renderMode", renderMode);
        v("targetRect", targetRect);
        v("leftSprite", leftSprite);
        v("contentSprite", contentSprite);
        v("tipContent", tipContent);
        v("recordPath", recordPath);
        v("targetFollow", targetFollow);
    }
};

// The step's text from the game's string table; empty when the id is not a number or not in the table.
std::string GuideStepText(const GuideStepModel& model);

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::GuideStep> {
    static constexpr std::pair<const char*, game::GuideStep> values[] = {
        {"welcome", game::GuideStep::welcome},         {"propertyTip", game::GuideStep::propertyTip},
        {"recruit", game::GuideStep::recruit},         {"mergeWorker", game::GuideStep::mergeWorker},
        {"buildTip", game::GuideStep::buildTip},       {"dragWorker", game::GuideStep::dragWorker},
        {"clickWorker", game::GuideStep::clickWorker}, {"timesClick", game::GuideStep::timesClick},
        {"redPacket", game::GuideStep::redPacket},     {"comeplete", game::GuideStep::comeplete},
    };
};
template <>
struct EnumNames<game::GuideType> {
    static constexpr std::pair<const char*, game::GuideType> values[] = {
        {"tips", game::GuideType::tips},           {"tipsArea", game::GuideType::tipsArea},
        {"click", game::GuideType::click},         {"clickArea", game::GuideType::clickArea},
        {"mutiClick", game::GuideType::mutiClick}, {"drag", game::GuideType::drag},
        {"none", game::GuideType::none},
    };
};
}  // namespace engine
