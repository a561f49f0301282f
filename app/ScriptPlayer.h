#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// Plays a scripted session: a JSON list of steps, each run once the previous one is done.
//   {"wait": 1.5}            game seconds
//   {"tap": "Canvas/Btn"}    press and release on the centre of the object (next frame)
//   {"tapAt": [540, 960]}    the same at a screen point (pixels, origin bottom-left)
//   {"back": true}           the back key
//   {"log": "text"}          a line on the console
// A tap on an object that is missing or inactive is reported and skipped.
class ScriptPlayer {
public:
    // Throws std::runtime_error naming the file and the step when the script is malformed.
    void Load(const std::string& path);
    // Once a frame, before the engine's tick.
    void Update(float dt);
    bool Done() const { return next_ >= steps_.size() && !release_; }

private:
    std::vector<nlohmann::json> steps_;
    size_t next_ = 0;
    double waitLeft_ = 0;
    std::function<void()> release_;  // the second half of a tap or key press, sent a frame later
};

}  // namespace app
