#pragma once

#include <string>

#include "game/framework/StaticData.h"

namespace game {

// A row of the table "floorcontent": what a floor holds (name, picture, business animation, level
// decorations). Each content is built once.
class FloorcontentSData : public StaticData {
public:
    int id = 0;
    std::string name;
    std::string icon;       // sprite in the building atlas
    std::string animation;  // frame-animation text under "frame_animation_data/", or empty
    std::string levelInfo;  // "L:n;L:n": decorations added at each level

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("name", name);
        v("icon", icon);
        v("animation", animation);
        v("levelInfo", levelInfo);
    }
};

}  // namespace game
