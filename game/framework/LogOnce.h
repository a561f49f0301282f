#pragma once

#include <string>

namespace game {

// Logs an error the first time a message is given in this run; later calls with it write nothing.
// Main thread.
void LogErrorOnce(const std::string& message);

}  // namespace game
