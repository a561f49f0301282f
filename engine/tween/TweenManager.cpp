#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

struct State {
    std::vector<std::shared_ptr<TweenCore>> active;
    std::vector<std::shared_ptr<TweenCore>> added;  // first run at the next pass
    std::vector<std::shared_ptr<TweenCore>> gone;   // killed, released after the sweep (capacity kept)
};

State& S() {
    static State s;
    return s;
}

bool Live(const TweenCore& c) {
    return !c.killed_ && !c.nested_;
}

// Removes killed and nested entries; killed ones then drop their functions (whose captures may own
// anything, so never while the list is being edited).
void Sweep(std::vector<std::shared_ptr<TweenCore>>& list) {
    auto& gone = S().gone;
    std::erase_if(list, [&gone](std::shared_ptr<TweenCore>& c) {
        if (c->killed_ && !c->nested_) gone.push_back(std::move(c));
        return !c || c->killed_ || c->nested_;
    });
    for (auto& c : gone) c->Release();
    gone.clear();
}

// The live tweens that involve `target`, in creation order.
std::vector<std::shared_ptr<TweenCore>> Matching(Object* target) {
    std::vector<std::shared_ptr<TweenCore>> out;
    if (!target) return out;
    const ObjectLink* link = target->Link().get();
    for (auto* list : {&S().active, &S().added})
        for (auto& c : *list)
            if (Live(*c) && c->Involves(link)) out.push_back(c);
    return out;
}

}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    if (core) S().added.push_back(std::move(core));
}

void TweenManager::Update(float dt, float unscaledDt) {
    State& s = S();
    // Those killed or nested before their first pass go with the sweep below.
    for (auto& c : s.added) s.active.push_back(std::move(c));
    s.added.clear();

    // Callbacks may add tweens (to `added`) or kill any: entries are only marked here.
    const size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* c = s.active[i].get();
        if (!Live(*c)) continue;
        if (c->TargetLost()) {
            c->MarkKilled();
            continue;
        }
        c->Advance(c->unscaled_ ? unscaledDt : dt);
    }
    Sweep(s.active);
}

int TweenManager::Kill(Object* target, bool complete) {
    auto matches = Matching(target);
    int killed = 0;
    for (auto& c : matches) {
        if (!Live(*c)) continue;
        if (complete) c->CompleteNow();
        if (!c->killed_) c->MarkKilled();
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenCore>> all;
    for (auto* list : {&S().active, &S().added})
        for (auto& c : *list)
            if (Live(*c)) all.push_back(c);
    int killed = 0;
    for (auto& c : all) {
        if (!Live(*c)) continue;
        if (complete) c->CompleteNow();
        if (!c->killed_) c->MarkKilled();
        ++killed;
    }
    return killed;
}

std::vector<Tween> TweenManager::TweensOf(Object* target, std::string_view id) {
    std::vector<Tween> out;
    for (auto& c : Matching(target))
        if (id.empty() || c->id_ == id) out.emplace_back(c);
    return out;
}

int TweenManager::Pause(Object* target) {
    auto matches = Matching(target);
    for (auto& c : matches) c->playing_ = false;
    return static_cast<int>(matches.size());
}

int TweenManager::Play(Object* target) {
    auto matches = Matching(target);
    for (auto& c : matches) c->playing_ = true;
    return static_cast<int>(matches.size());
}

int TweenManager::Count() {
    int n = 0;
    for (auto* list : {&S().active, &S().added})
        for (auto& c : *list) n += Live(*c) ? 1 : 0;
    return n;
}

void TweenManager::Clear() {
    State& s = S();
    // Moved out first: releasing a tween may destroy handles that live in other tweens' functions.
    auto active = std::move(s.active);
    auto added = std::move(s.added);
    s.active.clear();
    s.added.clear();
    for (auto* list : {&active, &added})
        for (auto& c : *list) {
            c->MarkKilled();
            c->Release();
        }
}

}  // namespace engine
