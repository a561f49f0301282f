/*
 * Builds towers for tests through the game's own logic, setting new floors straight to in business
 * instead of waiting for construction.
 */
#include "tests/support/TowerSaves.h"

#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorcontentSData.h"

namespace test {

bool AddFloorsInBusiness(int floors) {
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    for (int i = 0; i < floors; ++i) {
        auto contents = tower.GetAvailableFloorContent();
        // Floors added before this point stay on the tower.
        if (contents.empty()) return false;
        auto floor = tower.NewFloor(contents[0]->id);
        if (!floor) return false;
        floor->status = game::BuildingStatus::InBusiness;
    }
    return true;
}

bool SaveTowerInBusiness(int floors) {
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    tower.LoadGame();
    // Leaves before the save, so a partly built tower is not written here.
    if (!AddFloorsInBusiness(floors)) return false;
    tower.CalculateFloorConstructionTime();
    tower.SaveGame(true);
    return true;
}

}  // namespace test
