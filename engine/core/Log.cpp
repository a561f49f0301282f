/*
 * Filters each message by level, writes it to stderr if the console is on, then passes it to the
 * registered sinks. One lock guards the settings and the sink table and stays held while sinks
 * run, so a slow sink holds up logging on other threads. The state is built on first use, which
 * lets static initialisers log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct LogState {
    std::recursive_mutex mutex;  // a sink may log again
    // Ordered by id, so sinks are called in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel minLevel = LogLevel::Debug;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Relies on LogLevel being declared from least to most severe.
    if (level < s.minLevel) return;
    if (s.console) {
        std::string line;
        // The prefix and newline need at most 11 characters ("[warning] " is 10, plus the
        // newline), so the line is built without regrowing.
        line.reserve(message.size() + 12);
        line += '[';
        line += LevelName(level);
        line += "] ";
        line += message;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (s.sinks.empty()) return;
    // Copy so a sink may add or remove sinks while it runs.
    std::map<int, Sink> sinks = s.sinks;
    for (auto& [id, sink] : sinks) {
        // An earlier sink may have removed this one during the same message. A sink added
        // meanwhile is not in the copy and starts with the next message.
        if (!s.sinks.count(id)) continue;
        try {
            sink(level, message);
        } catch (...) {
            // A failing sink must not take the caller down.
        }
    }
}

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so removing a stale id cannot hit a newer sink.
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    // Waits for a Write in progress on another thread, which is why the sink is not called after
    // this returns.
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsole(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

void Log::SetMinLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minLevel = level;
}

LogLevel Log::MinLevel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.minLevel;
}

}  // namespace engine
