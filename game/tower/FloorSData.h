#pragma once

#include "game/framework/StaticData.h"

namespace game {

// A row of the table "floornew": one tower height with its worker level and base construction time.
class FloorSData : public StaticData {
public:
    int id = 0;
    int floor_index = 0;
    // The lowest worker level allowed on a station while this floor is built, and the reference level
    // of the construction time.
    int worker_level = 0;
    int construction_time = 0;  // seconds

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("floor_index", floor_index);
        v("worker_level", worker_level);
        v("construction_time", construction_time);
    }
};

}  // namespace game
