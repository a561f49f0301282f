/*
 * Turns a step's decimal tipContent into text from the string table, with an empty string when any
 * stage of the lookup fails.
 */
#include "game/features/GuideStepModel.h"

#include <limits>

#include "engine/text/Format.h"
#include "game/tower/GameManager.h"

namespace game {

std::string GuideStepText(const GuideStepModel& model) {
    auto id = engine::Format::ParseInt(model.tipContent);
    // Without the range check, the cast below could turn an oversized number into some other id.
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max()) return {};
    return GameManager::GetString(static_cast<int>(*id)).value_or(std::string());
}

}  // namespace game
