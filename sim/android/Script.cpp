/*
 * Holds one JSON document of standing answers and a separate map of one-time answer queues, both
 * under one mutex. Set, Get and Remove walk the document along the parts of a dotted key; Push and
 * Next use the whole key text as a queue name, dots included. Load feeds both from one script. The
 * launch intent is kept in the document and also handed to the current activity by
 * ApplyLaunchIntent, which reads through Get and so has to run without the mutex held.
 */
#include "sim/android/Script.h"

#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JavaRegistry.h"

namespace sim::android {

namespace {

constexpr const char* kDefaultToken = "sim-local-player";

struct State {
    std::mutex mutex;
    nlohmann::json doc = nlohmann::json::object();
    // std::less<> lets Next search with a string_view without building a string.
    std::map<std::string, std::deque<nlohmann::json>, std::less<>> queues;
};

State& S() {
    static State state;
    return state;
}

// Splits at each dot: "serverLocator.beta" has its dot at 13, so the parts are characters 0 to 12
// and those from 14 on. An empty part, as in "", "a." or "a..b", throws std::invalid_argument.
std::vector<std::string> SplitKey(std::string_view key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        parts.emplace_back(
            key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (parts.back().empty())
            throw std::invalid_argument("sim script: bad key \"" + std::string(key) + "\"");
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Two objects are joined key by key, deeper levels included; any other pair, arrays among them, is
// replaced by the new value. Merging {"b": 2} into {"a": 1} keeps both keys, while a null in the
// new script overwrites what was there.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
    if (into.is_object() && from.is_object()) {
        // A key not there yet is created as null by operator[], so the recursion ends in the plain
        // assignment.
        for (auto it = from.begin(); it != from.end(); ++it) Merge(into[it.key()], it.value());
    } else {
        into = from;
    }
}

engine::java::Value ExtraValue(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        // Whole numbers take the 32-bit form when they fit, so 7 becomes an int32_t and 3000000000
        // stays 64-bit.
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int32_t>(n);
        return n;
    }
    if (v.is_number()) return v.get<double>();
    if (v.is_null()) return {};
    // What is left is an array or object, passed on as its JSON text.
    return v.dump();
}

}  // namespace

void Script::Reset() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.doc = nlohmann::json::object();
    s.queues.clear();
}

void Script::Load(const nlohmann::json& script) {
    if (!script.is_object()) throw std::invalid_argument("sim script: the top level must be an object");
    // Checked whole before anything changes.
    if (auto queues = script.find("queues"); queues != script.end()) {
        if (!queues->is_object()) throw std::invalid_argument("sim script: \"queues\" must be an object");
        for (auto q = queues->begin(); q != queues->end(); ++q) {
            if (!q.value().is_array())
                throw std::invalid_argument("sim script: queue \"" + q.key() + "\" must be an array");
        }
    }
    bool hasIntent = false;
    {
        State& s = S();
        std::lock_guard lock(s.mutex);
        for (auto it = script.begin(); it != script.end(); ++it) {
            if (it.key() == "queues") {
                for (auto q = it.value().begin(); q != it.value().end(); ++q) {
                    // Appended after answers still waiting, so loading a second script extends a
                    // queue.
                    for (const auto& answer : q.value()) s.queues[q.key()].push_back(answer);
                }
            } else if (it.key() == "launchIntent") {
                hasIntent = true;
                s.doc["launchIntent"] = it.value();  // replaced whole
            } else {
                Merge(s.doc[it.key()], it.value());
            }
        }
    }
    // Done only after the lock's scope has ended: ApplyLaunchIntent calls Get, which locks the
    // same non-recursive mutex.
    if (hasIntent) ApplyLaunchIntent();
}

void Script::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("sim script " + file.string() + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("sim script " + file.string() + " is malformed: " + e.what());
    }
    if (!parsed.is_object())
        throw std::runtime_error("sim script " + file.string() + ": top level is not an object");
    try {
        Load(parsed);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error("sim script " + file.string() + ": " + e.what());
    }
}

void Script::Set(std::string_view key, nlohmann::json value) {
    auto parts = SplitKey(key);
    State& s = S();
    std::lock_guard lock(s.mutex);
    nlohmann::json* node = &s.doc;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        nlohmann::json& next = (*node)[parts[i]];
        // A missing step arrives as null, and a plain value may be in the way; both become an
        // empty object, so setting "a.b" where "a" is 1 discards the 1.
        if (!next.is_object()) next = nlohmann::json::object();
        node = &next;
    }
    (*node)[parts.back()] = std::move(value);
}

std::optional<nlohmann::json> Script::Get(std::string_view key) {
    auto parts = SplitKey(key);
    State& s = S();
    std::lock_guard lock(s.mutex);
    const nlohmann::json* node = &s.doc;
    for (const auto& part : parts) {
        // A path that runs through a plain value counts as not set.
        if (!node->is_object()) return std::nullopt;
        auto it = node->find(part);
        if (it == node->end()) return std::nullopt;
        node = &*it;
    }
    return *node;
}

void Script::Remove(std::string_view key) {
    auto parts = SplitKey(key);
    State& s = S();
    std::lock_guard lock(s.mutex);
    nlohmann::json* node = &s.doc;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // Checked with contains first, since operator[] would create the missing step.
        if (!node->is_object() || !node->contains(parts[i])) return;
        node = &(*node)[parts[i]];
    }
    if (node->is_object()) node->erase(parts.back());
}

void Script::Push(std::string_view key, nlohmann::json value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.queues[std::string(key)].push_back(std::move(value));
}

std::optional<nlohmann::json> Script::Next(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.queues.find(key);
    if (it == s.queues.end() || it->second.empty()) return std::nullopt;
    nlohmann::json answer = std::move(it->second.front());
    it->second.pop_front();
    return answer;
}

void Script::SetToken(std::optional<std::string> token) {
    // Stores null instead of removing the key, so Get can tell "no token" from "nothing scripted".
    Set("token", token ? nlohmann::json(*token) : nlohmann::json(nullptr));
}

std::string Script::ConfiguredToken() {
    std::string token = engine::Config::GetString("sim.token", kDefaultToken);
    return token.empty() ? std::string(kDefaultToken) : token;
}

void Script::SetBetaServer(bool beta) {
    Set("serverLocator.beta", beta);
}

void Script::SetServerAddress(std::optional<std::string> address) {
    Set("serverLocator.address", address ? nlohmann::json(*address) : nlohmann::json(nullptr));
}

void Script::SetLaunchIntent(const std::string& action, const nlohmann::json& extras) {
    Set("launchIntent", nlohmann::json{{"action", action}, {"extras", extras}});
    ApplyLaunchIntent();
}

// Does nothing when no intent object is scripted. A missing or non-text action falls back to MAIN,
// and extras that are not an object are ignored.
void Script::ApplyLaunchIntent() {
    auto intent = Get("launchIntent");
    if (!intent || !intent->is_object()) return;
    std::string action = "android.intent.action.MAIN";
    if (auto it = intent->find("action"); it != intent->end() && it->is_string())
        action = it->get<std::string>();
    std::vector<std::pair<std::string, engine::java::Value>> extras;
    if (auto it = intent->find("extras"); it != intent->end() && it->is_object()) {
        for (auto e = it->begin(); e != it->end(); ++e) extras.emplace_back(e.key(), ExtraValue(e.value()));
    }
    engine::java::Object activity = engine::java::CurrentActivity();
    if (!activity) {
        engine::Log::Warning("sim script: no current activity for the launch intent");
        return;
    }
    activity.Call<void>("setIntent", engine::java::MakeIntent(action, extras));
}

}  // namespace sim::android
