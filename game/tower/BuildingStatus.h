#pragma once

#include <cstdint>
#include <utility>

#include "engine/scene/Field.h"

namespace game {

// A floor's status, stored as its number. `Wait` marks a placeholder floor drawn above the tower; it is
// never kept in the floor list.
enum class BuildingStatus : int32_t {
    UnderConstuction = 0,
    InBusiness = 1,
    Wait = 2,
};

}  // namespace game

template <>
struct engine::EnumNames<game::BuildingStatus> {
    static constexpr std::pair<const char*, game::BuildingStatus> values[] = {
        {"UnderConstuction", game::BuildingStatus::UnderConstuction},
        {"InBusiness", game::BuildingStatus::InBusiness},
        {"Wait", game::BuildingStatus::Wait},
    };
};
