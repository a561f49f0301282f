/*
 * Runs posted functions one at a time on a single worker thread, in order of due time. Post puts
 * work in a sorted queue; Run takes it out, calls it without the lock and signals a condition
 * variable on which WaitIdle waits. One mutex guards the shared state. Work may be posted before
 * Start and stays queued until the thread runs, while Stop drops what has not begun.
 */
#include "sim/android/UiThread.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace sim::android {

namespace {

using SteadyClock = std::chrono::steady_clock;

double SteadySeconds() {
    static const auto start = SteadyClock::now();
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

struct State {
    std::mutex mutex;
    std::condition_variable work;  // new work, stop, or a clock to re-read
    std::condition_variable idle;  // the thread finished a piece of work or found nothing due
    // Keyed by due time, then posting number: two functions due at 5.0 with numbers 3 and 4 run in
    // that order.
    std::multimap<std::pair<double, uint64_t>, std::function<void()>> queue;
    uint64_t sequence = 0;
    bool busy = false;
    bool stop = false;
    std::thread thread;
    std::thread::id threadId;
    std::function<double()> now;  // empty: steady clock

    ~State() {
        // A program that ends without Stop: end the thread rather than leave it running.
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        work.notify_all();
        if (thread.joinable()) thread.join();
    }

    // Called with the mutex held, so a replacement clock must not call back into UiThread.
    double Now() const { return now ? now() : SteadySeconds(); }
    bool HasDue(double t) const { return !queue.empty() && queue.begin()->first.first <= t; }
};

State& S() {
    static State state;
    return state;
}

void Run() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    while (!s.stop) {
        double t = s.Now();
        if (s.HasDue(t)) {
            auto it = s.queue.begin();
            auto fn = std::move(it->second);
            s.queue.erase(it);
            // Set before unlocking, or WaitIdle could see an empty queue and return while fn still
            // runs.
            s.busy = true;
            lock.unlock();
            try {
                fn();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("android UI thread: work threw: ") + e.what());
            } catch (...) {
                engine::Log::Error("android UI thread: work threw an unknown exception");
            }
            fn = nullptr;  // release captures outside the lock
            lock.lock();
            s.busy = false;
            s.idle.notify_all();
            continue;
        }
        s.idle.notify_all();
        if (s.queue.empty()) {
            s.work.wait(lock);
        } else if (s.now) {
            // A replacement clock need not advance with real time, so it is read again about every
            // 10 ms.
            s.work.wait_for(lock, std::chrono::milliseconds(10));
        } else {
            // On the steady clock the wait is the time left: work due at 7.5 waits 0.3 s when t is
            // 7.2, unless a notification comes sooner.
            double wait = s.queue.begin()->first.first - t;
            s.work.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
}

}  // namespace

void UiThread::Start() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.thread.joinable()) return;
    s.stop = false;
    // The new thread blocks on the mutex in Run, so threadId is set before any work starts.
    s.thread = std::thread(Run);
    s.threadId = s.thread.get_id();
}

void UiThread::Stop() {
    State& s = S();
    std::thread thread;
    {
        std::lock_guard lock(s.mutex);
        if (!s.thread.joinable()) {
            s.queue.clear();
            return;
        }
        // A thread cannot join itself, so this call leaves the thread running.
        if (std::this_thread::get_id() == s.threadId) {
            engine::Log::Error("android UI thread: Stop called from the UI thread itself");
            return;
        }
        s.stop = true;
        // Moved out so that the join happens without the mutex, which Run needs in order to see
        // stop and end.
        thread = std::move(s.thread);
    }
    s.work.notify_all();
    thread.join();
    // Declared outside the lock's scope, so the dropped functions release their captures after the
    // mutex is free.
    decltype(s.queue) dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.queue);
        s.threadId = {};
        s.stop = false;
    }
    s.idle.notify_all();
}

bool UiThread::IsRunning() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.thread.joinable();
}

bool UiThread::IsUiThread() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.thread.joinable() && std::this_thread::get_id() == s.threadId;
}

void UiThread::Post(std::function<void()> fn, double delaySeconds) {
    if (!fn) return;
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        double due = s.Now() + (delaySeconds > 0 ? delaySeconds : 0);
        s.queue.emplace(std::make_pair(due, s.sequence++), std::move(fn));
    }
    s.work.notify_all();
}

size_t UiThread::PendingCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

bool UiThread::WaitIdle(double timeoutSeconds) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    // On the UI thread, waiting for the running work would mean waiting for itself, so the answer
    // comes at once.
    if (!s.thread.joinable() || std::this_thread::get_id() == s.threadId) return true;
    s.work.notify_all();
    auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    // Delayed work not yet due does not count, so true can come back with entries still queued.
    // False means the timeout passed first.
    return s.idle.wait_until(lock, deadline, [&] { return !s.busy && !s.HasDue(s.Now()); });
}

void UiThread::SetTimeSource(std::function<double()> now) {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.now = std::move(now);
    }
    s.work.notify_all();
}

}  // namespace sim::android
