#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Event.h"

namespace game {

// Click handlers that guard against repeated taps. Times come from a monotonic clock (the engine's real
// time since start), so a wall clock set back never locks a button.
class OnAntiShakeClickListener {
public:
    // Calls `call` only when at least `internalTimeMs` has passed since the last accepted tap; the first
    // tap is accepted. A refused tap only logs "AddAntiShakeListener.anti".
    static int AddAntiShakeListener(engine::Event<>& clickEvent, std::function<void()> call,
                                    int64_t internalTimeMs);
    // Counts taps that come within `internalTimeMs` of the one before (a slower tap sets the count to 0);
    // when the count reaches `count` it goes back to 0 and `call` runs.
    static int AddXCountListener(engine::Event<>& clickEvent, std::function<void()> call,
                                 int64_t internalTimeMs, int count);

    // The clock the handlers read, in milliseconds.
    static int64_t NowMs();
};

}  // namespace game
