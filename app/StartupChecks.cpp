#include "app/StartupChecks.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "game/features/GameEventsData.h"
#include "game/features/RankingData.h"
#include "game/framework/CSV.h"
#include "game/framework/DataParser.h"
#include "game/framework/I18NSData.h"
#include "game/framework/StaticDataManager.h"
#include "game/merge/MergeItemSData.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/TaskManager.h"

namespace app {

namespace {

// Reads the table into its rows as the game will, and drops them: nothing is registered here.
template <class T>
void CheckTable(const std::string& name) {
    game::CSV::Content content = game::StaticDataManager::LoadCSV("CSV/" + name);
    try {
        game::DataParser::ParseCSVToDict<T>(content);
    } catch (const game::CSV::ParseError& e) {
        throw game::StaticDataError(name, e.what());
    }
}

}  // namespace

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
    // The text table (agreement screen, dialogs), the tower's two tables, the workers, the rich list, the
    // random events, the task chain and the titles.
    CheckTable<game::I18NSData>("I18N");
    CheckTable<game::FloorcontentSData>("floorcontent");
    CheckTable<game::FloorSData>("floornew");
    CheckTable<game::MergeItemSData>("MergeItem");
    CheckTable<game::RankingData>("rankingList");
    CheckTable<game::GameEventsData>("GameEvents");
    CheckTable<game::GameEventOptionsData>("GameEventOptions");
    CheckTable<game::TaskSData>("taskList");
    CheckTable<game::AchievementData>("AchievementList");
    CheckTable<game::AchievementTask>("AchievementTask");
}

}  // namespace app
