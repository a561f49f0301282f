/*
 * Fills the source part of a configuration request; the default constructor reads the two
 * configuration values and hands them to the other constructor, so both strip the dots.
 */
#include "game/net/CommonConfig.h"

#include "engine/core/Config.h"

namespace game {

namespace {

// Text without dots, empty text included, comes back unchanged.
std::string WithoutDots(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '.') out.push_back(c);
    return out;
}

}  // namespace

CommonConfigReqSource::CommonConfigReqSource()
    : CommonConfigReqSource(engine::Config::GetString("app.packageName"),
                            engine::Config::GetString("app.version")) {}

CommonConfigReqSource::CommonConfigReqSource(std::string appName, const std::string& appVersion)
    : app_name(std::move(appName)), version(WithoutDots(appVersion)) {}

}  // namespace game
