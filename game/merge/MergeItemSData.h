#pragma once

#include <string>

#include "game/framework/StaticData.h"

namespace game {

// A row of the worker table "MergeItem": one worker level. Rows stand in ascending level order from 1;
// the last row has upgrade 0.
class MergeItemSData : public StaticData {
public:
    int id = 0;
    std::string title;  // the worker's name
    std::string icon;   // the sprite is "worker" + icon
    int level = 0;
    int upgrade = 0;  // id of the next level's row, 0 on the highest level
    float pk = 0;     // share of players beaten, in percent (shown by the discovery dialog)

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("title", title);
        v("icon", icon);
        v("level", level);
        v("upgrade", upgrade);
        v("pk", pk);
    }
};

}  // namespace game
