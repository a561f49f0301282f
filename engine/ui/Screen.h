#pragma once

namespace engine {

// The screen in pixels (the headless screen is 1080×1920; the window's is its drawable size).
class Screen {
public:
    static int Width();
    static int Height();
};

}  // namespace engine
