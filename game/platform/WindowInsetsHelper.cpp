/*
 * Asks the Android side's Kotlin object for the inset on each call; nothing is cached.
 */
#include "game/platform/WindowInsetsHelper.h"

#include "game/platform/AndroidClassUtils.h"

namespace game {

int WindowInsetsHelper::GetInsetTop() {
    return AndroidClassUtils::GetKtObject("com.Pelto.games.free.stackora.android.WindowInsetsHelper")
        .Call<int32_t>("getInsetTop");
}

}  // namespace game
