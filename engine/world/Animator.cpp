/*
 * Runs a state machine on a clock: it holds a current state and a time within it, fires the
 * state's events as time passes over them, and switches state by transitions or by Play. Each
 * frame LateUpdate checks transitions, advances time, then checks again. Every switch goes through
 * Enter, which bumps a generation counter; code that calls event receivers compares that counter
 * afterwards, because a receiver may switch state in the middle of a step. Parameters are read by
 * the transition conditions, and triggers are used up by the transition that tests them.
 */
#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr int kMaxPassesPerStep = 64;  // a very long frame fires at most this many loops of events
}

void Animator::Describe(FieldVisitor& v) {
    v("speed", speed);
    v("defaultState", defaultState);
    v("states", states);
    v("transitions", transitions);
    v("bools", bools);
    v("ints", ints);
    v("floats", floats);
    v("triggers", triggers);
}

// Snapshots the parameter values that Rebind restores, so changes made before this call become
// part of the starting values.
void Animator::Awake() {
    initialBools_ = bools;
    initialInts_ = ints;
    initialFloats_ = floats;
}

void Animator::OnEnable() {
    // Enters a state only when there is none yet, so enabling the component again doesn't restart
    // the current state.
    if (current_ < 0 && !states.empty()) Enter(defaultState.empty() ? &states[0] : Find(defaultState), 0);
}

void Animator::Rebind() {
    bools = initialBools_;
    ints = initialInts_;
    floats = initialFloats_;
    triggerSet_.clear();
    current_ = -1;
    // Find may return null for an unknown default name; Enter then logs it and falls back to the
    // first state.
    if (!states.empty()) Enter(defaultState.empty() ? &states[0] : Find(defaultState), 0);
}

// Two full passes, so a state's own name wins over a clip name even when the state with that clip
// comes earlier. The result points into states and is valid only while that vector isn't changed.
const AnimatorStateData* Animator::Find(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    for (const auto& s : states)
        if (!s.clip.empty() && s.clip == name) return &s;
    return nullptr;
}

bool Animator::Known(std::string_view name, const char* kind) const {
    bool found = false;
    if (std::string_view(kind) == "Bool") found = bools.contains(std::string(name));
    if (std::string_view(kind) == "Int") found = ints.contains(std::string(name));
    if (std::string_view(kind) == "Float") found = floats.contains(std::string(name));
    if (std::string_view(kind) == "Trigger")
        found = std::find(triggers.begin(), triggers.end(), name) != triggers.end();
    if (!found)
        Log::Warning("Animator on '" + (Owner() ? Owner()->Name() : std::string()) + "': no " + kind +
                     " parameter '" + std::string(name) + "'");
    return found;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger counts as set by being present in the map; Holds doesn't look at the stored value,
    // and resetting erases the entry.
    if (Known(name, "Trigger")) triggerSet_[std::string(name)] = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Known(name, "Trigger")) triggerSet_.erase(std::string(name));
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Known(name, "Bool")) bools[std::string(name)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto it = bools.find(std::string(name));
    return it != bools.end() && it->second;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Known(name, "Int")) ints[std::string(name)] = value;
}
int Animator::GetInteger(std::string_view name) const {
    auto it = ints.find(std::string(name));
    return it == ints.end() ? 0 : it->second;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Known(name, "Float")) floats[std::string(name)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    auto it = floats.find(std::string(name));
    return it == floats.end() ? 0.0f : it->second;
}
bool Animator::HasParameter(std::string_view name) const {
    std::string n(name);
    return bools.contains(n) || ints.contains(n) || floats.contains(n) ||
           std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorStateData* s = Find(state);
    if (!s) {
        Log::Warning("Animator on '" + (Owner() ? Owner()->Name() : std::string()) + "': no state '" +
                     std::string(state) + "'");
        return;
    }
    Enter(s, normalizedTime);
}

void Animator::Enter(const AnimatorStateData* state, float normalizedTime) {
    if (!state) {
        Log::Warning("Animator on '" + (Owner() ? Owner()->Name() : std::string()) + "': no default state '" +
                     defaultState + "'");
        state = states.empty() ? nullptr : &states[0];
        if (!state) return;
    }
    // Works only for a pointer into states, as Find returns; the index is kept because it outlives
    // a reallocation of the vector.
    current_ = static_cast<int>(state - states.data());
    float n = std::max(0.0f, normalizedTime);
    // A looping state splits the time into whole passes and a fraction: 2.25 with a duration of 2
    // gives 2 passes and 0.5 s. A state that doesn't loop is clamped to its end, so 2.25 becomes
    // 1.0 and no passes.
    passes_ = state->loop ? static_cast<int>(n) : 0;
    float fraction = state->loop ? n - std::floor(n) : std::min(n, 1.0f);
    time_ = fraction * state->duration;
    // Entering partway through a pass must not fire the events at time 0, nor those exactly at the
    // entry time.
    atStart_ = time_ <= 0;
    // Bumped even when the same state is entered again, so an event loop still running for the
    // earlier entry stops.
    ++generation_;
}

AnimatorStateInfo Animator::GetCurrentState() const {
    AnimatorStateInfo info;
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return info;
    const auto& s = states[current_];
    info.name = s.name;
    info.clip = s.clip.empty() ? s.name : s.clip;
    info.length = s.duration;
    info.time = time_;
    info.loop = s.loop;
    // A state without a duration counts as finished, which lets a transition with an exit time of
    // 1 leave it.
    info.normalizedTime = s.duration > 0 ? passes_ + time_ / s.duration : 1.0f;
    return info;
}

bool Animator::IsInState(std::string_view name) const {
    return current_ >= 0 && current_ < static_cast<int>(states.size()) && states[current_].name == name;
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> out;
    for (const auto& s : states) out.push_back(s.clip.empty() ? s.name : s.clip);
    return out;
}

// Offers the event to every receiver on the object, not just the first that handles it. Returns
// false once a receiver has switched state or ended this animator, which tells FireEvents to drop
// the remaining events.
bool Animator::Fire(const AnimationEvent& event) {
    AnimationEvent e = event;
    e.state = states[current_].name;
    int generation = generation_;
    bool handled = false;
    for (auto* receiver : Owner()->GetComponents<AnimationEventReceiver>()) {
        if (!receiver) continue;
        if (receiver->OnAnimationEvent(e)) handled = true;
        if (generation != generation_ || !IsAlive()) return false;
    }
    if (!handled)
        Log::Warning("Animator on '" + Owner()->Name() + "': event '" + e.functionName + "' has no receiver");
    return generation == generation_;
}

// Events with from < time <= to (from <= time when includeFrom); stops when a handler changed the state.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    int generation = generation_;
    // Due events are copied first, so the loop doesn't walk the state's own list while receivers
    // run. The stable sort keeps listed order for events at the same time.
    std::vector<AnimationEvent> due;
    for (const auto& e : states[current_].events)
        if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const auto& e : due) {
        if (!Fire(e) || generation != generation_) return;
    }
}

void Animator::Advance(float seconds) {
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return;
    int generation = generation_;
    const AnimatorStateData* s = &states[current_];
    // Both speeds are clamped separately, so two negative ones can't multiply into forward motion.
    float step = std::max(0.0f, seconds * std::max(0.0f, speed) * std::max(0.0f, s->speed));
    bool loop = s->loop && s->duration > 0;
    float from = time_;
    bool includeFrom = atStart_;
    atStart_ = false;
    if (!loop) {
        // Time stops at the duration. Later calls then have from equal to to, and the open lower
        // bound keeps an event at the end from firing twice.
        float to = std::min(time_ + step, std::max(0.0f, s->duration));
        time_ = to;
        FireEvents(from, to, includeFrom);
        return;
    }
    float remaining = step;
    // Each round covers one pass or the rest of it. With duration 1, time 0.75 and step 1.5, it
    // fires (0.75, 1], then [0, 1], then [0, 0.25], and ends at 0.25 with two more passes counted.
    for (int i = 0; i < kMaxPassesPerStep; ++i) {
        float to = from + remaining;
        if (to < s->duration) {
            time_ = to;
            FireEvents(from, to, includeFrom);
            return;
        }
        // Set before firing, so a receiver that asks for the current state sees the end of the
        // pass.
        time_ = s->duration;
        FireEvents(from, s->duration, includeFrom);
        // Enter has already set the time and passes of the new state; going on would overwrite
        // them.
        if (generation != generation_) return;
        remaining = to - s->duration;
        ++passes_;
        from = 0;
        time_ = 0;
        includeFrom = true;
        // An event at the very end and one at the start of the next pass are distinct moments.
        if (remaining <= 0) {
            // The step ended exactly on the boundary, so events at time 0 of the next pass are
            // left for the next call.
            atStart_ = true;
            return;
        }
    }
    // Reached only when the pass limit runs out. What is left is folded into a position within one
    // pass, without firing the events it skips.
    time_ = std::fmod(remaining, s->duration);
}

// The name is looked up among triggers, bools, ints and floats in that order, and the first kind
// that has it decides. A trigger holds when set, whatever the mode; a bool treats every mode but
// IfNot as If. An unknown name, or a mode that doesn't fit a number, never holds.
bool Animator::Holds(const AnimatorCondition& c) const {
    std::string p = c.parameter;
    if (std::find(triggers.begin(), triggers.end(), p) != triggers.end()) return triggerSet_.contains(p);
    if (auto it = bools.find(p); it != bools.end())
        return c.mode == AnimatorConditionMode::IfNot ? !it->second : it->second;
    if (auto it = ints.find(p); it != ints.end()) {
        float v = static_cast<float>(it->second);
        switch (c.mode) {
            case AnimatorConditionMode::Equals:
                return v == c.threshold;
            case AnimatorConditionMode::NotEqual:
                return v != c.threshold;
            case AnimatorConditionMode::Greater:
                return v > c.threshold;
            case AnimatorConditionMode::Less:
                return v < c.threshold;
            default:
                return false;
        }
    }
    if (auto it = floats.find(p); it != floats.end()) {
        if (c.mode == AnimatorConditionMode::Greater) return it->second > c.threshold;
        if (c.mode == AnimatorConditionMode::Less) return it->second < c.threshold;
        return false;
    }
    return false;
}

// Takes the first transition in list order that qualifies, so order is priority, and enters at
// most one state per call.
bool Animator::CheckTransitions() {
    if (current_ < 0) return false;
    const AnimatorStateData& state = states[current_];
    const std::string& here = state.name;
    // Keeps growing over the passes of a looping state: 2 passes done and 1 s into a 2 s clip give
    // 2.5, so an exit time above 1 waits for later passes.
    float normalizedTime = state.duration > 0 ? passes_ + time_ / state.duration : 1.0f;
    for (const auto& t : transitions) {
        bool any = t.from.empty() || t.from == "Any";
        // A transition from any state skips its own target; otherwise a condition that stays true
        // would restart that state on every check.
        if (any ? t.to == here : t.from != here) continue;
        // The small margin keeps float rounding from delaying an exit by a frame.
        if (t.hasExitTime && normalizedTime + 1e-6f < t.exitTime) continue;
        // With neither an exit time nor a condition there is nothing to wait for, and such a
        // transition is never taken.
        if (!t.hasExitTime && t.conditions.empty()) continue;
        bool ok = true;
        for (const auto& c : t.conditions) ok = ok && Holds(c);
        if (!ok) continue;
        const AnimatorStateData* target = Find(t.to);
        if (!target) {
            Log::Warning("Animator on '" + Owner()->Name() + "': transition to unknown state '" + t.to + "'");
            continue;
        }
        // Triggers are used up only once the transition is certain, so a failed condition or
        // unknown target leaves them set. Erasing the name of another kind of parameter does
        // nothing.
        for (const auto& c : t.conditions) triggerSet_.erase(c.parameter);
        Enter(target, 0);
        return true;
    }
    return false;
}

void Animator::LateUpdate(float dt) {
    if (current_ < 0) return;
    // Checked before advancing so that parameters set earlier in the frame act at once, and again
    // afterwards so that an exit time reached in this step, or a parameter set by a receiver,
    // takes effect in the same frame.
    CheckTransitions();
    Advance(dt);
    if (IsAlive()) CheckTransitions();
}

}  // namespace engine
