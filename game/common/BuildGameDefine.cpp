/*
 * Builds the addresses of the policy pages by putting the configured content host in front of a
 * fixed path.
 */
#include "game/common/BuildGameDefine.h"

#include "engine/core/Config.h"
#include "game/net/ServerUtils.h"

namespace game {

namespace {
// Host and path are joined without a separator, so `path` must begin with "/". The configuration
// is read on each call.
std::string ContentPage(const std::string& path) {
    return ServerUtils::SecureAddress(engine::Config::GetString("server.content", "content.jolvo.example")) +
           path;
}
}  // namespace

std::string BuildGameDefine::URL_PRIVACY_POLICY() {
    return ContentPage(PATH_PRIVACY_POLICY);
}
std::string BuildGameDefine::URL_USER_AGREEMENT() {
    return ContentPage(PATH_USER_AGREEMENT);
}

}  // namespace game
