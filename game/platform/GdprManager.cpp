/*
 * Reads and writes the consent flag through SettingsExt; while nothing has been stored, the answer
 * is false.
 */
#include "game/platform/GdprManager.h"

#include "game/framework/SettingsExt.h"

namespace game {

bool GdprManager::isGdprAccepted() {
    return SettingsExt::GetBool(KEY_GDPR_ACCEPTED, false);
}

void GdprManager::SetIsGdprAccepted(bool accepted) {
    SettingsExt::SetBool(KEY_GDPR_ACCEPTED, accepted);
}

}  // namespace game
