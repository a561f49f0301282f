/*
 * Queues tasks from any thread and runs the due ones when the frame loop calls RunPending. The
 * queue is swapped out under the lock and its tasks run without it, so a task may itself call Post
 * or Clear. A generation counter tells a running batch that Clear was called.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Item {
    std::function<void()> fn;
    double due;
};

struct QueueState {
    std::mutex mutex;
    std::deque<Item> items;
    uint64_t generation = 0;  // bumped by Clear
};

QueueState& Queue() {
    static QueueState state;
    return state;
}

std::atomic<std::thread::id> mainId{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> fn, double delaySeconds) {
    if (!fn) return;
    // A delay of 0.5 posted at real time 10.0 is due at 10.5 and runs in the first RunPending at
    // or after that. Negative and NaN delays count as 0.
    double due = Time::RealtimeSinceStartup() + (delaySeconds > 0 ? delaySeconds : 0);
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(Item{std::move(fn), due});
}

void MainThread::RunPending() {
    auto& q = Queue();
    {
        // The usual frame has nothing posted; a deque allocates even empty, so look first.
        std::lock_guard lock(q.mutex);
        if (q.items.empty()) return;
    }
    std::deque<Item> batch;
    uint64_t generation;
    {
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
        generation = q.generation;
    }
    // Clear may have emptied the queue between the two locks.
    if (batch.empty()) return;
    double now = Time::RealtimeSinceStartup();
    std::vector<Item> waiting;
    for (auto& item : batch) {
        if (item.due > now) {
            waiting.push_back(std::move(item));
            continue;
        }
        try {
            item.fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThread: a posted task threw: ") + e.what());
        } catch (...) {
            Log::Error("MainThread: a posted task threw an unknown exception");
        }
        std::lock_guard lock(q.mutex);
        // Drops the rest of the batch and the items set aside in waiting.
        if (q.generation != generation) return;  // Cleared from inside a task
    }
    std::lock_guard lock(q.mutex);
    if (q.generation != generation) return;
    // Items still waiting were posted before anything queued meanwhile: keep them first.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) q.items.push_front(std::move(*it));
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == mainId.load();
}

void MainThread::BindToCurrentThread() {
    mainId.store(std::this_thread::get_id());
}

// Leaves out the batch that a running RunPending has taken.
size_t MainThread::PendingCount() {
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

void MainThread::Clear() {
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
    q.generation++;
}

}  // namespace engine
