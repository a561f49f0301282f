#pragma once

#include <string>

#include "game/framework/StaticData.h"

namespace game {

// A row of "redCashValue": the amount of one claim of the cash-value challenge, in yuan.
class RedCashValueData : public StaticData {
public:
    int id = 0;  // claim number, from 1
    float min = 0;
    float max = 0;
    int random = 0;  // 1: uniform in [min, max]; else max

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("min", min);
        v("max", max);
        v("random", random);
    }
};

// A row of "cashValueList" (a simulated rival), or the player's own row of the rank list.
class CashRankValueData : public StaticData {
public:
    int id = 0;
    std::string name;
    float cashValue = 0;  // yuan
    bool isMe = false;

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("name", name);
        v("cashValue", cashValue);
        v("isMe", isMe);
    }
};

}  // namespace game
