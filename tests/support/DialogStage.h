#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"

namespace test {

// The least of a game screen that dialogs need: a main camera, the sound manager, and an overlay canvas
// with the two full-screen roots the dialog manager opens windows under.
struct DialogStage {
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    engine::SceneObject* topViewRoot = nullptr;

    static DialogStage Build() {
        engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::SceneObject::Create("SoundManager")->AddComponent<game::SoundManager>();
        DialogStage s;
        s.canvas = engine::SceneObject::CreateUI("Canvas");
        s.canvas->AddComponent<engine::Canvas>();
        s.dialogRoot = engine::SceneObject::CreateUI("DialogRoot", s.canvas);
        s.topViewRoot = engine::SceneObject::CreateUI("TopViewRoot", s.canvas);
        for (engine::SceneObject* root : {s.dialogRoot, s.topViewRoot}) {
            auto* rt = root->GetRectTransform();
            rt->anchorMin = {0, 0};
            rt->anchorMax = {1, 1};
            rt->sizeDelta = {0, 0};
        }
        game::UIManager::GetInstance().InitUI(s.dialogRoot, s.topViewRoot);
        return s;
    }
};

}  // namespace test
