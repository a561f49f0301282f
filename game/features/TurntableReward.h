#pragma once

#include <utility>

#include "engine/scene/Field.h"

namespace game {

// What the lucky turntable lands on; the value indexes the result dialog's icons.
enum class SpecialTableReward {
    redPacket = 0,
    huaweiP40 = 1,
    xiaomiTV = 2,
    huaweiP40Fragment = 3,
    xiaomiTVFragment = 4,
    coin = 5,
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::SpecialTableReward> {
    static constexpr std::pair<const char*, game::SpecialTableReward> values[] = {
        {"redPacket", game::SpecialTableReward::redPacket},
        {"huaweiP40", game::SpecialTableReward::huaweiP40},
        {"xiaomiTV", game::SpecialTableReward::xiaomiTV},
        {"huaweiP40Fragment", game::SpecialTableReward::huaweiP40Fragment},
        {"xiaomiTVFragment", game::SpecialTableReward::xiaomiTVFragment},
        {"coin", game::SpecialTableReward::coin}};
};
}  // namespace engine
