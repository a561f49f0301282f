#include "game/platform/PlatformNeighbours.h"

#include "game/framework/LogOnce.h"

namespace game {

int PlatformNeighbours::TaskProgress(const std::string& key) {
    if (GetTaskProgress) return GetTaskProgress(key);
    LogErrorOnce("PlatformNeighbours.GetTaskProgress is unset: task progress reads 0");
    return 0;
}

}  // namespace game
