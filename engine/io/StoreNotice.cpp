/*
 * Keeps the waiting notices in one process-wide first-in, first-out queue, with a single mutex
 * held throughout each operation.
 */
#include "engine/io/StoreNotice.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {

struct Notices {
    std::mutex mutex;
    std::deque<std::string> queue;
};

Notices& N() {
    // Built on first use, so a Post during another file's static initialisation already finds it.
    static Notices notices;
    return notices;
}

}  // namespace

void StoreNotice::Post(std::string text) {
    std::lock_guard lock(N().mutex);
    N().queue.push_back(std::move(text));
}

std::optional<std::string> StoreNotice::Take() {
    std::lock_guard lock(N().mutex);
    if (N().queue.empty()) return std::nullopt;
    std::string text = std::move(N().queue.front());
    N().queue.pop_front();
    return text;
}

void StoreNotice::Clear() {
    std::lock_guard lock(N().mutex);
    N().queue.clear();
}

}  // namespace engine
