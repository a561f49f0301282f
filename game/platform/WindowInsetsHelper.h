#pragma once

namespace game {

// The height of the top window inset (status bar or cut-out) in screen pixels.
class WindowInsetsHelper {
public:
    static int GetInsetTop();
};

}  // namespace game
