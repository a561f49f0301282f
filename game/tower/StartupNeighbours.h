#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {
class SceneObject;
}

namespace game {

// What the start-up road (the agreement screen, the game lifecycle and the calendar reminder) asks of
// features that come with later work: the random game events. Each feature sets its
// entries when it installs; while an entry is unset, a call logs an error once and answers the value given
// beside it. Main thread.
struct StartupNeighbours {
    // GameEventManager (random game events), added to the lifecycle's own object. Unset: nothing.
    static inline std::function<void(engine::SceneObject* lifecycleObject)> AddGameEventManager;

    // Calls with the "absent" answers; `name` is the entry's, for the log.
    template <class F, class... A>
    static void Run(const char* name, const F& entry, A&&... args) {
        if (entry)
            entry(std::forward<A>(args)...);
        else
            Unset(name);
    }
    template <class R, class F, class... A>
    static R Ask(const char* name, const F& entry, R absent, A&&... args) {
        if (entry) return entry(std::forward<A>(args)...);
        Unset(name);
        return absent;
    }

    // Empties every entry (tests).
    static void Clear();

private:
    static void Unset(const char* name);
};

}  // namespace game
