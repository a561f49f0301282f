#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game::Rx {

// The observable library's main-thread host: a component on a persistent scene object
// "MainThreadDispatcher", made on first use (and again after it was destroyed), on which transports run
// their sending routines. Main thread only.
class MainThreadDispatcher : public engine::Component {
public:
    static MainThreadDispatcher& Instance();
    static engine::RoutineHandle StartCoroutine(engine::Routine routine);

private:
    static inline engine::Ref<MainThreadDispatcher> instance_;
};

}  // namespace game::Rx
