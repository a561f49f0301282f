#pragma once

#include <string>

#include "game/framework/StaticData.h"

namespace game {

// A row of the text table "I18N": a text shown to the player by its id.
class I18NSData : public StaticData {
public:
    int id = 0;
    std::string content_chs;
    std::string des;  // a note for the table's authors

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("content_chs", content_chs);
        v("des", des);
    }
};

}  // namespace game
