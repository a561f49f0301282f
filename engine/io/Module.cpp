/*
 * Opens shared modules by name, looks up symbols in them and keeps the handles in a map for later
 * calls.
 */
#include "engine/io/Module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

namespace engine {

void* Module::FindSymbol(const std::string& name, const char* symbol, std::string& error) {
    static std::map<std::string, void*> loaded;
    // A reference into the map, so the dlopen result is stored by assigning it. After a failed
    // load it stays null and the next call tries again.
    void*& handle = loaded[name];
    if (!handle) {
        std::string file = "lib" + name + ".so";
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // Without the executable's path, the bare file name leaves the search to the dynamic
        // loader.
        std::string path = ec ? file : (exe.parent_path() / file).string();
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            error = "cannot load " + path + (why ? std::string(": ") + why : std::string());
            return nullptr;
        }
    }
    void* found = dlsym(handle, symbol);
    if (!found) error = std::string("module ") + name + " has no " + symbol;
    return found;
}

}  // namespace engine
