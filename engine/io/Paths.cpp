/*
 * Works out the data and asset folders on first use and caches them in one state behind a mutex. A
 * folder given to a setter wins, because the getters compute a default only while none is stored.
 * The getters return references into that state, so a later setter call changes what earlier
 * callers hold.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"

#ifndef TOWER_SOURCE_DIR
#define TOWER_SOURCE_DIR "."
#endif

namespace engine {

namespace {

struct PathsState {
    std::mutex mutex;
    std::optional<std::filesystem::path> data;
    bool dataCreated = false;
    std::optional<std::filesystem::path> assets;
};

PathsState& State() {
    static PathsState state;
    return state;
}

std::filesystem::path HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // Used when HOME is unset or empty; the working directory is the last resort.
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path Paths::DefaultPersistentData() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are ignored, as the XDG rules say.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "towergame";
    return HomeDir() / ".local" / "share" / "towergame";
}

const std::filesystem::path& Paths::PersistentData() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.data) s.data = DefaultPersistentData();
    if (!s.dataCreated) {
        std::error_code ec;
        std::filesystem::create_directories(*s.data, ec);
        if (ec) Log::Error("data folder " + s.data->string() + " cannot be created: " + ec.message());
        // Set even after a failure, so the error is logged once per chosen folder and not at each
        // call.
        s.dataCreated = true;
    }
    return *s.data;
}

void Paths::SetPersistentData(const std::filesystem::path& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Made absolute so that a later change of working directory does not move the data folder.
    s.data = std::filesystem::absolute(dir);
    // The new folder has yet to be created, which the next PersistentData call does.
    s.dataCreated = false;
}

const std::filesystem::path& Paths::Assets() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.assets) {
        const char* env = std::getenv("TOWERGAME_ASSETS");
        // An empty variable counts as unset.
        s.assets = (env && *env) ? std::filesystem::path(env) : SourceDir() / "assets";
    }
    return *s.assets;
}

std::filesystem::path Paths::SourceDir() {
    return TOWER_SOURCE_DIR;
}

void Paths::SetAssets(const std::filesystem::path& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.assets = dir;
}

}  // namespace engine
