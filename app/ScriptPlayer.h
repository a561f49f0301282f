#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"

namespace app {

// Plays a scripted session: a JSON list of steps, each run once the previous one is done.
//   {"wait": 1.5}                    game seconds
//   {"tap": "Canvas/Btn"}            press and release on the centre of a target (next frame)
//   {"tapIfShown": "Canvas/Btn"}     the same when the target is shown; nothing (and no report) otherwise
//   {"tapAt": [540, 960]}            the same at a screen point (pixels, origin bottom-left)
//   {"drag": ["#slot:0", "#floor"]}  press on the first target, move over 12 frames, release on the second
//   {"waitFor": "Canvas/Dialog/Btn"} until the target is shown (at most 15 game seconds)
//   {"type": ["Canvas/Form/Input", "text"]}  focus an input field, replace its text as typed, end the edit
//   {"back": true}                   the back key
//   {"log": "text"}                  a line on the console
//   {"status": true}                 the game's status line on the console
//   {"state": true}                  the player's state, a line a feature, on the console
//   {"android": {...}}               merged into what the simulated Android side answers
//   (sim::android::Script)
//   {"include": "other.json"}        the steps of another script, its path relative to this one's folder
// A target is a scene path ("Canvas/MainUI/Btn"; "Items/Row[2]" is the third shown "Row" of "Items") or a
// name the program's resolver knows ("#slot:3", "#newfloor"; app/ScriptTargets.h).
// A step whose target is missing or inactive is reported and skipped. A tap or drag waits, at most a
// second, until a window that has just opened under it takes presses, as a player waits to see it.
class ScriptPlayer {
public:
    using Resolver = std::function<std::optional<engine::Vector2>(const std::string& target)>;
    using StatusLine = std::function<std::string()>;
    using StateLines = std::function<std::vector<std::string>()>;

    // Throws std::runtime_error naming the file and the step when the script is malformed.
    void Load(const std::string& path);
    // Targets starting with '#'; status lines for "status" steps.
    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    void SetStatusLine(StatusLine status) { status_ = std::move(status); }
    // The lines of a "state" step.
    void SetStateLines(StateLines state) { state_ = std::move(state); }
    // Once a frame, before the engine's tick.
    void Update(float dt);
    // Every step has run, including the last one's wait and input.
    bool Done() const {
        return next_ >= steps_.size() && pending_.empty() && waitFor_.empty() && waitLeft_ <= 0;
    }

private:
    // What a step leaves for the frames after it: nothing (the next step follows in this frame), a wait
    // or queued input (the next step comes once it is over), or itself (tried again next frame).
    enum class Outcome { Next, Wait, Retry };
    struct StepKind {
        const char* key;
        bool (*valid)(const nlohmann::json& value);
        Outcome (ScriptPlayer::*run)(const nlohmann::json& value);
    };
    struct Step {
        const StepKind* kind;
        nlohmann::json value;
    };
    static const std::vector<StepKind>& Kinds();

    void LoadFile(const std::filesystem::path& path, int depth);
    std::optional<engine::Vector2> Locate(const std::string& target) const;
    // True when a press at `p` reaches what is shown there, or when the step has waited long enough.
    bool Pressable(engine::Vector2 p);
    // A press now and its release next frame.
    Outcome PressAndRelease(engine::Vector2 p);

    Outcome Wait(const nlohmann::json& seconds);
    Outcome WaitFor(const nlohmann::json& target);
    Outcome Tap(const nlohmann::json& target);
    Outcome TapIfShown(const nlohmann::json& target);
    Outcome TapAt(const nlohmann::json& point);
    Outcome Drag(const nlohmann::json& fromTo);
    // Focuses the input field at a scene path and types into it; reported when there is none to type into.
    Outcome Type(const nlohmann::json& targetText);
    Outcome Back(const nlohmann::json&);
    Outcome Log(const nlohmann::json& text);
    Outcome Status(const nlohmann::json&);
    Outcome State(const nlohmann::json&);
    Outcome Android(const nlohmann::json& answers);

    std::vector<Step> steps_;
    size_t next_ = 0;
    int tries_ = 0;  // frames the current step has been tried again
    double waitLeft_ = 0;
    std::string waitFor_;                        // a target waited for, with waitLeft_ as its time limit
    std::deque<std::function<void()>> pending_;  // input of a started tap, key press or drag, one a frame
    Resolver resolver_;
    StatusLine status_;
    StateLines state_;
};

}  // namespace app
