#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// The red dots of four main-screen entries (sign-in, double income, worker market, auto merge). On a
// 1-second tick outside the guide each dot shows once the player has spent enough time where its feature
// would help; at most two show at once, in that priority. A dot is cleared for good by its feature's
// event.
class RedDotManager : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::SceneObject> autoMergeRedDot;
    engine::Ref<engine::SceneObject> doubleRedDot;
    engine::Ref<engine::SceneObject> marketRedDot;
    engine::Ref<engine::SceneObject> signInRedDot;

    std::array<engine::Ref<engine::SceneObject>, 4> redDotArray;  // auto merge, double, market, sign-in
    bool autoMergeShow = true;
    bool doubleShow = true;
    bool marketShow = true;
    bool signInShow = true;
    float timer = 0;
    float activeTimer = 0;  // seconds without the auto-merge buff
    float doubleTimer = 0;  // seconds with income and without the double-income buff
    float marketTimer = 0;  // seconds at a discovered worker level of 5 or more

    // Shown only when RedDotCanShow allows it; hidden otherwise.
    void SetRedDotState(const engine::Ref<engine::SceneObject>& dot, bool needShow);
    // At most one other dot shows.
    bool RedDotCanShow(const engine::Ref<engine::SceneObject>& dot) const;

    void OnAutoMergeClick();
    void OnDoubleClick();
    void OnMarketClick();
    void OnSignInClick();

    void Start() override;
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    static void Clear(bool& flag, const engine::Ref<engine::SceneObject>& dot);
    void Tick();
};

}  // namespace game
