// The app's Java cash controller: callback registration, the native withdraw web page, the withdraw
// cipher and the device report. The plain text handed to encrypt is neither recorded nor logged.

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sim/android/CashCipher.h"
#include "sim/android/CashClasses.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;

constexpr const char* kCashController = "com.Pelto.games.android.cash.CashController";
constexpr const char* kCallback = "com.Pelto.games.android.cash.CashController$Callback";

struct State {
    // Pages close on the UI thread while Java calls and the CashSim queries may come from other
    // threads, so the fields below are read and written under this lock.
    std::mutex mutex;
    Object callback;
    // Holds a value while a page is open; ClosePage takes an empty one to mean that the page is
    // already closed.
    std::optional<std::string> pageUrl;
    std::optional<std::string> pageSource;
    int pageGeneration = 0;  // a page closes by itself only while it is the one that was opened
    int encryptCount = 0;
};

State& S() {
    static State s;
    return s;
}

// Runs on the UI thread: the page of that generation goes away.
void ClosePage(int generation) {
    // What the callbacks need is copied out under the lock and they are called without it, because
    // the game's handler may call getCallback or openWithdrawPage, which take the same mutex.
    Object callback;
    std::string source;
    {
        std::lock_guard lock(S().mutex);
        // Example: page 1 opens with a timer, is closed early, and page 2 opens. When the first
        // timer fires, generation 1 differs from 2 and page 2 stays. A negative generation skips
        // this test and closes whichever page is open.
        if (!S().pageUrl || (generation >= 0 && generation != S().pageGeneration)) return;
        source = S().pageSource.value_or("");
        S().pageUrl.reset();
        S().pageSource.reset();
        callback = S().callback;
    }
    if (!callback) return;
    try {
        // Stop comes before destroy, the order in which Android ends an activity. If the first
        // call throws a Java exception, the second is skipped.
        callback.Call<void>("onCashWithdrawWebActivityStop");
        callback.Call<void>("onCashWithdrawWebActivityDestroy", source);
    } catch (const engine::java::Exception& e) {
        engine::Log::Warning(std::string("CashController (sim): ") + e.what());
    }
}

Value DeviceState() {
    auto scripted = Script::Get("cash.deviceState");
    if (scripted) {
        // A scripted null is an answer of its own, a null to the game, and differs from a missing
        // key, which falls through to the default report.
        if (scripted->is_null()) return {};
        return scripted->dump();
    }
    // ordered_json keeps the keys in the order they are added here; plain json would sort them by
    // name.
    nlohmann::ordered_json state;
    state["is_root"] = false;
    state["is_xposed_exist"] = false;
    state["is_emulator"] = false;
    return state.dump();
}

// Answers null whenever there is no cipher text to give: a scheme other than "aes", a null text, a
// scripted failure, no configured key, or a Seal without result. encryptCount rises after a
// successful Seal, so it counts texts sealed and not calls.
Value Encrypt(const Args& a) {
    std::string type = a[0].AsString();
    // Only the scheme is recorded: the text carries the player's identity.
    platform::Recorded(kCashController, "encrypt", {Value(type)});
    if (type != "aes" || a[1].IsNull() || platform::ScriptBool("cash.encryptFails", false)) return {};
    auto key = CashCipher::ConfiguredKey();
    if (!key) {
        engine::Log::Warning(std::string("CashController (sim): no cipher key (configuration \"") +
                             CashCipher::kKeySetting + "\")");
        return {};
    }
    auto sealed = CashCipher::Seal(a[1].AsString(), *key);
    if (!sealed) return {};
    std::lock_guard lock(S().mutex);
    ++S().encryptCount;
    return *sealed;
}

}  // namespace

void RegisterAppCash() {
    {
        // pageGeneration is left out of the reset and keeps counting, so that a close posted for
        // an earlier page cannot match a new one.
        std::lock_guard lock(S().mutex);
        S().callback = Object();
        S().pageUrl.reset();
        S().pageSource.reset();
        S().encryptCount = 0;
    }
    ClassBuilder(kCallback).Interface().Register();
    platform::RegisterSingleton(
        ClassBuilder(kCashController)
            .Method("getCallback", {},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kCashController, "getCallback", a);
                        std::lock_guard lock(S().mutex);
                        return S().callback;
                    })
            .Method("setCallback", {kCallback},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kCashController, "setCallback", a);
                        std::lock_guard lock(S().mutex);
                        S().callback = a[0].AsObject();
                        return {};
                    })
            .Method("setCashPemloNativeAdId", {"int"},
                    [](const Object&, const Args& a) -> Value {
                        return platform::Recorded(kCashController, "setCashPemloNativeAdId", a);
                    })
            .Method("openWithdrawPage", {"android.app.Activity", "java.lang.String", "java.lang.String"},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kCashController, "openWithdrawPage", a);
                        int generation = 0;
                        {
                            std::lock_guard lock(S().mutex);
                            S().pageUrl = a[1].AsString();
                            S().pageSource = a[2].AsString();
                            // Opening while a page is open replaces its URL and source, and the
                            // new number makes the first page's timer void.
                            generation = ++S().pageGeneration;
                        }
                        double seconds = platform::ScriptDouble("cash.webPageSeconds", 1.0);
                        // With 0 the page closes as soon as the UI thread gets to it. A negative
                        // value posts no timer, and the page then stays until CloseWithdrawPage or
                        // another open.
                        if (seconds >= 0) UiThread::Post([generation] { ClosePage(generation); }, seconds);
                        return {};
                    })
            .Method("getDeviceState", {},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kCashController, "getDeviceState", a);
                        return DeviceState();
                    })
            .Method("encrypt", {"java.lang.String", "java.lang.String"},
                    [](const Object&, const Args& a) -> Value { return Encrypt(a); }));
}

std::optional<std::string> CashSim::OpenPageUrl() {
    std::lock_guard lock(S().mutex);
    return S().pageUrl;
}

std::optional<std::string> CashSim::OpenPageSource() {
    std::lock_guard lock(S().mutex);
    return S().pageSource;
}

void CashSim::CloseWithdrawPage() {
    // Posted, so that the game gets its callbacks on the UI thread as with a timed close. The page
    // may therefore still be open when this returns.
    UiThread::Post([] { ClosePage(-1); });
}

bool CashSim::HasCallback() {
    std::lock_guard lock(S().mutex);
    return static_cast<bool>(S().callback);
}

int CashSim::EncryptCount() {
    std::lock_guard lock(S().mutex);
    return S().encryptCount;
}

}  // namespace sim::android
