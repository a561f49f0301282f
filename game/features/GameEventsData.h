#pragma once

#include <string>

#include "game/framework/StaticData.h"

namespace game {

// A row of the table "GameEvents": one random event with its story and its option ids.
class GameEventsData : public StaticData {
public:
    int id = 0;
    int title = 0;        // 1: sudden event; any other value: rumour
    std::string desc;     // the story
    std::string options;  // option ids separated by ";" (the first two are used)

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("title", title);
        v("desc", desc);
        v("options", options);
    }
};

// A row of the table "GameEventOptions": one choice of an event and its result.
class GameEventOptionsData : public StaticData {
public:
    int id = 0;
    std::string title;          // the choice button's label
    std::string resultContent;  // the result text; with resultParam 1 "{0}" takes the amount
    int resultParam = 0;        // 1: the amount is the base price of the worker the shop sells now
    int resultBtn = 0;          // 1: reward; 2: loss; any other value: nothing happens

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("title", title);
        v("resultContent", resultContent);
        v("resultParam", resultParam);
        v("resultBtn", resultBtn);
    }
};

}  // namespace game
