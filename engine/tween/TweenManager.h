#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class TweenCore;

// Runs every tween, once a frame in the engine's tween phase (installed by InstallTweens), in creation
// order, whether or not its target is active. Main thread.
// A tween's target is the object it changes (a component or a scene object); the calls that take a
// target and are given a scene object cover the tweens of its components too (not of its children),
// and a sequence counts as a tween of every target inside it.
class TweenManager {
public:
    // One pass: `dt` drives scaled tweens, `unscaledDt` those set to unscaled time.
    static void Update(float dt, float unscaledDt);

    // Kills the target's tweens (with `complete`, each first jumps to its end and runs its callbacks).
    // Returns how many were killed.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // The live tweens of a target (with that id when `id` is not empty), in creation order.
    static std::vector<Tween> TweensOf(Object* target, std::string_view id = {});
    // Pause or play the target's tweens; return how many.
    static int Pause(Object* target);
    static int Play(Object* target);
    // Live tweens (not killed), paused and complete-but-kept ones included, sequence parts excluded.
    static int Count();

    // Kills every tween silently and lets go of them at once (shutdown, between tests). Not from a
    // tween callback.
    static void Clear();

    // Registers a new tween (the factories do); it first advances in the next pass.
    static void Add(std::shared_ptr<TweenCore> core);
};

}  // namespace engine
