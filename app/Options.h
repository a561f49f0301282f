#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// Command-line flags of towergame.
struct Options {
    bool headless = false;
    std::optional<double> seconds;              // run this long, then quit
    std::string dataDir;                        // empty: the default data folder
    std::string assetsDir;                      // empty: the built-in resource root
    std::string serverUrl;                      // --server URL
    bool localServer = true;                    // --local-server (the default)
    std::string screenshot;                     // --screenshot FILE
    double screenshotAfter = 1.0;               // --after S
    std::string script;                         // --script FILE
    std::string scene;                          // --scene NAME (else the configuration's start scene)
    std::map<std::string, std::string> config;  // --config key=value
    bool fast = false;                          // --fast: headless frames as fast as possible, not paced
    std::optional<int64_t> clockMillis;  // --clock: the wall clock starts here and runs with the frames
    std::optional<uint64_t> seed;        // --seed: the game's random numbers start from this seed
    bool help = false;
};

struct OptionsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws OptionsError for an unknown flag or a bad value.
Options ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
