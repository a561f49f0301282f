#pragma once

#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch. Setting isOn, by a tap or from code, fires onValueChanged when the value changes
// (SetIsOnWithoutNotify does not). Its `graphic` (the check mark), with everything drawn on it, shows while
// on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff false, exactly one once any is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void Describe(FieldVisitor& v) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
