#pragma once

#include "game/common/BigInteger.h"
#include "game/framework/EventArgs.h"
#include "game/redpacket/RedPacketController.h"

namespace game {

// "Event:GotRedPacketSuccess": a red-packet dialog closed after a claim of this kind.
class GotRedPacketSuccessEventArgs : public EventArgs {
public:
    RedPacketController::RedPacketType type = RedPacketController::RedPacketType::NewUser;
    BigInteger reward;
};

}  // namespace game
