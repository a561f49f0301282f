/*
 * Answers whether the player is certified by asking the anti-addiction SDK, and opens the dialog
 * that collects the data.
 */
#include "game/platform/RealnameCertification.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIManager.h"
#include "game/platform/AntiAddiction/AntiAddictionHandler.h"

namespace game {

bool RealnameCertification::RealNameCertifited() {
    try {
        return VLAds::AntiAddiction::AntiAddictionHandler::Instance().isAuthSuccess();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RealnameCertification: ") + e.what());
        // A std::exception from the SDK counts as "not certified", so callers get false instead of
        // the exception.
        return false;
    }
}

void RealnameCertification::ShowCertificationUI() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_REALNAME_CERTIFICATION, {}, true);
}

}  // namespace game
