#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log. Thread-safe; sinks are called under the log's lock, one message at a time.
// The console sink writes "[level] message" to stderr.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // Returns an id for RemoveSink. Once RemoveSink returns, the sink is not called again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetConsole(bool on);
    // Messages below this level go nowhere (console or sinks). Default: Debug.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    static std::string_view LevelName(LogLevel level);  // "debug", "info", "warning", "error"
};

}  // namespace engine
