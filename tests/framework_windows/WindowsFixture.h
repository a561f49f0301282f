#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"
#include "game/GameRegistration.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "tests/support/Harness.h"

namespace fwtest {

// A window that counts its hooks.
class TestWindow : public game::UIWindow {
public:
    int preShows = 0;
    int shows = 0;
    int systemBacks = 0;
    std::vector<bool> closes;  // the `back` of every accepted close
    bool keepBackKey = false;

    bool handleBackKey() override { return keepBackKey; }
    void OnPreShow() override { ++preShows; }
    void OnShow() override { ++shows; }
    void OnClose(bool back) override { closes.push_back(back); }
    void OnSystemBack() override { ++systemBacks; }
};

inline void InstallAll() {
    engine::InstallTweens();
    engine::InstallUi();
    engine::InstallWorld();
    // Every game component, so that every template under assets/UI can be instantiated.
    game::RegisterComponents();
}

// A game-like screen: a canvas with the dialog root and the top-view root handed to the dialog manager,
// a main camera and a sound manager whose first frame has run.
class WindowsTest : public ::testing::Test {
protected:
    WindowsTest() {
        InstallAll();
        engine::AudioLog::Clear();
        engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::SceneObject* sound = engine::SceneObject::Create("SoundManager");
        sound->AddComponent<game::SoundManager>();
        canvas = engine::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        dialogRoot = engine::SceneObject::CreateUI("DialogRoot", canvas);
        topViewRoot = engine::SceneObject::CreateUI("TopViewRoot", canvas);
        ui().InitUI(dialogRoot, topViewRoot);
        h.Frames(1);
    }

    static game::UIManager& ui() { return game::UIManager::GetInstance(); }

    // A hidden window under the dialog root, cached under `id` as a shown template would be.
    TestWindow* AddWindow(const std::string& id,
                          game::UIWindowAnimationType animation = game::UIWindowAnimationType::none,
                          bool withPanel = false) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, dialogRoot);
        o->SetActive(false);
        if (withPanel) engine::SceneObject::CreateUI("Panel", o);
        auto* w = o->AddComponent<TestWindow>();
        w->animationType = animation;
        ui().uiCache[id] = w;
        return w;
    }

    std::vector<std::string> Listed() const { return ui().showingWindowsName; }

    test::Harness h;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    engine::SceneObject* topViewRoot = nullptr;
};

}  // namespace fwtest
