/*
 * Filters repeated error messages through a set that lives until the program ends.
 */
#include "game/framework/LogOnce.h"

#include <set>

#include "engine/core/Log.h"

namespace game {

void LogErrorOnce(const std::string& message) {
    static std::set<std::string> logged;
    if (logged.insert(message).second) engine::Log::Error(message);
}

}  // namespace game
