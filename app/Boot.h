#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim::server {
class GameServer;
}

namespace app {

// The game's start-up, as a new process runs it: the engine's time, queues and screen fresh, the clock
// and random seed, the resource root and data folder, the configuration, the stored settings, every engine
// module and game component class, the shipped tables checked, the simulated Android side and the game
// server. The program, the tests and the benchmarks start the game through it; the start scene is the
// caller's. The constructor starts (a step that throws undoes the ones before it); the destructor undoes
// every step in reverse order.
class Boot {
public:
    struct Options {
        std::filesystem::path assetsDir;            // empty: the built-in resource root
        std::filesystem::path dataDir;              // empty: the default data folder
        std::map<std::string, std::string> config;  // overrides of the configuration (dotted keys)
        std::optional<int64_t> clockMillis;         // a fixed wall clock starting here (unix ms)
        std::optional<int> utcOffsetMinutes;        // the local zone's offset (none: the system's)
        std::optional<uint64_t> seed;               // where the game's random numbers start
        bool android = true;                        // the simulated Android side
        bool androidOnGameClock = false;            // its delayed work on the engine's clock
        bool localServer = true;                    // the local game server, when no serverUrl
        std::string serverUrl;                      // the game server at this address
    };

    explicit Boot(Options options);
    ~Boot();
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    const Options& GetOptions() const { return o_; }
    // The local game server (Options::localServer without serverUrl), else none.
    sim::server::GameServer* Server() const { return server_.get(); }

private:
    void Start();
    void Undo();

    Options o_;
    std::vector<std::function<void()>> undo_;
    std::unique_ptr<sim::server::GameServer> server_;
};

}  // namespace app
