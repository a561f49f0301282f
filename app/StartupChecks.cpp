#include "app/StartupChecks.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "game/common/BuildGameDefine.h"
#include "game/features/GameEventModel.h"
#include "game/features/GameEventsData.h"
#include "game/features/InvestmentManager.h"
#include "game/features/RankingData.h"
#include "game/framework/CSV.h"
#include "game/framework/DataParser.h"
#include "game/framework/I18NSData.h"
#include "game/framework/StaticDataManager.h"
#include "game/merge/MergeItemSData.h"
#include "game/redpacket/RedCashValueData.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/TaskManager.h"

namespace app {

namespace {

constexpr int kFirstTitleId = 10001;  // where the titles' chain starts
constexpr size_t kOptionsShown = 2;   // an event offers its first two options
constexpr size_t kMostRivals = 9;     // the cash-value page has ten rows, one of them the player's

// Reads the table into its rows as the game will, and keeps them here: nothing is registered.
template <class T>
game::StaticDataTable ReadTable(const std::string& name) {
    game::CSV::Content content = game::StaticDataManager::LoadCSV("CSV/" + name);
    try {
        return game::DataParser::ParseCSVToDict<T>(content);
    } catch (const game::CSV::ParseError& e) {
        throw game::StaticDataError(name, e.what());
    }
}

void Require(bool holds, const std::string& table, const std::string& what) {
    if (!holds) throw game::StaticDataError(table, what);
}

// A chain of rows linked by `next` ids from `first`: every link names a row, and the chain ends.
template <class T>
void CheckChain(const game::StaticDataDict<T>& rows, const std::string& table, int first) {
    Require(rows.Contains(first), table, "no row " + std::to_string(first) + ", where the chain starts");
    for (const auto& [id, row] : rows)
        Require(row->next == 0 || rows.Contains(row->next), table,
                "row " + std::to_string(id) + " leads to " + std::to_string(row->next) + ", which is no row");
    size_t steps = 0;
    for (int id = first; id != 0; id = rows.Find(id)->next)
        Require(++steps <= rows.Count(), table, "the chain from " + std::to_string(first) + " never ends");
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
    using game::StaticDataDict;
    // Every table parses, and holds the rows the game looks up in it.
    ReadTable<game::I18NSData>("I18N");
    ReadTable<game::RankingData>("rankingList");

    // The tower: a floor row for each floor up to the highest, and a content for each floor.
    const int floors = game::BuildGameDefine::BUILDING_BUILD_MAX_FLOOR;
    game::StaticDataTable floorTable = ReadTable<game::FloorSData>("floornew");
    StaticDataDict<game::FloorSData> floorRows(floorTable);
    int neededWorker = 0;
    for (int index = 1; index <= floors; ++index) {
        bool found = false;
        for (const auto& [id, row] : floorRows)
            if (row->floor_index == index) {
                found = true;
                neededWorker = std::max(neededWorker, row->worker_level);
                break;
            }
        Require(
            found, "floornew",
            "no row for floor " + std::to_string(index) + " (the tower has " + std::to_string(floors) + ")");
    }
    Require(ReadTable<game::FloorcontentSData>("floorcontent").Count() >= static_cast<size_t>(floors),
            "floorcontent", "fewer rows than the tower's " + std::to_string(floors) + " floors");

    // The workers: one row per level from 1, each leading to the next, up to the level the floors need.
    game::StaticDataTable workerTable = ReadTable<game::MergeItemSData>("MergeItem");
    StaticDataDict<game::MergeItemSData> workers(workerTable);
    std::vector<std::shared_ptr<const game::MergeItemSData>> levels = workers.Values();
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string at = "row " + std::to_string(levels[i]->id);
        Require(levels[i]->level == static_cast<int>(i) + 1, "MergeItem",
                at + " is level " + std::to_string(levels[i]->level) + ", not " + std::to_string(i + 1));
        const int next = i + 1 < levels.size() ? levels[i + 1]->id : 0;
        Require(levels[i]->upgrade == next, "MergeItem",
                at + " leads to " + std::to_string(levels[i]->upgrade) + ", not " + std::to_string(next));
    }
    Require(static_cast<int>(levels.size()) >= neededWorker, "MergeItem",
            std::to_string(levels.size()) + " levels, while the floors need workers of level " +
                std::to_string(neededWorker));

    // The random events and the options they name.
    game::StaticDataTable eventTable = ReadTable<game::GameEventsData>("GameEvents");
    game::StaticDataTable optionTable = ReadTable<game::GameEventOptionsData>("GameEventOptions");
    for (const auto& [id, event] : StaticDataDict<game::GameEventsData>(eventTable)) {
        const game::GameEventModel model(event);
        for (size_t i = 0; i < model.options.size() && i < kOptionsShown; ++i)
            Require(optionTable.Contains(model.options[i]), "GameEventOptions",
                    "no row " + std::to_string(model.options[i]) + ", which the event " + std::to_string(id) +
                        " names");
    }

    // The task chain and the titles with their tasks.
    game::StaticDataTable taskTable = ReadTable<game::TaskSData>("taskList");
    CheckChain(StaticDataDict<game::TaskSData>(taskTable), "taskList", game::TaskManager::kFirstTaskId);
    game::StaticDataTable titleTable = ReadTable<game::AchievementData>("AchievementList");
    CheckChain(StaticDataDict<game::AchievementData>(titleTable), "AchievementList", kFirstTitleId);
    game::StaticDataTable titleTasks = ReadTable<game::AchievementTask>("AchievementTask");
    for (const auto& [id, task] : StaticDataDict<game::AchievementTask>(titleTasks))
        Require(titleTable.Contains(task->achiId), "AchievementTask",
                "row " + std::to_string(id) + " belongs to the title " + std::to_string(task->achiId) +
                    ", which is no row of AchievementList");

    // The investments with the breakfast, and the cash-value challenge: one row per claim from the
    // first, and no more rivals than the page has rows beside the player's.
    const int breakfast = game::InvestmentModel::BreakfastId;
    Require(ReadTable<game::InvestmentData>("investment").Contains(breakfast), "investment",
            "no row " + std::to_string(breakfast) + " (the breakfast)");
    game::StaticDataTable claimTable = ReadTable<game::RedCashValueData>("redCashValue");
    int claim = 0;
    for (const auto& [id, row] : StaticDataDict<game::RedCashValueData>(claimTable)) {
        ++claim;
        Require(id == claim, "redCashValue",
                "row " + std::to_string(id) + " stands where claim " + std::to_string(claim) + " belongs");
    }
    Require(ReadTable<game::CashRankValueData>("cashValueList").Count() <= kMostRivals, "cashValueList",
            "more than " + std::to_string(kMostRivals) + " rivals");
}

}  // namespace app
