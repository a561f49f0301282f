/*
 * Keeps one process-wide list of recorded calls behind a mutex and answers questions about it. Add
 * appends at the end, so list order is the order in which calls were added, and Calls hands out a
 * copy made under the lock. The filtered readers work on such a copy, so a caller can go through a
 * result while other threads keep adding.
 */
#include "sim/android/PlatformRecord.h"

#include <mutex>

#include "engine/java/JavaRegistry.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

struct State {
    std::mutex mutex;
    std::vector<RecordedCall> calls;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void PlatformRecord::Add(std::string className, std::string method, engine::java::Args args) {
    // Built before the lock is taken, so the UI thread's own mutex is not taken while this one is
    // held.
    RecordedCall call{std::move(className), std::move(method), std::move(args), UiThread::IsUiThread()};
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.calls.push_back(std::move(call));
}

std::vector<RecordedCall> PlatformRecord::Calls() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

std::vector<RecordedCall> PlatformRecord::Calls(std::string_view method) {
    std::vector<RecordedCall> out;
    // Calls() returns a private copy, so moving matches out of it leaves the record intact.
    for (auto& call : Calls()) {
        if (call.method == method) out.push_back(std::move(call));
    }
    return out;
}

size_t PlatformRecord::Count(std::string_view method) {
    return Calls(method).size();
}

void PlatformRecord::Clear() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
}

std::vector<UsageEvent> PlatformRecord::UsageEvents() {
    std::vector<UsageEvent> out;
    // The class name is not checked: a method named record on another class counts too.
    for (const auto& call : Calls("record")) {
        if (call.args.empty()) continue;
        UsageEvent event;
        event.path = call.args[0].AsString();
        // A second argument sets withMap even when its map has no entries.
        if (call.args.size() > 1) {
            event.withMap = true;
            for (const auto& [key, value] : engine::java::HashMapEntries(call.args[1].AsObject())) {
                event.pairs.emplace_back(key.ToString(), value.ToString());
            }
        }
        out.push_back(std::move(event));
    }
    return out;
}

std::vector<std::string> PlatformRecord::AnalyticsEvents() {
    std::vector<std::string> out;
    for (const auto& call : Calls("onEvent")) {
        if (call.className == platform::kAnalyticsClass && !call.args.empty()) {
            out.push_back(call.args[0].AsString());
        }
    }
    return out;
}

std::vector<std::string> PlatformRecord::Diversions() {
    std::vector<std::string> out;
    for (const auto& call : Calls("triggerDiversion")) {
        if (!call.args.empty()) out.push_back(call.args[0].AsString());
    }
    return out;
}

}  // namespace sim::android
