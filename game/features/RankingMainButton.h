#pragma once

#include "engine/scene/Component.h"

namespace game {

// The main screen's rich-list entry: opens the rich list from this button (not during the guide).
class RankingMainButton : public engine::Component {
public:
    void RankingMainButtonClick();

    void Awake() override;
};

}  // namespace game
