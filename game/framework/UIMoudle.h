#pragma once

#include "engine/scene/Component.h"

namespace game {

// Base of every scripted UI component: binds its widgets once, on its first frame, and releases them
// when its object is destroyed.
class UIMoudle : public engine::Component {
public:
    bool UIComponentsInited() const { return _componentsInited; }

    // First-frame set-up: InitUIComponents, then marks the widgets bound.
    void Start() override;
    // Teardown: DestroyUIComponents.
    void OnDestroy() override;

protected:
    virtual void InitUIComponents() = 0;
    virtual void DestroyUIComponents() = 0;

    bool _componentsInited = false;
};

}  // namespace game
