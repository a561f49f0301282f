/*
 * Shows the cloud for a fixed time, counted anew on each enabling, then hides it and runs the
 * callback.
 */
#include "game/merge/OpenBoxClound.h"

#include "engine/scene/SceneObject.h"

namespace game {

void OpenBoxClound::PlayOpenBoxCloud(std::function<void()> doneCallback) {
    callback = std::move(doneCallback);
    Owner()->SetActive(true);
}

void OpenBoxClound::OnEnable() {
    timer = 0;
}

void OpenBoxClound::Update(float dt) {
    timer += dt;
    if (timer >= Duration) {
        timer = 0;
        OnAnimationEnd();
    }
}

void OpenBoxClound::OnAnimationEnd() {
    Owner()->SetActive(false);
    // Taken out of the field first, so the callback may start the cloud again with a new one.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

}  // namespace game
