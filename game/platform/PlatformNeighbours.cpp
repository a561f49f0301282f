/*
 * Calls the entry that a higher subsystem has set, or gives a fixed fallback when it is empty.
 */
#include "game/platform/PlatformNeighbours.h"

#include "game/framework/SettingsExt.h"

namespace game {

bool PlatformNeighbours::InGuide() {
    return IsInGuide ? IsInGuide() : false;
}
int PlatformNeighbours::Discovered() {
    return DiscoverLevel ? DiscoverLevel() : 0;
}
int PlatformNeighbours::TopFloorIndex() {
    return TopFloorInBusinessIndex ? TopFloorInBusinessIndex() : -1;
}

bool PlatformNeighbours::GdprAccepted() {
    // The fallback reads the same stored key that GdprManager writes.
    return IsGdprAccepted ? IsGdprAccepted() : SettingsExt::GetBool("GDPR_ACCEPTED", false);
}

}  // namespace game
