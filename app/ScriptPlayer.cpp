/*
 * Plays a list of JSON steps against the running game by queueing pointer and key input, as a
 * player would cause it. Load reads and checks the whole script, pairing each step with its entry
 * in Kinds. Update, called once a frame, first finishes queued input in pending_, then any wait,
 * and then runs steps until one asks for another frame. A step reports through its Outcome whether
 * the next may follow at once, has to wait for a later frame, or must itself be tried again.
 */
#include "app/ScriptPlayer.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/File.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "sim/android/Script.h"

namespace app {

namespace {

// The script's own lines go to the console whatever the game's log level.
void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed line by line, so the output is up to date even when it goes to a pipe or a file.
    std::fflush(stdout);
}

bool IsPoint(const nlohmann::json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

// A scene path whose parts may end in "[n]": the n-th (from 0) shown child of that name, for rows made
// from one template.
engine::SceneObject* FindTarget(const std::string& path) {
    if (path.find('[') == std::string::npos) return engine::FindByPath(path);
    engine::SceneObject* cur = nullptr;
    size_t start = 0;
    // Walks the path one part at a time, keeping the object found so far in cur; a part that is
    // not found ends the walk with null.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        int index = -1;
        if (size_t open = part.find('['); open != std::string::npos && part.back() == ']') {
            try {
                // For "Row[2]" the bracket is at 3 and the length is 6, so one character, "2", is
                // read and the name is cut back to "Row". Brackets without a number make the whole
                // path not found.
                index = std::stoi(part.substr(open + 1, part.size() - open - 2));
            } catch (const std::exception&) {
                return nullptr;
            }
            part.resize(open);
        }
        if (!cur) {
            // The first part has no parent whose children could be counted, so an index there
            // finds nothing.
            if (index >= 0) return nullptr;
            cur = engine::FindByPath(part);
        } else if (index < 0) {
            cur = cur->FindChild(part);
        } else {
            engine::SceneObject* found = nullptr;
            for (int i = 0, n = 0; i < cur->ChildCount() && !found; ++i) {
                engine::SceneObject* c = cur->Child(i);
                // n goes up only for a shown child of the right name, because && stops before it
                // otherwise. With the children Row (hidden), Row, Label, Row, the path part
                // "Row[1]" is the last one.
                if (c->Name() == part && c->ActiveInHierarchy() && n++ == index) found = c;
            }
            cur = found;
        }
        if (!cur || slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

// For a target that was not shown: the shown children of its nearest shown ancestor (for a
// dialog's button, the dialogs open instead).
std::string ShownInstead(const std::string& target) {
    std::string path = target;
    // Cuts one part off the end each round: "Canvas/Shop/Buy" tries "Canvas/Shop", then "Canvas".
    // A hidden ancestor is passed over like a missing one.
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0; slash = path.rfind('/')) {
        path.resize(slash);
        engine::SceneObject* o = FindTarget(path);
        if (!o || !o->ActiveInHierarchy()) continue;
        std::string names;
        for (int i = 0; i < o->ChildCount(); ++i) {
            engine::SceneObject* c = o->Child(i);
            if (!c->ActiveInHierarchy()) continue;
            names += (names.empty() ? "" : ", ") + c->Name();
        }
        return path + " shows " + (names.empty() ? std::string("nothing") : names);
    }
    return "no part of it exists";
}

// With the press before and the release after, a drag takes 14 updates.
constexpr int kDragMoves = 12;
// The script itself has depth 0, so eight nested includes load and the ninth throws.
constexpr int kMaxIncludeDepth = 8;
constexpr double kWaitForLimit = 15.0;
constexpr int kPressWaitFrames = 60;  // a second
// Repeated subtraction of the frame time leaves rounding errors; without this margin a wait could
// last one frame too long.
constexpr double kTimeEpsilon = 1e-9;

bool IsString(const nlohmann::json& v) {
    return v.is_string();
}
bool IsStringPair(const nlohmann::json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_string() && v[1].is_string();
}
bool IsSeconds(const nlohmann::json& v) {
    return v.is_number() && v.get<double>() >= 0;
}
bool IsObject(const nlohmann::json& v) {
    return v.is_object();
}
// For steps that ignore their value: the key alone selects them, but JSON still needs some value
// beside it.
bool IsAnything(const nlohmann::json&) {
    return true;
}

}  // namespace

void ScriptPlayer::Load(const std::string& path) {
    LoadFile(path, 0);
}

void ScriptPlayer::LoadFile(const std::filesystem::path& path, int depth) {
    const std::string name = path.string();
    // Tested before the file is read, so files that include each other end in an error and not in
    // endless recursion.
    if (depth > kMaxIncludeDepth)
        throw std::runtime_error("script " + name + ": included more than " +
                                 std::to_string(kMaxIncludeDepth) + " deep (an include cycle?)");
    auto text = engine::File::ReadText(path);
    if (!text) throw std::runtime_error("script " + name + ": cannot be read");
    // Parsing without exceptions gives a discarded value on bad syntax, so that case gets the same
    // message, with the file's name, as a document that is not a list.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array())
        throw std::runtime_error("script " + name + ": expected a JSON list of steps");
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& step = doc[i];
        if (step.is_object() && step.size() == 1 && step.contains("include") && step["include"].is_string()) {
            // The path is relative to the including file's folder. The steps are added right here,
            // so they play in the place of the include.
            LoadFile(path.parent_path() / step["include"].get<std::string>(), depth + 1);
            continue;
        }
        const StepKind* kind = nullptr;
        if (step.is_object() && step.size() == 1)
            for (const StepKind& k : Kinds())
                if (step.contains(k.key) && k.valid(step[k.key])) kind = &k;
        if (!kind)
            throw std::runtime_error("script " + name + ": step " + std::to_string(i + 1) +
                                     " is not understood");
        steps_.push_back({kind, step[kind->key]});
    }
}

std::optional<engine::Vector2> ScriptPlayer::Locate(const std::string& target) const {
    // Names starting with '#' are not scene paths; they go to the resolver, and without one they
    // count as not found.
    if (target.starts_with('#')) return resolver_ ? resolver_(target) : std::nullopt;
    engine::SceneObject* o = FindTarget(target);
    return o && o->ActiveInHierarchy() ? engine::ScreenCentre(o) : std::nullopt;
}

// The check in each row runs at load time, which is why the step methods read their values without
// testing the type again. Steps keep pointers into this table, so it is static and must not change
// once built.
const std::vector<ScriptPlayer::StepKind>& ScriptPlayer::Kinds() {
    // clang-format off
    static const std::vector<StepKind> kinds = {
        {"wait",       IsSeconds,    &ScriptPlayer::Wait},
        {"waitFor",    IsString,     &ScriptPlayer::WaitFor},
        {"tap",        IsString,     &ScriptPlayer::Tap},
        {"tapIfShown", IsString,     &ScriptPlayer::TapIfShown},
        {"tapAt",      IsPoint,      &ScriptPlayer::TapAt},
        {"drag",       IsStringPair, &ScriptPlayer::Drag},
        {"type",       IsStringPair, &ScriptPlayer::Type},
        {"back",       IsAnything,   &ScriptPlayer::Back},
        {"log",        IsString,     &ScriptPlayer::Log},
        {"status",     IsAnything,   &ScriptPlayer::Status},
        {"state",      IsAnything,   &ScriptPlayer::State},
        {"android",    IsObject,     &ScriptPlayer::Android},
    };
    // clang-format on
    return kinds;
}

void ScriptPlayer::Update(float dt) {
    // One queued action per frame, and nothing else in that frame. This keeps a press and its
    // release in separate frames, and the next step from starting in the middle of a gesture.
    if (!pending_.empty()) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
        return;
    }
    if (!waitFor_.empty()) {
        // Here waitLeft_ is the time limit. The target is looked for before the limit is tested,
        // so one that appears in the last frame still counts. Running out of time prints a line
        // and the script goes on.
        waitLeft_ -= dt;
        if (!Locate(waitFor_)) {
            if (waitLeft_ > kTimeEpsilon) return;
            Print("script: '" + waitFor_ + "' was not shown in time (" + ShownInstead(waitFor_) + ")");
        }
        waitFor_.clear();
        waitLeft_ = 0;
    } else if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > kTimeEpsilon) return;
        waitLeft_ = 0;
    }
    while (next_ < steps_.size()) {
        const Step& step = steps_[next_];
        // Steps that return Next follow each other within one frame. Retry leaves next_ where it
        // is, so the same step runs again in the next update; Wait moves on first, so that step is
        // not repeated.
        const Outcome outcome = (this->*step.kind->run)(step.value);
        if (outcome == Outcome::Retry) {
            ++tries_;
            return;
        }
        ++next_;
        tries_ = 0;
        if (outcome == Outcome::Wait) return;
    }
}

bool ScriptPlayer::Pressable(engine::Vector2 p) {
    engine::EventSystem* events = engine::EventSystem::Current();
    // A point that takes no press is retried for 60 frames and then pressed all the same, so a
    // covered target cannot hold up the script for good. Without an event system there is nothing
    // to ask, and the press goes ahead.
    return !events || events->AcceptsPressAt(p) || tries_ >= kPressWaitFrames;
}

ScriptPlayer::Outcome ScriptPlayer::PressAndRelease(engine::Vector2 p) {
    engine::Input::PushPointerDown(0, p);
    pending_.push_back([p] { engine::Input::PushPointerUp(0, p); });
    return Outcome::Wait;
}

ScriptPlayer::Outcome ScriptPlayer::Wait(const nlohmann::json& seconds) {
    // The step still gives up the rest of its frame, so a wait of 0 lasts until the next update.
    waitLeft_ = seconds.get<double>();
    return Outcome::Wait;
}

ScriptPlayer::Outcome ScriptPlayer::WaitFor(const nlohmann::json& target) {
    waitFor_ = target.get<std::string>();
    // The first look at the target comes in the next update, even if it is already shown.
    waitLeft_ = kWaitForLimit;
    return Outcome::Wait;
}

ScriptPlayer::Outcome ScriptPlayer::Tap(const nlohmann::json& target) {
    const std::string name = target.get<std::string>();
    auto centre = Locate(name);
    if (!centre) {
        // A missing target is reported and skipped; it does not stop the script.
        Print("script: nothing to tap at '" + name + "'");
        return Outcome::Next;
    }
    // A retry runs the whole method again, so a target that moves is located afresh each frame.
    // The line below is printed once, when the press is really made.
    if (!Pressable(*centre)) return Outcome::Retry;
    Print("script: tap " + name);
    return PressAndRelease(*centre);
}

ScriptPlayer::Outcome ScriptPlayer::TapIfShown(const nlohmann::json& target) {
    const std::string name = target.get<std::string>();
    auto centre = Locate(name);
    // Unlike Tap, a missing target is passed over silently, which suits dialogs that may or may
    // not open.
    if (!centre) return Outcome::Next;
    if (!Pressable(*centre)) return Outcome::Retry;
    Print("script: tap " + name);
    return PressAndRelease(*centre);
}

ScriptPlayer::Outcome ScriptPlayer::TapAt(const nlohmann::json& point) {
    const engine::Vector2 p{point[0].get<float>(), point[1].get<float>()};
    if (!Pressable(p)) return Outcome::Retry;
    return PressAndRelease(p);
}

ScriptPlayer::Outcome ScriptPlayer::Drag(const nlohmann::json& fromTo) {
    const std::string from = fromTo[0].get<std::string>(), to = fromTo[1].get<std::string>();
    // Both ends are fixed before the press, so the drag does not follow a target that moves
    // meanwhile.
    auto a = Locate(from), b = Locate(to);
    if (!a || !b) {
        Print("script: nothing to drag from '" + from + "' to '" + to + "'");
        return Outcome::Next;
    }
    if (!Pressable(*a)) return Outcome::Retry;
    Print("script: drag " + from + " to " + to);
    engine::Input::PushPointerDown(0, *a);
    for (int i = 1; i <= kDragMoves; ++i) {
        // t runs from 1/12 to 1, so the last move lands on the end point before the release. From
        // x 100 to x 340 each move is 20, the first to 120.
        float t = static_cast<float>(i) / kDragMoves;
        engine::Vector2 p{a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t};
        pending_.push_back([p] { engine::Input::PushPointerMove(0, p); });
    }
    pending_.push_back([p = *b] { engine::Input::PushPointerUp(0, p); });
    return Outcome::Wait;
}

ScriptPlayer::Outcome ScriptPlayer::Type(const nlohmann::json& targetText) {
    const std::string target = targetText[0].get<std::string>(), text = targetText[1].get<std::string>();
    engine::SceneObject* o = FindTarget(target);
    // The queued actions below run in later frames, when the field may be gone, so each of them
    // tests the reference again.
    engine::Ref<engine::InputField> field(o && o->ActiveInHierarchy() ? o->GetComponent<engine::InputField>()
                                                                      : nullptr);
    if (!field) {
        Print("script: nothing to type into at '" + target + "'");
        return Outcome::Next;
    }
    field->ActivateInputField();
    // Activation can be refused, so the focus is checked before any text is queued.
    if (!field->IsFocused()) {
        Print("script: nothing to type into at '" + target + "' (it takes no input)");
        return Outcome::Next;
    }
    Print("script: type into " + target);
    // The field is focused this frame; the old text goes, the new one is typed, then the edit ends.
    pending_.push_back([field, text] {
        if (!field) return;
        if (!field->GetText().empty()) field->SetText("");
        field->AppendText(text);
    });
    // A queue entry of its own, so the edit ends one frame after the text went in.
    pending_.push_back([field] {
        if (field) field->DeactivateInputField();
    });
    return Outcome::Wait;
}

ScriptPlayer::Outcome ScriptPlayer::Back(const nlohmann::json&) {
    engine::Input::PushKeyDown(engine::KeyCode::Escape);
    // Released in the next update, so the key is down for one frame.
    pending_.push_back([] { engine::Input::PushKeyUp(engine::KeyCode::Escape); });
    return Outcome::Wait;
}

ScriptPlayer::Outcome ScriptPlayer::Log(const nlohmann::json& text) {
    Print("script: " + text.get<std::string>());
    return Outcome::Next;
}

ScriptPlayer::Outcome ScriptPlayer::Status(const nlohmann::json&) {
    // Without a status callback only the prefix is printed.
    Print("script: " + (status_ ? status_() : std::string()));
    return Outcome::Next;
}

ScriptPlayer::Outcome ScriptPlayer::State(const nlohmann::json&) {
    Print("script: the player's state");
    if (state_)
        for (const std::string& line : state_()) Print("script: state: " + line);
    return Outcome::Next;
}

ScriptPlayer::Outcome ScriptPlayer::Android(const nlohmann::json& answers) {
    // Takes effect at once, so the steps after it already run with these answers loaded.
    sim::android::Script::Load(answers);
    return Outcome::Next;
}

}  // namespace app
