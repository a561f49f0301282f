#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Harness.h"

namespace window_test {

// A fresh game from the start scene, with the local server, as the program starts it.
inline test::Harness::Options FirstStart() {
    test::Harness::Options options;
    options.scene = "Entry";
    options.localServer = true;
    return options;
}

inline bool RunUntilScene(test::Harness& h, const std::string& scene, double seconds) {
    for (double t = 0; t < seconds && engine::SceneManager::ActiveScene()->Name() != scene; t += 0.1)
        h.Step(0.1);
    return engine::SceneManager::ActiveScene()->Name() == scene;
}

// From the start to the agreement screen with its entrance over.
inline bool ToTitle(test::Harness& h) {
    if (!RunUntilScene(h, "Title", 10)) return false;
    h.Step(1.5);
    return true;
}

// Agrees and waits for the game scene to settle.
inline bool AgreeToGame(test::Harness& h) {
    h.Tap("Canvas/Panel/BtnAgree");
    if (!RunUntilScene(h, "Game", 15)) return false;
    h.Step(2);
    return true;
}

}  // namespace window_test
