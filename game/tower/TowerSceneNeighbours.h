#pragma once

#include <functional>

#include "game/framework/LogOnce.h"

namespace engine {
class SceneObject;
}

namespace game {

// What the tower scene asks of features that come with later work: the superman figure. Each owner sets its
// entries when it installs; while an entry is unset, a call logs an error once and answers the value given
// beside it. Main thread.
struct TowerSceneNeighbours {
    // Superman.Instance.Init(animationRoot, nowShowing). Unset: nothing.
    static inline std::function<void(engine::SceneObject* root, bool nowShowing)> SupermanInit;
    // Superman.Instance.status == Working. Unset: false.
    static inline std::function<bool()> SupermanWorking;

    static void InitSuperman(engine::SceneObject* root, bool nowShowing) {
        if (SupermanInit)
            SupermanInit(root, nowShowing);
        else
            Unset("SupermanInit");
    }
    static bool IsSupermanWorking() {
        if (SupermanWorking) return SupermanWorking();
        Unset("SupermanWorking");
        return false;
    }

private:
    static void Unset(const char* entry) {
        LogErrorOnce(std::string("TowerSceneNeighbours.") + entry + " is unset");
    }
};

}  // namespace game
