#pragma once

#include <filesystem>

namespace app {

// Checks made before the first scene, so that a broken installation is a clear error and a non-zero exit
// rather than a game that silently does nothing. Each throws std::runtime_error naming what is wrong.

// The data folder exists (it is created when missing) and takes new files.
void CheckDataFolder(const std::filesystem::path& dir);

// Every static data table the game ships is there, parses, and holds the rows the game looks up in it:
// a floor row for each floor of the tower, a content per floor, one worker row per level from 1 (each
// leading to the next, as many as the floors need), the event options the events name, the task and
// title chains, the titles of the title tasks, the breakfast investment, one cash-value claim row per
// claim from the first, and at most nine cash-value rivals. Throws game::StaticDataError naming the
// table and what is missing.
void CheckShippedTables();

}  // namespace app
