#include "app/StartupChecks.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "game/framework/StaticDataManager.h"

namespace app {

void CheckDataFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        throw std::runtime_error("the data folder " + dir.string() + " cannot be created" +
                                 (ec ? ": " + ec.message() : std::string()));
    auto probe = dir / ".towergame-write-check";
    bool written = static_cast<bool>(std::ofstream(probe) << "ok\n");
    std::filesystem::remove(probe, ec);
    if (!written) throw std::runtime_error("the data folder " + dir.string() + " is not writable");
}

void CheckShippedTables() {
    // The text table (agreement screen, dialogs), the tower's two tables, the workers and the rich list.
    static const char* const kTables[] = {"I18N", "floorcontent", "floornew", "MergeItem", "rankingList"};
    for (const char* table : kTables) game::StaticDataManager::LoadCSV(std::string("CSV/") + table);
}

}  // namespace app
