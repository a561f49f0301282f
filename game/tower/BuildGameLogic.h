#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/BigInteger.h"
#include "game/common/CurrencyManager.h"
#include "game/features/Ranking.h"
#include "game/tower/BuildGameData.h"
#include "game/tower/FloorData.h"

namespace game {

class FloorSData;
class FloorcontentSData;
class MergeItemSData;

// The tower model: the saved tower (floors, worker stations, worker pool), the wallet and the rich
// list, the queries that the tower scene, the main screen and the reward features ask, and the rules
// that change the tower (construction, income, the worker pool, new floors, unlocking, offline
// earnings). A lazily created singleton; main thread only.
class BuildGameLogic {
public:
    static inline const std::string FLOOR_UNLOCK_LEVEL_KEY = "BuildGame_Floor_Unlock_Level";

    // The one model, created on first use: registers "floorcontent" and "floornew" with the static
    // data manager, reads the wallet and hears "App:Start" to load the rich list.
    static BuildGameLogic& Instance();
    // Drops the model (a restart of the game without a new process); the next Instance() builds it
    // again from stored settings.
    static void DestroyInstance();
    static bool HasInstance() { return instance_ != nullptr; }

    ~BuildGameLogic();
    BuildGameLogic(const BuildGameLogic&) = delete;
    BuildGameLogic& operator=(const BuildGameLogic&) = delete;

    std::unique_ptr<BuildGameData> data;  // none until LoadGame
    bool shouldSave = false;
    bool floorWorkerWakeUp = false;
    int currentFloorUnlockLevel = 0;
    CurrencyManager currency;
    Ranking ranking;

    // Creates and loads `data`, works out the construction time and the unlock level. Once at start-up.
    void LoadGame();
    // Saves the rich list when it changed, then the tower when it changed or when forced.
    void SaveGame(bool forceSave);

    // Floors. Before LoadGame the tower answers as an empty one with three free stations.
    const std::vector<std::shared_ptr<FloorData>>& Stroreys() const;
    int CurrentFloorIndex() const;
    int NextFloorIndex() const;
    std::shared_ptr<FloorData> TopFloor() const;
    std::shared_ptr<FloorData> TopFloorInBusiness() const;
    std::shared_ptr<FloorData> GetBuildingUnderConstruction() const;
    int GetInBusinessFloorCount() const;
    std::shared_ptr<const FloorSData> GetStaticData(int buildingID) const;
    std::shared_ptr<const FloorSData> GetFloorStaticDataByIndex(int floor_index) const;
    std::shared_ptr<const FloorcontentSData> GetFloorContentData(int ID) const;
    std::vector<std::shared_ptr<const FloorcontentSData>> GetAvailableFloorContent() const;
    float FloorConstructionTime() const { return _floorConstructionTime; }

    // Stations; an index outside 0 to 2 is an empty station.
    int GetFreeWorkerStation() const;
    int GetLowerLevelWorkerStationIndex() const;
    // The station a worker goes to: `asked` when one is asked for (>= 0), else a free one, else the one
    // of the lowest worker; -1 when there is no station.
    int ChooseWorkerStation(int asked) const;
    int GetCurrentWorkerID(int station_index) const;
    int GetCurrentWorkerIndex(int station_index) const { return GetCurrentWorkerID(station_index); }
    std::shared_ptr<const MergeItemSData> GetCurrentWorkerDataID(int station_index) const;
    int GetCurrentWorkerCount() const;
    int GetOnBoardWorkerMaxLevel() const;

    // True when more than one UI element is under the pointer (false without an event system).
    bool IsClickUI() const;

    // Timed rules, called by the tower scene.
    void UpdateBuilding();
    void UpdateConstruction(float tickSec);
    void UpdateWorkerPool();
    void UpdateConstructionState(float tickSec);

    // Player actions.
    void SpeedClick();
    void GuideSpeedTime5();
    bool SetWorker(int station_index, int workerIndex, bool& isChange);
    void AddWorkerToPool(int id);
    std::shared_ptr<FloorData> NewFloor(int FloorContendID);
    std::shared_ptr<FloorData> WaitFloor(int floorIndex) const;
    void UpdateAdditionPercent(float percent);
    void CalculateFloorConstructionTime();

    // Unlocking and special floors.
    int FloorUnlockLevel() const;
    void StoreFloorUnlockLevel(int value);  // the setter of FloorUnlockLevel (stored at once)
    void InitFloorUnlock();
    void SetFloorUnlockLevel(int floorIndex);
    bool CurrentFloorUnlock() const;
    static bool CheckIsSpecialFloor(int floorIndex);
    bool CheckFloorLevelRedPacket(int floorIndex) const;

    // Bonuses and messages. With no floor the floor bonus is 0.
    BigInteger GetCurrentFloorBonus() const;
    BigInteger GetBuildingSpecialCoinRewardNum() const;
    void ShowCointToast(const BigInteger& reward) const;

    // Offline earnings since the last save.
    int GetOfflineTimeInSec() const;
    BigInteger GetOfflineAmount() const;
    // One tick's income of the floors in business, before any buff.
    BigInteger InBusinessIncome() const;

    // Debug panel; nothing outside the debug mode.
    std::shared_ptr<FloorData> NewFloorForCheat(int FloorContendID);
    void ClearFloor();

private:
    BuildGameLogic();
    const BuildGameData& Data() const;
    std::shared_ptr<FloorData> MakeFloor(int FloorContendID, BuildingStatus status);

    float _floorConstructionTime = 0;

    static inline std::unique_ptr<BuildGameLogic> instance_;
};

}  // namespace game
