#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "game/features/GuideManager.h"
#include "game/features/GuideStepModel.h"

namespace test {

// Whether the new-player guide runs, decided by a test on the game's own guide manager: the scene's
// manager when it has one, else one made on the first assignment and held still (disabled, so its steps
// and hints never run by themselves). `= true` sets its isInGuide; Step() puts it on a step.
class GuideSwitch {
public:
    GuideSwitch& operator=(bool on) {
        Manager()->isInGuide = on;
        return *this;
    }
    operator bool() const { return game::GuideManager::InGuide(); }

    // The step the guide shows (none: no step), and whether it waits on it (isGuideing).
    void Step(std::optional<game::GuideStep> step, bool guideing = false) {
        game::GuideManager* g = Manager();
        g->_currentGuide.reset();
        if (step) {
            g->_currentGuide.emplace();
            g->_currentGuide->guideStep = *step;
        }
        g->isGuideing = guideing;
    }

    static game::GuideManager* Manager() {
        if (game::GuideManager* g = game::GuideManager::Instance()) return g;
        engine::SceneObject* o = engine::SceneObject::Create("GuideManager");
        auto* g = o->AddComponent<game::GuideManager>();
        g->SetEnabled(false);
        g->isInGuide = false;
        return g;
    }
};

}  // namespace test
