#pragma once

#include <memory>

#include "game/common/BigInteger.h"
#include "game/framework/EventArgs.h"

namespace game {

class FloorData;

// "Building:FloorDone": the floor that has just been completed.
class FloorDoneEventArgs : public EventArgs {
public:
    std::shared_ptr<FloorData> s;
};

// "Building:FloorLevelUp": the floor that rose a level.
class FloorLevelUpEventArgs : public EventArgs {
public:
    int floorIndex = 0;
};

// "Building:CoinChange": an amount of coins, `negative` when it was taken away.
class ChangeCoinEventArgs : public EventArgs {
public:
    BigInteger num;
    bool negative = false;
};

}  // namespace game
