#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that completes over later frames: a web request, a resource or a scene load.
// Routines await it with `co_await op` (see routine/Routine.h); code may also poll IsDone().
// Used on the main thread only.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }

    // Scene loads hold at 0.9 until activation is allowed; other operations ignore it.
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Runs `fn` when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> fn) {
        if (done_) {
            fn();
        } else {
            completed_.push_back(std::move(fn));
        }
    }

protected:
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        completed_.clear();
        for (auto& fn : callbacks) fn();
    }

private:
    bool done_ = false;
    bool allowActivation_ = true;
    float progress_ = 0.0f;
    std::vector<std::function<void()>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
