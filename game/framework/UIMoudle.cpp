/*
 * Hands start and destruction to hooks that the derived class supplies.
 */
#include "game/framework/UIMoudle.h"

namespace game {

void UIMoudle::Start() {
    InitUIComponents();
    _componentsInited = true;
}

void UIMoudle::OnDestroy() {
    DestroyUIComponents();
}

}  // namespace game
