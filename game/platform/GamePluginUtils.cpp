/*
 * Forwards widget, launch and install queries to static Java methods of the app, one bridge call
 * per method with no state kept here. Each call first resolves its class through Required, then
 * passes the current activity or the intent that activity holds.
 */
#include "game/platform/GamePluginUtils.h"

#include "game/platform/AndroidClassUtils.h"

namespace game {

namespace {

constexpr const char* kWidgetUtils = "com.Pelto.games.android.gameplugin.appwidget.WidgetUtils";

// Turns a failed class lookup into a ClassNotFound exception naming the class and the wanted
// method, so callers can chain CallStatic on the result without testing it.
engine::java::Class Required(const char* name, const char* member) {
    engine::java::Class cls = AndroidClassUtils::GetClass(name);
    if (!cls) throw engine::java::Exception::ClassNotFound(name, member);
    return cls;
}

engine::java::Object Intent() {
    return AndroidClassUtils::GetVelmorActivity().Call<engine::java::Object>("getIntent");
}

}  // namespace

void GamePluginUtils::BackToHome() {
    Required(kWidgetUtils, "backToHome")
        .CallStatic<void>("backToHome", AndroidClassUtils::GetVelmorActivity());
}

void GamePluginUtils::GoToSetting() {
    Required(kWidgetUtils, "goToSetting")
        .CallStatic<void>("goToSetting", AndroidClassUtils::GetVelmorActivity());
}

std::optional<std::string> GamePluginUtils::ParseLaunchType() {
    return Required(kWidgetUtils, "parseLaunchType")
        .CallStatic<std::optional<std::string>>("parseLaunchType", Intent());
}

void GamePluginUtils::ClearIntentLaunchType() {
    Required(kWidgetUtils, "clearIntentLaunchType").CallStatic<void>("clearIntentLaunchType", Intent());
}

bool GamePluginUtils::IsUpdateUser() {
    return Required("com.Varnel.business.utils.Utils", "isUpgradeUser")
        .CallStatic<bool>("isUpgradeUser", AndroidClassUtils::GetVelmorActivity());
}

}  // namespace game
