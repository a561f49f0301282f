// The app's permission plugin: checks and requests of Android runtime permissions. A request is answered
// on the UI thread, through the callback object passed with it: onGranted with the names granted (those
// held before included), then onDenied with the names refused, each only when its list is not empty.
// The script chooses the answers:
//   "permissions.granted"   list of names granted at start (default: none)
//   "permissions.answer"    queue of one-time answers, one per request: "grant" (the default), "deny"
//                           (the system would ask again), "denyForever" (the player ticked "don't ask
//                           again"), or {"grant": [names], "deny": [names], "forever": bool} (names not
//                           listed are granted)
//   "permissions.answerSeconds"  delay of an answer on the UI thread (default 0)
// A name refused for ever is refused at once by later requests, without asking. As on a phone, what the
// player granted or refused stays across starts (a file in the data folder).

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/Script.h"
#include "sim/android/StartupClasses.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::StringArray;
using engine::java::Value;

constexpr const char* kPermissionUtils = "com.Pelto.games.android.gameplugin.utils.PermissionUtils";
constexpr const char* kCallback =
    "com.Pelto.games.android.gameplugin.utils.PermissionUtils$CheckPermissionCallback";
constexpr const char* kStateFile = "sim-permissions.json";

struct State {
    std::mutex mutex;
    std::set<std::string> granted;
    std::set<std::string> deniedOnce;  // refused at least once: the system explains before asking again
    std::set<std::string> forever;     // refused for ever
    int requests = 0;
};

State& S() {
    static State s;
    return s;
}

std::filesystem::path StateFile() {
    return engine::Paths::PersistentData() / kStateFile;
}

void SaveLocked() {
    const State& s = S();
    nlohmann::json j = {{"granted", s.granted}, {"deniedOnce", s.deniedOnce}, {"forever", s.forever}};
    try {
        engine::File::WriteAtomic(StateFile(), j.dump());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("PermissionUtils: state not stored: ") + e.what());
    }
}

// The names of a stored list; a list that is not one of names is skipped.
void LoadNames(const nlohmann::json& j, const char* key, std::set<std::string>& into) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    for (const auto& v : *it)
        if (v.is_string()) into.insert(v.get<std::string>());
}

void LoadLocked() {
    auto text = engine::File::ReadText(StateFile());
    if (!text) return;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Warning("PermissionUtils: stored state is not a JSON object; starting afresh");
        return;
    }
    LoadNames(j, "granted", S().granted);
    LoadNames(j, "deniedOnce", S().deniedOnce);
    LoadNames(j, "forever", S().forever);
}

bool Contains(const nlohmann::json& list, const std::string& name) {
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& v) {
        return v.is_string() && v.get<std::string>() == name;
    });
}

// Splits a request into granted and denied names and updates the state.
void Answer(const StringArray& names, StringArray& granted, StringArray& denied) {
    nlohmann::json answer = Script::Next("permissions.answer").value_or(nlohmann::json("grant"));
    std::lock_guard lock(S().mutex);
    for (const std::string& name : names) {
        bool deny = false;
        bool forever = false;
        if (S().granted.count(name)) {
            deny = false;
        } else if (S().forever.count(name)) {
            deny = forever = true;
        } else if (answer.is_string()) {
            deny = answer != "grant";
            forever = answer == "denyForever";
        } else if (answer.is_object()) {
            deny = Contains(answer.value("deny", nlohmann::json::array()), name);
            forever = deny && answer.value("forever", false);
        }
        if (deny) {
            S().deniedOnce.insert(name);
            if (forever) S().forever.insert(name);
            denied.push_back(name);
        } else {
            S().granted.insert(name);
            granted.push_back(name);
        }
    }
    SaveLocked();
}

bool Granted(const std::string& name) {
    std::lock_guard lock(S().mutex);
    return S().granted.count(name) > 0;
}

}  // namespace

void RegisterAppPermissions() {
    {
        std::lock_guard lock(S().mutex);
        S().granted.clear();
        S().deniedOnce.clear();
        S().forever.clear();
        S().requests = 0;
        LoadLocked();
        if (auto start = Script::Get("permissions.granted"); start && start->is_array()) {
            for (const auto& v : *start)
                if (v.is_string()) S().granted.insert(v.get<std::string>());
        }
    }
    ClassBuilder(kCallback).Interface().Register();
    ClassBuilder(kPermissionUtils)
        .StaticMethod("checkPermission", {"android.app.Activity", "java.lang.String"},
                      [](const Args& a) -> Value {
                          platform::Recorded(kPermissionUtils, "checkPermission", a);
                          return Granted(a[1].AsString());
                      })
        .StaticMethod("hasDeniedPermission", {"android.app.Activity", "java.lang.String[]"},
                      [](const Args& a) -> Value {
                          platform::Recorded(kPermissionUtils, "hasDeniedPermission", a);
                          StringArray names = a[1].AsStringArray();
                          return std::any_of(names.begin(), names.end(),
                                             [](const std::string& n) { return !Granted(n); });
                      })
        .StaticMethod("shouldShowRequestPermissionRationale", {"android.app.Activity", "java.lang.String"},
                      [](const Args& a) -> Value {
                          platform::Recorded(kPermissionUtils, "shouldShowRequestPermissionRationale", a);
                          std::string name = a[1].AsString();
                          std::lock_guard lock(S().mutex);
                          return !S().granted.count(name) && S().deniedOnce.count(name) &&
                                 !S().forever.count(name);
                      })
        .StaticMethod("startCheckPermission", {"android.app.Activity", "java.lang.String[]", kCallback},
                      [](const Args& a) -> Value {
                          platform::Recorded(kPermissionUtils, "startCheckPermission", a);
                          {
                              std::lock_guard lock(S().mutex);
                              ++S().requests;
                          }
                          StringArray names = a[1].AsStringArray();
                          Object callback = a[2].AsObject();
                          double delay =
                              std::max(0.0, platform::ScriptDouble("permissions.answerSeconds", 0));
                          UiThread::Post(
                              [names, callback] {
                                  StringArray granted, denied;
                                  Answer(names, granted, denied);
                                  if (!callback) return;
                                  if (!granted.empty()) callback.Call<void>("onGranted", granted);
                                  if (!denied.empty()) callback.Call<void>("onDenied", denied);
                              },
                              delay);
                          return {};
                      })
        .Register();
}

bool StartupSim::IsPermissionGranted(const std::string& permission) {
    return Granted(permission);
}

void StartupSim::SetPermissionGranted(const std::string& permission, bool granted) {
    std::lock_guard lock(S().mutex);
    if (granted) {
        S().granted.insert(permission);
        S().forever.erase(permission);
    } else {
        S().granted.erase(permission);
    }
    SaveLocked();
}

int StartupSim::PermissionRequestCount() {
    std::lock_guard lock(S().mutex);
    return S().requests;
}

}  // namespace sim::android
