#pragma once

#include <any>
#include <optional>
#include <string>

#include "game/framework/ParamMap.h"

namespace game {

// A whole number under `key` of a dialog's parameter map, given as a number or as its text; none when
// the key is missing or holds neither.
std::optional<int> ParamNumber(const ParamMap& map, const std::string& key);

}  // namespace game
