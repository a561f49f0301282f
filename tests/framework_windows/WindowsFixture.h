#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/world/AudioSource.h"
#include "engine/world/World.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "tests/support/DialogStage.h"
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

// The shared dialog stage (a main camera, the sound manager, a canvas with the dialog root and the top-view
// root handed to the dialog manager) after its first frame.
class WindowsTest : public ::testing::Test {
protected:
    WindowsTest() {
        engine::AudioLog::Clear();
        test::DialogStage stage = test::DialogStage::Build();
        canvas = stage.canvas;
        dialogRoot = stage.dialogRoot;
        topViewRoot = stage.topViewRoot;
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
