#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

// What the start-up road (the agreement screen, the game lifecycle and the calendar reminder) asks of
// features that come with later work: the lucky draw's state. Each feature sets its
// entries when it installs; while an entry is unset, a call logs an error once and answers the value given
// beside it. Main thread.
struct StartupNeighbours {
    // Start-up queries, each fire-and-forget. Unset: nothing.
    static inline std::function<void()> QuaryLotteryInfoData;  // Lottery.GetInstance()

    // Lottery.hasLottery: a draw was played in this run. Unset: false.
    static inline std::function<bool()> HasLottery;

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
