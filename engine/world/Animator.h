#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

// An event placed in a state's clip at a time; the animator calls it on its object's receivers.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
    std::string state;  // filled in when fired

    void Describe(FieldVisitor& v) {
        v("time", time);
        v("function", functionName);
        v("stringParameter", stringParameter);
        v("intParameter", intParameter);
        v("floatParameter", floatParameter);
    }
};

// Implemented by a component that takes clip events of an animator on the same object. Returns true
// when it handled the function.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateData {
    std::string name;
    std::string clip;  // clip name; empty: the state's name
    float duration = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;

    void Describe(FieldVisitor& v) {
        v("name", name);
        v("clip", clip);
        v("duration", duration);
        v("loop", loop);
        v("speed", speed);
        v("events", events);
    }
};

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::pair<const char*, AnimatorConditionMode> values[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less}};
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    void Describe(FieldVisitor& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// From a state ("" or "Any": from every other state) to another when every condition holds and, with an
// exit time, once the state's normalized time has reached it.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;

    void Describe(FieldVisitor& v) {
        v("from", from);
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
    }
};

struct AnimatorStateInfo {
    std::string name;
    std::string clip;
    float length = 0;          // seconds of one pass at speed 1
    float time = 0;            // seconds into the current pass
    float normalizedTime = 0;  // passes done, with the fraction of the current one
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// A stand-in animator: states with durations, clip events, parameters (bools, ints, floats, triggers)
// and transitions, all read from its template. It animates nothing; it keeps time and state so that
// code and clip events behave as they would. Advances in LateUpdate with the scaled frame time × speed.
// It keeps its state while disabled or inactive and goes on from there when enabled again.
class Animator : public Component {
public:
    float speed = 1.0f;        // negative values count as 0
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::vector<std::string> triggers;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state (by state name, or by clip name) at a normalized time; an unknown name is logged.
    void Play(std::string_view state, float normalizedTime = 0);
    // Back to the default state with the template's parameter values.
    void Rebind();
    AnimatorStateInfo GetCurrentState() const;
    bool IsInState(std::string_view name) const;
    // Clip names in state order.
    std::vector<std::string> ClipNames() const;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate(float dt) override;
    void Describe(FieldVisitor& v) override;

    // Advances by `seconds` of state time now (tests, and code that needs a pose at once).
    void Advance(float seconds);

private:
    const AnimatorStateData* Find(std::string_view name) const;
    void Enter(const AnimatorStateData* state, float normalizedTime);
    void FireEvents(float from, float to, bool includeFrom);
    bool Fire(const AnimationEvent& event);
    bool CheckTransitions();
    bool Holds(const AnimatorCondition& c) const;
    bool Known(std::string_view name, const char* kind) const;

    int current_ = -1;
    float time_ = 0;       // seconds into the current pass
    int passes_ = 0;       // completed passes of a looping state
    bool atStart_ = true;  // events at time 0 still to fire
    int generation_ = 0;   // bumps on every state change
    std::map<std::string, bool> triggerSet_;
    std::map<std::string, bool> initialBools_;
    std::map<std::string, int> initialInts_;
    std::map<std::string, float> initialFloats_;
};

}  // namespace engine
