#pragma once

#include <string>

namespace engine {

// A shared module beside the program's executable (lib<name>.so in its folder), loaded at its first use
// and kept for the rest of the run. The SDL backend is one ("engine_sdl"), so a headless start loads none
// of SDL's libraries. Main thread.
class Module {
public:
    // The function `symbol` of module `name`, or none with the reason in `error`.
    template <class F>
    static F* Find(const std::string& name, const char* symbol, std::string& error) {
        return reinterpret_cast<F*>(FindSymbol(name, symbol, error));
    }

private:
    static void* FindSymbol(const std::string& name, const char* symbol, std::string& error);
};

}  // namespace engine
