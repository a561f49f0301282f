#pragma once

#include <filesystem>

namespace app {

// Checks made before the first scene, so that a broken installation is a clear error and a non-zero exit
// rather than a game that silently does nothing. Each throws std::runtime_error naming what is wrong.

// The data folder exists (it is created when missing) and takes new files.
void CheckDataFolder(const std::filesystem::path& dir);

// Every static data table that the start-up road and the game scene read is shipped and parses.
void CheckShippedTables();

}  // namespace app
