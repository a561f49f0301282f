// The app's route helper (route events to the game) and merge controller (questions to the game).

#include "sim/android/AppRoutes.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "sim/android/PlatformClasses.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;

// Keeps the callback objects the game hands over, so that native code can later call into the
// game. Registration empties the shared state and declares the classes; the game then subscribes
// or sets its callback. Send and Ask copy what they need under the mutex and post the calls to the
// UI thread, and the answers to Ask return to the same state for Last to read.
constexpr const char* kRouteHelper = "com.Pelto.games.android.common.model.route.RouteHelper";
constexpr const char* kRouteCallback = "com.Pelto.games.android.common.model.route.RouteEventCallback";
constexpr const char* kMergeController = "com.Pelto.games.android.merge.model.MergeController";
constexpr const char* kMergeCallback = "com.Pelto.games.android.merge.model.MergeController$Callback";

struct State {
    std::mutex mutex;
    std::vector<Object> subscribers;
    Object mergeCallback;
    // Empty until an Ask has completed, which tells "no answer yet" from three answers of 0.
    std::optional<MergeProgressAnswers> last;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void RegisterAppRoutes() {
    {
        // The state is a function-local static and outlives a registration; without this clearing,
        // callbacks from an earlier start would still be called.
        std::lock_guard lock(S().mutex);
        S().subscribers.clear();
        S().mergeCallback = {};
        S().last.reset();
    }
    ClassBuilder(kRouteCallback).Interface().Register();
    ClassBuilder(kMergeCallback).Interface().Register();
    platform::RegisterSingleton(
        ClassBuilder(kRouteHelper)
            .Method("subscribeRouteEvent", {kRouteCallback}, [](const Object&, const Args& a) -> Value {
                platform::Recorded(kRouteHelper, "subscribeRouteEvent", a);
                // A null callback is recorded but not kept. The same one subscribed twice is
                // stored twice and gets each event twice.
                if (Object cb = a[0].AsObject()) {
                    std::lock_guard lock(S().mutex);
                    S().subscribers.push_back(cb);
                }
                return {};
            }));
    platform::RegisterSingleton(
        ClassBuilder(kMergeController)
            .Method("setCallback", {kMergeCallback}, [](const Object&, const Args& a) -> Value {
                platform::Recorded(kMergeController, "setCallback", a);
                std::lock_guard lock(S().mutex);
                // Null is stored too: it removes the callback, and Ask then does nothing.
                S().mergeCallback = a[0].AsObject();
                return {};
            }));
}

void RouteEvents::Send(std::optional<std::string> path, std::optional<std::string> param) {
    std::vector<Object> subscribers;
    {
        std::lock_guard lock(S().mutex);
        subscribers = S().subscribers;
    }
    for (const Object& cb : subscribers) {
        // Captured by value, as the task may run after Send has returned.
        UiThread::Post([cb, path, param] {
            const Value pathValue = path ? Value(*path) : Value();
            const Value paramValue = param ? Value(*param) : Value();
            cb.Call<void>("onEvent", pathValue, paramValue);
        });
    }
}

size_t RouteEvents::SubscriberCount() {
    std::lock_guard lock(S().mutex);
    return S().subscribers.size();
}

bool MergeProgress::HasCallback() {
    std::lock_guard lock(S().mutex);
    return static_cast<bool>(S().mergeCallback);
}

void MergeProgress::Ask() {
    Object cb;
    {
        std::lock_guard lock(S().mutex);
        cb = S().mergeCallback;
    }
    if (!cb) return;
    UiThread::Post([cb] {
        MergeProgressAnswers answers;
        // Asked without the lock: a callback that calls setCallback here would otherwise lock the
        // same non-recursive mutex again. Storing all three at once keeps Last from seeing a mix
        // of two rounds.
        answers.todayMergeCount = cb.Call<int32_t>("todayMergeCount");
        answers.unlockedLevel = cb.Call<int32_t>("unlockedLevel");
        answers.unlockedFloorLevel = cb.Call<int32_t>("unlockedFloorLevel");
        std::lock_guard lock(S().mutex);
        S().last = answers;
    });
}

std::optional<MergeProgressAnswers> MergeProgress::Last() {
    std::lock_guard lock(S().mutex);
    return S().last;
}

}  // namespace sim::android
