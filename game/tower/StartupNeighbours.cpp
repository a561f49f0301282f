/*
 * Logs an error naming an entry that is called while unset, and empties the entries so that later
 * calls take that path.
 */
#include "game/tower/StartupNeighbours.h"

#include "game/framework/LogOnce.h"

namespace game {

void StartupNeighbours::Unset(const char* name) {
    LogErrorOnce(std::string("StartupNeighbours.") + name + " is unset");
}

void StartupNeighbours::Clear() {
    QuaryLotteryInfoData = nullptr;
    HasLottery = nullptr;
}

}  // namespace game
