/*
 * Passes a recipient address and a subject, together with the current activity, to the app's
 * Kotlin mail helper object through AndroidClassUtils.
 */
#include "game/platform/EmailHelper.h"

#include "game/platform/AndroidClassUtils.h"

namespace game {

void EmailHelper::Show(const std::string& email, const std::string& subject) {
    AndroidClassUtils::GetKtObject("com.Pelto.games.android.common.utils.EmailHelper")
        .Call<void>("show", AndroidClassUtils::GetVelmorActivity(), email, subject, nullptr);
}

}  // namespace game
