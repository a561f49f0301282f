/*
 * Decides whether the debug mode is on by comparing a file in the persistent data folder with a
 * configured code.
 */
#include "game/framework/GlobalConstants.h"

#include <exception>
#include <string_view>

#include "engine/core/Config.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace game::framework {

bool GlobalConstants::Cheat() {
    try {
        std::string code = engine::Config::GetString("debug.code");
        if (code.empty()) return false;  // no code configured: no debug mode
        auto text = engine::File::ReadText(engine::Paths::PersistentData() / "debug");
        if (!text) return false;
        std::string_view content = *text;
        if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.remove_prefix(3);  // read as text
        // The whole text must be equal, including letter case and any line break at its end.
        return content == code;
    } catch (const std::exception&) {
        // A standard exception from the configuration or the file access counts as debug mode off.
        return false;
    }
}

}  // namespace game::framework
