#pragma once

#include <filesystem>

namespace engine {

// Where things live. Main thread (set at start-up, read afterwards).
class Paths {
public:
    // --data-dir (SetPersistentData), else $XDG_DATA_HOME/towergame, else ~/.local/share/towergame.
    // Created on first use.
    static const std::filesystem::path& PersistentData();
    static void SetPersistentData(const std::filesystem::path& dir);
    static std::filesystem::path DefaultPersistentData();
    // $TOWERGAME_ASSETS, else the source tree's assets/.
    static const std::filesystem::path& Assets();
    static void SetAssets(const std::filesystem::path& dir);
    // The source tree the program was built from (its assets/ and tests/fixtures/).
    static std::filesystem::path SourceDir();
};

}  // namespace engine
