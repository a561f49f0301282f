/*
 * Keeps the bar in step with TaskManager by polling: Start and then Update call UpdateTaskState,
 * which hides the bar or redraws title, dot and icon. It also stores the finished state in
 * _complete, which TaskbarClick uses to choose between the reward dialog and a hint.
 */
#include "game/welfare/TaskBar.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/welfare/TaskCompleteAlertUI.h"
#include "game/welfare/TaskManager.h"

namespace game {

void TaskBar::Describe(engine::FieldVisitor& v) {
    v("content", content);
    v("redDot", redDot);
    v("taskText", taskText);
    v("taskImage", taskImage);
    v("unCompleteS", unCompleteS);
    v("completeS", completeS);
}

void TaskBar::Start() {
    // The tap is taken on the content object, or on the bar's own object when no content is set.
    engine::SceneObject* holder = content ? content.Get() : Owner();
    if (auto* button = holder->GetComponent<engine::Button>())
        BindClick(button, this, &TaskBar::TaskbarClick);
    UpdateTaskState();
}

void TaskBar::Update(float dt) {
    _timer += dt;
    // The remainder is dropped, not carried over. With frames of 0.2 s the sum reaches 0.6 on the
    // third, which refreshes and starts again from 0.
    if (_timer <= RefreshSeconds) return;
    _timer = 0;
    UpdateTaskState();
}

void TaskBar::UpdateTaskState() {
    engine::SceneObject* bar = content.Get();
    if (!bar) return;
    if (GuideManager::InGuide()) {
        bar->SetActive(false);
        return;
    }
    TaskManager& tasks = TaskManager::Instance();
    if (tasks.taskAllComplete || !tasks.currentTask) {
        bar->SetActive(false);
        return;
    }
    bar->SetActive(true);
    _complete = tasks.IsCurrentTaskComplete();
    if (taskText) taskText->SetText(tasks.GetCurrentTaskTitle());
    if (redDot) redDot->SetActive(_complete);
    if (engine::Image* icon = taskImage.Get()) {
        engine::Transform* t = icon->GetTransform();
        // The old endless tween must end before the angle is reset. Otherwise each refresh would
        // add another one, and an unfinished task would keep wobbling.
        engine::TweenManager::Kill(t);
        t->SetLocalEulerAngles({0, 0, 0});
        if (_complete)
            engine::Tweens::LocalRotate(t, {0, 0, WobbleDegrees}, WobbleSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        const auto& sprite = _complete ? completeS : unCompleteS;
        if (sprite) icon->SetSprite(sprite);
    }
}

void TaskBar::TaskbarClick() {
    TaskManager& tasks = TaskManager::Instance();
    Usager::Record("Task_Enter_Click", {KeyValuePairExt::Paired("source", tasks.currentTaskId),
                                        KeyValuePairExt::Paired("type", _complete)});
    // Uses the state of the last refresh, so the tap matches what the bar shows, at most about
    // half a second old.
    if (_complete)
        UIManager::GetInstance().ShowDialog(TaskCompleteAlertUI::DialogId, {}, true);
    else
        tasks.UnCompleteClickAction();
}

}  // namespace game
