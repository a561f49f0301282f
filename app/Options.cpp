/*
 * Turns the command line into an Options value, or throws OptionsError with a message that names
 * the bad flag or value. ParseOptions walks the arguments once from left to right; two small
 * lambdas fetch the value after a flag, and the helpers above it check the values with a stricter
 * form: server address, port and clock. Parsing only fills the struct and starts nothing, so a bad
 * flag is reported before the game boots.
 */
#include "app/Options.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/Clock.h"

#include "engine/net/Url.h"
#include "engine/text/Format.h"

namespace app {

const char* Usage() {
    return "usage: towergame [options]\n"
           "  --headless            run without a window (also when no display is present)\n"
           "  --seconds S           quit after S seconds of game time\n"
           "  --fast                headless: run frames as fast as possible, not in real time\n"
           "  --data-dir D          folder for saves and settings\n"
           "  --assets D            resource root (default: the project's assets/)\n"
           "  --scene NAME          start scene (default: the configuration's \"startScene\")\n"
           "  --local-server        start the local game server on 127.0.0.1 (default)\n"
           "  --server URL          use the game server at URL instead\n"
           "  --screenshot FILE     write a PNG of the screen ...\n"
           "  --after S             ... after S seconds (default 1); headless, the run then ends\n"
           "  --script FILE         play the taps, drags and waits of FILE\n"
           "  --config KEY=VALUE    override a configuration value (dotted key)\n"
           "  --clock YYYY-MM-DDTHH:MM[:SS]\n"
           "                        start the wall clock at this local time; it then runs with the game's\n"
           "                        frames (scripted sessions on a chosen day)\n"
           "  --seed N              start the game's random numbers from N (the same session each run)\n"
           "  --help                this text\n";
}

namespace {

// The game reaches its server over https, or over plain http on this machine only.
void CheckServerUrl(const std::string& url) {
    // The scheme and host are checked first, so the loopback test below only sees an address that
    // has a host.
    auto parts = engine::Url::Parse(url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https") || parts->host.empty())
        throw OptionsError("--server needs an http(s) address, not '" + url + "'");
    if (parts->scheme == "http" && !engine::Url::IsLoopbackHost(parts->host))
        throw OptionsError("--server " + url + ": plain http only to this machine (127.0.0.1); use https");
}

// The local game server's port: 0 (a free one) to 65535.
void CheckPort(const std::string& text) {
    auto port = engine::Format::ParseInt(text);
    if (!port || *port < 0 || *port > 65535)
        throw OptionsError("--config sim.server.port needs 0 (a free port) to 65535, not '" + text + "'");
}

// "2027-01-04T10:00" or "2027-01-04T10:00:30", local time, to unix milliseconds.
int64_t ParseClock(const std::string& text) {
    // %n stores how many characters were read and does not count towards sscanf's result, so 6
    // still means six numbers. Comparing it with the text's length refuses trailing characters:
    // "2027-01-04T10:00:30" is 19 long and reads 19, while the same text with an "x" added reads
    // 19 of 20.
    engine::DateTime t{};
    int used = 0;
    bool read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                            &t.minute, &t.second, &used) == 6 &&
                used == static_cast<int>(text.size());
    if (!read) {
        // The short form has no seconds, so they count as 0; "2027-01-04T10:00" must then be read
        // to its 16th character.
        t.second = used = 0;
        read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                           &t.minute, &used) == 5 &&
               used == static_cast<int>(text.size());
    }
    // The scan accepts signs and numbers out of range, so each field is checked here. The month is
    // tested before DaysInMonth is asked about it; 2027-02-29 is refused, as that month has 28
    // days.
    bool valid = read && t.year >= 1970 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                 t.day <= engine::Clock::DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 &&
                 t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
    if (!valid) throw OptionsError("--clock needs a local time like 2027-01-04T10:00, not '" + text + "'");
    return engine::Clock::FromLocal(t) * 1000;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    // Moves i onto the value, so the loop's own step then goes past it. Whatever follows the flag
    // is taken as its value, even text that starts with dashes.
    auto value = [&](size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw OptionsError("missing value after " + args[i]);
        return args[++i];
    };
    auto number = [&](size_t& i) {
        // Copied before value() moves i, so that the error names the flag and not its value.
        std::string flag = args[i];
        auto v = engine::Format::ParseDouble(value(i));
        if (!v || *v < 0) throw OptionsError(flag + " needs a non-negative number");
        return *v;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            o.seconds = number(i);
        } else if (a == "--data-dir") {
            o.dataDir = value(i);
            // An empty folder means the default one further on, so an empty value given on purpose
            // is refused here.
            if (o.dataDir.empty()) throw OptionsError("--data-dir needs a folder");
        } else if (a == "--assets") {
            o.assetsDir = value(i);
        } else if (a == "--scene") {
            o.scene = value(i);
        } else if (a == "--local-server") {
            o.localServer = true;
            // Of --server and --local-server the last one given wins. The address has to go,
            // because Boot prefers it to the local server.
            o.serverUrl.clear();
        } else if (a == "--server") {
            o.serverUrl = value(i);
            CheckServerUrl(o.serverUrl);
            o.localServer = false;
        } else if (a == "--screenshot") {
            o.screenshot = value(i);
        } else if (a == "--after") {
            o.screenshotAfter = number(i);
        } else if (a == "--script") {
            o.script = value(i);
        } else if (a == "--config") {
            const std::string& kv = value(i);
            // Splits at the first '=', so the value may hold more of them: "a.b=c=d" sets a.b to
            // "c=d". An empty value is accepted, an empty key is not, and a repeated key keeps its
            // last value.
            auto eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) throw OptionsError("--config needs KEY=VALUE");
            std::string key = kv.substr(0, eq), text = kv.substr(eq + 1);
            if (key == "sim.server.port") CheckPort(text);
            o.config[key] = text;
        } else if (a == "--clock") {
            o.clockMillis = ParseClock(value(i));
        } else if (a == "--seed") {
            const std::string& text = value(i);
            auto v = engine::Format::ParseInt(text);
            // Negative numbers are refused before the cast, which would turn -1 into a huge
            // unsigned seed.
            if (!v || *v < 0)
                throw OptionsError("--seed needs a non-negative whole number, not '" + text + "'");
            o.seed = static_cast<uint64_t>(*v);
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after the help flag, so a bad argument behind it still throws.
            o.help = true;
        } else {
            throw OptionsError("unknown option " + a);
        }
    }
    return o;
}

}  // namespace app
