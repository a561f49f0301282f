#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/tower/BuildingStatus.h"

namespace game {

class FloorSData;

// One floor of the tower. The floor list of BuildGameData owns it; the floor views hold the same object.
class FloorData {
public:
    // The one flag in use: a floor chosen behind an ad earns 10 % more ("(+10%)").
    static inline const std::string FLAG_INCOME_INCREASE = "INCOME_INCREASE";

    int ID = 0;              // key of the floor's "floornew" row
    int floorIndex = 0;      // height, 1 for the bottom floor
    int floorContentID = 0;  // key of its "floorcontent" row; 0 on a placeholder floor
    BuildingStatus status = BuildingStatus::UnderConstuction;
    int64_t ConstructStartTime = 0;  // Unix seconds (UTC) when construction began
    float TimeUsed = 0;              // seconds of construction done
    std::string flag;                // flag keys joined by ';'
    // In memory only: floorIndex + 1 on creation and loading (0 on a placeholder floor), and the timer.
    float FloorIncomeCycleTime = 0;
    float FloorIcomeCycleTimer = 0;
    float additionPercent = 0;  // income bonus as a fraction (0.1 is +10 %)
    int level = 1;

    // Coins per income tick: 0 unless in business; 315 x 2^(floorIndex - 1) x (1 + bonus), cut to a
    // whole number, times `level` while the level-up switch is on. The bonus is additionPercent, plus 0.1
    // when the floor has FLAG_INCOME_INCREASE. 64-bit: the top floors earn beyond 2^31.
    int64_t GetIncome() const;
    // The income at level `level` + delta, whatever the switch and the status.
    int64_t GetLevelIncome(int delta) const;
    // GetIncome with the level-up switch given (a tick reads the switch once for all floors).
    int64_t IncomeWithLevelSwitch(bool levelUp) const;

    // The "floornew" row of ID, or none.
    std::shared_ptr<const FloorSData> StaticData() const;

    bool hasFlag(std::string_view flagKey) const;
    void AddFlag(std::string_view flagKey);
    void RemoveFlag(std::string_view flagKey);

private:
    // 315 x 2^(floorIndex - 1) x (1 + bonus) in 32-bit float, cut toward zero.
    int64_t BaseIncome() const;
};

}  // namespace game
