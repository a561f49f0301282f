#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work handed to the main thread. Post is safe from any thread. RunPending (called by the frame loop
// at the start of a frame) runs, in post order, every item whose delay has passed, measured on
// Time::RealtimeSinceStartup; items posted while it runs wait for the next frame. An exception from an
// item is logged, not propagated. The main thread is the one that initialised the program, until
// BindToCurrentThread names another.
class MainThread {
public:
    static void Post(std::function<void()> fn, double delaySeconds = 0);
    static void RunPending();
    static bool IsMainThread();
    static void BindToCurrentThread();
    static size_t PendingCount();
    static void Clear();  // drops every pending item, including the rest of a running batch
};

}  // namespace engine
