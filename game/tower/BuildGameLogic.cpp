/*
 * Holds the tower's rules and applies them to the saved state. NewFloor appends a floor under
 * construction, the stationed workers set how long it takes, UpdateConstructionState adds time
 * until it turns to InBusiness and announces it, and from then on InBusinessIncome counts it for
 * live and offline coins. Queries read through Data(), which answers with an empty tower until
 * LoadGame has run, while methods that change the lists test `data` first. Changes such as a new
 * floor or a moved worker are marked in shouldSave and written by a later SaveGame.
 */
#include "game/tower/BuildGameLogic.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/GlobalConstants.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/GlobalConstants.h"
#include "game/framework/SoundManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/ABHelper.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

constexpr const char* kFloorContentTable = "floorcontent";
constexpr const char* kFloorTable = "floornew";

// No buff manager means no buff, so income and construction run at their plain rate without one.
bool HasBuff(BuffType type) {
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(type);
}

}  // namespace

BuildGameLogic& BuildGameLogic::Instance() {
    // The constructor is private, out of reach for make_unique. instance_ is set once the
    // constructor has returned, so nothing that the constructor runs may call Instance(): it would
    // start a second construction.
    if (!instance_) instance_.reset(new BuildGameLogic());
    return *instance_;
}

void BuildGameLogic::DestroyInstance() {
    instance_.reset();
}

BuildGameLogic::BuildGameLogic() {
    StaticDataManager& statics = StaticDataManager::Instance();
    // The tables belong to the static data manager, so a model built again after DestroyInstance
    // loads just those that are not there.
    if (!statics.HasTable(kFloorContentTable)) statics.LoadCSV<FloorcontentSData>(kFloorContentTable);
    if (!statics.HasTable(kFloorTable)) statics.LoadCSV<FloorSData>(kFloorTable);
    floorWorkerWakeUp = false;
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_APP_START,
        [this] {
            if (ranking.LoadData()) ranking.UpdateRanking(true);
        },
        this);
}

BuildGameLogic::~BuildGameLogic() {
    // The start listener captures this and is registered under this as its owner. Left in place,
    // it could be called after the model is gone.
    EventManager::Instance().RemoveEventListeners(this);
}

// Spares the const queries a null test. A reference taken from the result, such as the list
// Stroreys() returns, ends with the BuildGameData it came from, so it must not be kept across
// LoadGame, which replaces that object.
const BuildGameData& BuildGameLogic::Data() const {
    static const BuildGameData empty;
    return data ? *data : empty;
}

void BuildGameLogic::LoadGame() {
    data = std::make_unique<BuildGameData>();
    data->Load();
    // Both steps work from the loaded floors and workers, so they have to follow Load().
    CalculateFloorConstructionTime();
    InitFloorUnlock();
}

void BuildGameLogic::SaveGame(bool forceSave) {
    ranking.SaveData(false);
    // With no tower to write, the mark stays set for a later save.
    if ((shouldSave || forceSave) && data) {
        data->Save();
        shouldSave = false;
    }
}

// ---- floors ----

const std::vector<std::shared_ptr<FloorData>>& BuildGameLogic::Stroreys() const {
    return Data().Floors;
}

int BuildGameLogic::CurrentFloorIndex() const {
    return static_cast<int>(Data().Floors.size());
}

// The number of the floor being built, or of the one to build next. With four finished floors it
// is 5, it stays 5 while the fifth is under construction, and it becomes 6 when that one is done.
// A caller that needs the old number must read it before the state changes.
int BuildGameLogic::NextFloorIndex() const {
    return CurrentFloorIndex() + (GetBuildingUnderConstruction() ? 0 : 1);
}

std::shared_ptr<FloorData> BuildGameLogic::TopFloor() const {
    const auto& floors = Data().Floors;
    return floors.empty() ? nullptr : floors.back();
}

std::shared_ptr<FloorData> BuildGameLogic::TopFloorInBusiness() const {
    const auto& floors = Data().Floors;
    for (auto it = floors.rbegin(); it != floors.rend(); ++it)
        if ((*it)->status == BuildingStatus::InBusiness) return *it;
    return nullptr;
}

std::shared_ptr<FloorData> BuildGameLogic::GetBuildingUnderConstruction() const {
    const auto& floors = Data().Floors;
    if (floors.empty()) return nullptr;
    // NewFloor appends, so the last floor is the usual hit. The scan below covers a tower in which
    // a finished floor stands above the unfinished one.
    if (floors.back()->status == BuildingStatus::UnderConstuction) return floors.back();
    for (const auto& f : floors)
        if (f->status == BuildingStatus::UnderConstuction) return f;
    return nullptr;
}

int BuildGameLogic::GetInBusinessFloorCount() const {
    const auto& floors = Data().Floors;
    return static_cast<int>(std::count_if(
        floors.begin(), floors.end(), [](const auto& f) { return f->status == BuildingStatus::InBusiness; }));
}

std::shared_ptr<const FloorSData> BuildGameLogic::GetStaticData(int buildingID) const {
    return StaticDataManager::Instance().getDictData<FloorSData>(buildingID);
}

// The dictionary is keyed by row id, not by floor number, hence the scan. Null means the table has
// no such floor, and MakeFloor then builds nothing.
std::shared_ptr<const FloorSData> BuildGameLogic::GetFloorStaticDataByIndex(int floor_index) const {
    if (auto rows = StaticDataManager::Instance().getDict<FloorSData>())
        for (const auto& [id, row] : *rows)
            if (row->floor_index == floor_index) return row;
    return nullptr;
}

std::shared_ptr<const FloorcontentSData> BuildGameLogic::GetFloorContentData(int ID) const {
    return StaticDataManager::Instance().getDictData<FloorcontentSData>(ID);
}

std::vector<std::shared_ptr<const FloorcontentSData>> BuildGameLogic::GetAvailableFloorContent() const {
    std::vector<std::shared_ptr<const FloorcontentSData>> out;
    auto rows = StaticDataManager::Instance().getDict<FloorcontentSData>();
    if (!rows) return out;
    const auto& floors = Data().Floors;
    for (const auto& [id, row] : *rows) {
        // Content counts as used from the moment its floor is in the list, so a floor still under
        // construction blocks it too.
        bool used = std::any_of(floors.begin(), floors.end(),
                                [&](const auto& f) { return f->floorContentID == row->id; });
        if (!used) out.push_back(row);
    }
    return out;
}

// ---- stations ----

int BuildGameLogic::GetFreeWorkerStation() const {
    const auto& workers = Data().workers;
    for (size_t i = 0; i < workers.size(); ++i)
        if (workers[i] == -1) return static_cast<int>(i);
    return -1;
}

int BuildGameLogic::ChooseWorkerStation(int asked) const {
    // An asked station is passed on without a range check; SetWorker rejects one that does not
    // exist.
    if (asked >= 0) return asked;
    int station = GetFreeWorkerStation();
    return station >= 0 ? station : GetLowerLevelWorkerStationIndex();
}

int BuildGameLogic::GetLowerLevelWorkerStationIndex() const {
    const auto& workers = Data().workers;
    int best = -1;
    int bestLevel = 0;
    for (size_t i = 0; i < workers.size(); ++i) {
        if (workers[i] == -1) continue;
        // A worker whose row is gone counts as the lowest, so it is the first to be replaced.
        auto row = MergeGameLogic::Instance().GetStaticData(workers[i]);
        int level = row ? row->level : 0;
        // The strict comparison keeps the first station on a tie: levels 3, 2, 2 give station 1.
        // Empty stations are skipped above, so the result is -1 when nobody is stationed.
        if (best == -1 || level < bestLevel) {
            best = static_cast<int>(i);
            bestLevel = level;
        }
    }
    return best;
}

// Gives -1 both for an empty station and for an index out of range, so callers need one test for
// "no worker here".
int BuildGameLogic::GetCurrentWorkerID(int station_index) const {
    const auto& workers = Data().workers;
    if (station_index < 0 || station_index >= static_cast<int>(workers.size())) return -1;
    return workers[station_index];
}

std::shared_ptr<const MergeItemSData> BuildGameLogic::GetCurrentWorkerDataID(int station_index) const {
    int id = GetCurrentWorkerID(station_index);
    if (id == -1) return nullptr;
    return MergeGameLogic::Instance().GetStaticData(id);
}

int BuildGameLogic::GetCurrentWorkerCount() const {
    const auto& workers = Data().workers;
    return static_cast<int>(std::count_if(workers.begin(), workers.end(), [](int id) { return id != -1; }));
}

int BuildGameLogic::GetOnBoardWorkerMaxLevel() const {
    return MergeGameLogic::Instance().MaxLevelOnBoard();
}

bool BuildGameLogic::IsClickUI() const {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return false;
    return events->UiCountAt(engine::Input::MousePosition()) > 1;
}

// ---- timed rules ----

BigInteger BuildGameLogic::InBusinessIncome() const {
    std::optional<bool> levelUp;  // the switch is read once, and only when a floor earns
    BigInteger sum;
    for (const auto& f : Data().Floors) {
        if (f->status != BuildingStatus::InBusiness) continue;
        if (!levelUp) levelUp = ABHelper::EnableBuildingLevelUp();
        sum += f->IncomeWithLevelSwitch(*levelUp);
    }
    return sum;
}

void BuildGameLogic::UpdateBuilding() {
    if (!data) return;
    bool doubled = HasBuff(BuffType::DoubleIncome);
    BigInteger sum = InBusinessIncome();
    // Live income is twice the tick's sum, and four times under the buff: a sum of 100 pays 200 or
    // 400. GetOfflineAmount uses the same sum without either multiplier.
    if (sum > 0) currency.AddCoins(sum * (doubled ? 4 : 2));
}

void BuildGameLogic::UpdateConstruction(float tickSec) {
    // During the guide no time passes by itself; the floor advances through SpeedClick, which
    // calls UpdateConstructionState directly.
    if (GuideManager::InGuide()) return;
    UpdateConstructionState(tickSec);
}

void BuildGameLogic::UpdateConstructionState(float tickSec) {
    std::shared_ptr<FloorData> f = GetBuildingUnderConstruction();
    // With no worker stationed the building stands still and its elapsed time is kept.
    if (!f || GetCurrentWorkerCount() == 0) return;
    f->TimeUsed += tickSec;
    // Comes on top of the plain tick, so the buff makes construction run at four times the speed:
    // a tick of 1 second adds 1 + 3 = 4.
    if (HasBuff(BuffType::SpeedUpBuilding)) f->TimeUsed += 3 * tickSec;
    if (f->TimeUsed >= _floorConstructionTime) {
        f->FloorIcomeCycleTimer = 0;
        // The status changes before the event goes out, so a listener already sees the floor in
        // business and NextFloorIndex() one higher. `args` lives on this stack frame: a listener
        // may keep the shared pointer in it, but not the address of `args`.
        f->status = BuildingStatus::InBusiness;
        FloorDoneEventArgs args;
        args.s = f;
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_Floor_DONE, this, &args);
    }
    shouldSave = true;
}

// Moves waiting workers to the merge board, oldest first, until the pool is empty or the board is
// full. Whoever does not fit stays in the pool for a later call.
void BuildGameLogic::UpdateWorkerPool() {
    if (!data) return;
    auto& pool = data->workerPool;
    while (!pool.empty()) {
        int id = pool.front();
        MergeGameLogic& merge = MergeGameLogic::Instance();
        auto row = merge.GetStaticData(id);
        if (!row) {
            // A worker the table does not know would block the pool for good.
            engine::Log::Error("the worker pool holds the unknown worker id " + std::to_string(id) +
                               "; it is dropped");
            pool.erase(pool.begin());
            shouldSave = true;
            continue;
        }
        MergeGame* board = MergeGame::Instance();
        // The worker is removed from the pool only after it has been spawned, so leaving here
        // loses nobody.
        if (!board || !board->HasEmptySlot()) return;
        board->SpawnItem(MergeItemType::TYPE_WOKRER, id, true);
        if (row->level > merge.DiscoverLevel()) {
            // The new level is reported before the dialog is opened, and the worker's table row
            // goes along as the dialog's parameter.
            merge.UpdateDiscoverLevel(row->level);
            const std::string& dialog = ABHelper::HasDiscoverAdType() == 1
                                            ? BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD
                                            : BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER;
            UIManager::GetInstance().ShowDialog(dialog, row);
        }
        pool.erase(pool.begin());
        shouldSave = true;
    }
}

// ---- player actions ----

void BuildGameLogic::SpeedClick() {
    std::shared_ptr<FloorData> f = GetBuildingUnderConstruction();
    if (!f || f->status != BuildingStatus::UnderConstuction || GetCurrentWorkerCount() == 0) return;
    // A click counts only while no window is open over the tower.
    if (UIManager::GetInstance().GetShowingWindowsCount() != 0) return;
    f->TimeUsed += GlobalConstants::SPEED_UP_BY_CLICK_TIME_IN_SEC;
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(SoundManager::SOUND_KEY_BUILDSPEEDUP);
    if (BuildGame* scene = BuildGame::Instance())
        if (Floor* top = scene->TopFloor()) top->Shake();
    // UpdateConstruction does nothing during the guide, so the click has to run the finish check
    // itself; a tick of 0 does that without adding time. Outside the guide the next timed update
    // makes the check, and the click is recorded for the tasks.
    if (GuideManager::InGuide())
        UpdateConstructionState(0);
    else
        TaskManager::Instance().RecordSpeedClick();
}

void BuildGameLogic::GuideSpeedTime5() {
    std::shared_ptr<FloorData> f = GetBuildingUnderConstruction();
    if (!f || f->status != BuildingStatus::UnderConstuction || GetCurrentWorkerCount() == 0) return;
    // Assigns the elapsed time instead of adding to it, which leaves 3 or 5 seconds to go: with a
    // construction time of 60 it becomes 57 or 55.
    f->TimeUsed = _floorConstructionTime - (ABHelper::IsNewGuideStep() ? 3.0f : 5.0f);
}

// Puts the merge item at `workerIndex` on a station, or empties the station when `workerIndex` is
// -1. A worker already there goes to the pool, and `isChange` reports just that: it stays false
// when the station was free. False is returned for a bad station or a missing item, with nothing
// changed.
bool BuildGameLogic::SetWorker(int station_index, int workerIndex, bool& isChange) {
    isChange = false;
    if (!data || station_index < 0 || station_index >= static_cast<int>(data->workers.size())) return false;
    MergeGameLogic& merge = MergeGameLogic::Instance();
    std::shared_ptr<MergeItemData> item;
    if (workerIndex != -1) {
        // Looked up before the station is touched, so a missing item cannot leave the old worker
        // already sent to the pool.
        item = merge.GetItem(workerIndex);
        if (!item) return false;
    }
    // The reference stays valid through AddWorkerToPool, which grows workerPool and not the
    // station list.
    int& station = data->workers[station_index];
    if (station != -1) {
        isChange = true;
        AddWorkerToPool(station);
    }
    if (workerIndex == -1) {
        station = -1;
    } else {
        station = item->ID;
        // The item leaves the merge grid, or the worker would exist twice. The board does it when
        // there is one; otherwise the model's slot is cleared directly.
        if (MergeGame* board = MergeGame::Instance())
            board->DeleteItem(workerIndex);
        else
            merge.SetItem(workerIndex, nullptr);
    }
    // The construction time depends on who is stationed, so it is worked out again after each
    // change.
    CalculateFloorConstructionTime();
    shouldSave = true;
    return true;
}

void BuildGameLogic::AddWorkerToPool(int id) {
    if (!data) return;
    data->workerPool.push_back(id);
    shouldSave = true;
}

// Fills a floor for the next free number without adding it to the tower. Call it before the push,
// since NextFloorIndex() counts the list. It gives null when the table has no row for that number.
std::shared_ptr<FloorData> BuildGameLogic::MakeFloor(int FloorContendID, BuildingStatus status) {
    auto row = GetFloorStaticDataByIndex(NextFloorIndex());
    if (!row) return nullptr;
    auto f = std::make_shared<FloorData>();
    f->floorContentID = FloorContendID;
    f->ID = row->id;
    f->floorIndex = row->floor_index;
    f->status = status;
    f->TimeUsed = 0;
    f->flag.clear();
    f->ConstructStartTime = engine::Clock::UnixSeconds();
    f->FloorIcomeCycleTimer = 0;
    f->level = 1;
    // The cycle grows with the height: floor 4 gets 5, floor 10 gets 11.
    f->FloorIncomeCycleTime = static_cast<float>(f->floorIndex + 1);
    return f;
}

std::shared_ptr<FloorData> BuildGameLogic::NewFloor(int FloorContendID) {
    // One building site at a time: a second floor is refused until the first is done.
    if (!data || GetBuildingUnderConstruction()) return nullptr;
    auto f = MakeFloor(FloorContendID, BuildingStatus::UnderConstuction);
    if (!f) return nullptr;
    data->Floors.push_back(f);
    // Has to follow the push, because the calculation looks up the floor under construction in the
    // list.
    CalculateFloorConstructionTime();
    shouldSave = true;
    return f;
}

// Builds a placeholder with the status Wait. It is not put into the tower, so it does not count in
// the floor numbers or the income.
std::shared_ptr<FloorData> BuildGameLogic::WaitFloor(int floorIndex) const {
    auto row = GetFloorStaticDataByIndex(floorIndex);
    if (!row) return nullptr;
    auto f = std::make_shared<FloorData>();
    f->ID = row->id;
    f->floorIndex = row->floor_index;
    f->floorContentID = 0;
    f->status = BuildingStatus::Wait;
    f->TimeUsed = 0;
    f->ConstructStartTime = 0;
    f->FloorIncomeCycleTime = 0;
    f->FloorIcomeCycleTimer = 0;
    f->level = 0;
    return f;
}

void BuildGameLogic::UpdateAdditionPercent(float percent) {
    if (!data) return;
    // The percentage adds up over repeated calls. Floors that open later do not get what was added
    // before.
    for (const auto& f : data->Floors)
        if (f->status == BuildingStatus::InBusiness) f->additionPercent += percent;
}

void BuildGameLogic::CalculateFloorConstructionTime() {
    std::shared_ptr<FloorData> f = GetBuildingUnderConstruction();
    if (!f) {
        // A time of 0 also counts as reached: with a worker stationed, the next construction
        // update would finish a floor whose table row is missing.
        _floorConstructionTime = 0;
        return;
    }
    auto row = f->StaticData();
    if (!row) {
        engine::Log::Error("floor " + std::to_string(f->floorIndex) + " has no \"floornew\" row " +
                           std::to_string(f->ID));
        _floorConstructionTime = 0;
        return;
    }
    float factor = 1;
    for (int id : Data().workers) {
        if (id == -1) continue;
        auto worker = MergeGameLogic::Instance().GetStaticData(id);
        if (!worker) continue;
        // Each worker takes off 10 points, plus or minus one per level of distance to the floor's
        // worker_level. On a level 5 floor, workers of levels 5 and 7 take 0.10 and 0.12, so the
        // factor is 0.78 and 100 seconds become 78. One ten levels below changes nothing, and one
        // lower still adds time.
        factor = factor - (static_cast<float>(worker->level - row->worker_level) * 0.01f + 0.1f);
    }
    // Workers can save at most 60 percent; three of them ten levels above the floor's level reach
    // that limit.
    factor = std::max(factor, 0.4f);
    _floorConstructionTime = factor * static_cast<float>(row->construction_time);
}

// ---- unlocking ----

int BuildGameLogic::FloorUnlockLevel() const {
    return engine::Settings::GetInt(FLOOR_UNLOCK_LEVEL_KEY, 0);
}

void BuildGameLogic::StoreFloorUnlockLevel(int value) {
    engine::Settings::SetInt(FLOOR_UNLOCK_LEVEL_KEY, value);
}

void BuildGameLogic::InitFloorUnlock() {
    currentFloorUnlockLevel = FloorUnlockLevel();
    if (currentFloorUnlockLevel <= 0) {
        // Integer division rounds down to a multiple of five: a tower of 12 floors without a
        // stored level starts at 10. Below five floors the result is 0, so it is worked out again
        // at the next load.
        currentFloorUnlockLevel = CurrentFloorIndex() / 5 * 5;
        StoreFloorUnlockLevel(currentFloorUnlockLevel);
    }
}

void BuildGameLogic::SetFloorUnlockLevel(int floorIndex) {
    currentFloorUnlockLevel = floorIndex;
    StoreFloorUnlockLevel(floorIndex);
}

bool BuildGameLogic::CurrentFloorUnlock() const {
    int n = CurrentFloorIndex();
    // Only a count that is a multiple of five can be locked: at 10 floors the unlock level must be
    // at least 10, at 11 the level is not looked at.
    return n == 1 || n % 5 != 0 || currentFloorUnlockLevel >= n;
}

bool BuildGameLogic::CheckIsSpecialFloor(int floorIndex) {
    return floorIndex != 1 && floorIndex % 5 == 0;
}

bool BuildGameLogic::CheckFloorLevelRedPacket(int floorIndex) const {
    return currentFloorUnlockLevel >= floorIndex;
}

// ---- bonuses ----

BigInteger BuildGameLogic::GetCurrentFloorBonus() const {
    std::shared_ptr<FloorData> top = TopFloor();
    if (!top) return 0;
    auto row = top->StaticData();
    if (!row) return 0;
    // The first worker of the floor's level sets the bonus at twice its base price: 300 gives 600.
    // With no such worker the bonus is 0.
    for (const auto& worker : MergeGameLogic::Instance().GetMergeItemStaticDataList())
        if (worker->level == row->worker_level) return WorkShopManager::Instance().GetBasePrice(*worker) * 2;
    return 0;
}

BigInteger BuildGameLogic::GetBuildingSpecialCoinRewardNum() const {
    // The reward is five base prices of the model that can be bought now, and 0 when there is
    // none.
    auto model = WorkShopManager::Instance().GetCanBuyModel();
    if (!model) return 0;
    return model->GetBasePrice() * 5;
}

void BuildGameLogic::ShowCointToast(const BigInteger& reward) const {
    UIManager::GetInstance().ShowToastBox(
        engine::Format::Compose("您的{0}资金已到账", CurrencyManager::GetSuffix(reward)), 2);
}

// ---- offline ----

int BuildGameLogic::GetOfflineTimeInSec() const {
    // The save time is kept as local time and is converted first, since both sides of the
    // subtraction must be Unix seconds. A clock that was set back gives a negative result.
    int64_t seconds = engine::Clock::UnixSeconds() - engine::Clock::FromLocal(Data().lastSaveTime);
    // Clamped before the cast, because a gap too large for an int would otherwise change its
    // value.
    return static_cast<int>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Time below the threshold earns nothing, and time beyond the maximum is cut off.
BigInteger BuildGameLogic::GetOfflineAmount() const {
    int t = GetOfflineTimeInSec();
    if (t < GlobalConstants::OFFLINE_COUNT_TIME) return 0;
    int capped = std::min(t, GlobalConstants::OFFLINE_COUNT_MAX_TIME);
    // One tick for every two seconds past the threshold, a half being dropped. If the threshold
    // were 60 and the maximum 3600, an absence of 5000 seconds would give (3600 - 60) * 0.5 = 1770
    // ticks.
    int ticks = static_cast<int>(static_cast<float>(capped - GlobalConstants::OFFLINE_COUNT_TIME) * 0.5f);
    return InBusinessIncome() * ticks;
}

// ---- debug ----

std::shared_ptr<FloorData> BuildGameLogic::NewFloorForCheat(int FloorContendID) {
    if (!data || !framework::GlobalConstants::Cheat()) return nullptr;
    // The floor opens in business at once, so it passes by the construction and the floor-done
    // event.
    auto f = MakeFloor(FloorContendID, BuildingStatus::InBusiness);
    if (!f) return nullptr;
    data->Floors.push_back(f);
    if (BuildGame* scene = BuildGame::Instance()) scene->SetupBuilding();
    return f;
}

void BuildGameLogic::ClearFloor() {
    if (!data || !framework::GlobalConstants::Cheat()) return;
    data->Floors.clear();
    // Written at once, without waiting for SaveGame; the stations and the worker pool are kept.
    data->Save();
    if (BuildGame* scene = BuildGame::Instance()) scene->SetupBuilding();
}

}  // namespace game
