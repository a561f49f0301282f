/*
 * Forwards the screen size in pixels from Engine, storing nothing.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

int Screen::Width() {
    return Engine::ScreenWidth();
}
int Screen::Height() {
    return Engine::ScreenHeight();
}

}  // namespace engine
