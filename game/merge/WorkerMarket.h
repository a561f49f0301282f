#pragma once

#include "engine/scene/Component.h"

namespace game {

// The shop button of the main screen (with a Button on its object): opens the worker shop dialog,
// growing out of the button.
class WorkerMarket : public engine::Component {
public:
    void WorkerMarketClick();

    void Start() override;
};

}  // namespace game
