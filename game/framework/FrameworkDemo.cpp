/*
 * On start it hands both roots to the UI manager and opens the configured dialog, then each frame
 * it passes a newly pressed Escape on to the manager.
 */
#include "game/framework/FrameworkDemo.h"

#include "engine/input/Input.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"

namespace game {

void FrameworkDemo::Describe(engine::FieldVisitor& v) {
    v("dialogRoot", dialogRoot);
    v("topViewRoot", topViewRoot);
    v("dialogId", dialogId);
    v("title", title);
    v("content", content);
    v("toastText", toastText);
}

void FrameworkDemo::Start() {
    UIManager& ui = UIManager::GetInstance();
    ui.InitUI(dialogRoot.Get(), topViewRoot.Get());
    ui.ShowDialog(dialogId, ParamMap{{"title", title}, {"content", content}});
}

void FrameworkDemo::Update(float) {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    UIManager& ui = UIManager::GetInstance();
    // HandleBackPress comes first in the condition, so the press reaches the manager even with an
    // empty toast text.
    if (ui.HandleBackPress() && !toastText.empty()) ui.ShowToastBox(toastText, 2);
}

}  // namespace game
