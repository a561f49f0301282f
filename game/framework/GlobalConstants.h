#pragma once

namespace game::framework {

// The framework's debug switches. (The tower game's constants are game::GlobalConstants.)
class GlobalConstants {
public:
    // Always false: the debug log of GameUtils writes nothing.
    static bool isDebug() { return false; }
    // The debug mode, read afresh each time: true when the file "debug" directly in the persistent data
    // folder holds exactly the debug access code of the configuration ("debug.code"). Never fails.
    static bool Cheat();
};

}  // namespace game::framework
