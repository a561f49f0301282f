#pragma once

#include "engine/scene/Component.h"

namespace game {

// Host of the routines of static code (see StaticRoutine); no behaviour of its own.
class RoutineHolder : public engine::Component {};

}  // namespace game
