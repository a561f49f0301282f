/*
 * Implements on/off switches and the groups that make them exclusive. A toggle registers with its
 * group while enabled; when it goes on, Set calls the group's NotifyToggleOn, which turns the
 * others off through their own Set. That recursion relies on the new toggle already being marked
 * on. Groups hold references that may go empty, so they skip or prune those as they work.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    // A toggle that is not active yet is registered later, by OnEnable.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    bool old = isOn_;
    // Stored before the group is told: the others being switched off ask AnyTogglesOn, and must
    // find this one on or they would refuse.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last toggle that is on is refused unless the group allows it. The flag
        // returns to true, equals the old value, and no event fires.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            isOn_ = true;
            if (!old) group->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify && isOn_ != old) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    Graphic* g = graphic.Get();
    // Only the renderer alpha changes, so the objects themselves stay active.
    if (!g) return;
    // A label drawn on the check mark ("开", "√") shows and hides with it.
    for (Graphic* part : g->Owner()->GetComponentsInChildren<Graphic>(true))
        part->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v("isOn", isOn_);
    v("graphic", graphic);
    v("group", group_);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, because callbacks may register or unregister toggles and change the list
    // during the loop.
    auto list = toggles_;
    for (auto& t : list) {
        Toggle* other = t.Get();
        if (!other || other == toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Dropping empty references here keeps the list from growing with destroyed toggles; the check
    // below prevents duplicates.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->IsOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Switching off is allowed for the duration, otherwise the last toggle would turn itself back
    // on. Callbacks run meanwhile and see the flag as true.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& t : list) {
        if (!t) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    // Several on: keep the first.
    auto on = ActiveToggles();
    // First means registration order. The first stays on throughout, so the others are free to go
    // off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Describe(FieldVisitor& v) {
    v("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
