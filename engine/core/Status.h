#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Short lines that describe what the game is doing, printed by the headless program once a second.
class Status {
public:
    using Provider = std::function<std::string()>;
    static int AddProvider(Provider provider);
    static void RemoveProvider(int id);
    // Every provider's line joined with " | "; empty lines are left out.
    static std::string Line();
};

}  // namespace engine
