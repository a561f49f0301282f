#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/framework/TEventDispatcher.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The main screen's way into the profit cat: today's dividend of a profit building under sparkling stars;
// a tap opens the main page.
class CashProfitEntry : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> stars;  // set in the template
    engine::Ref<engine::Text> textCash;             // "Num"
    engine::Ref<engine::Button> btnEntry;           // the widget's own button
    engine::Vector3 start{};

    void Describe(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAmountUI();
    void OnBtnEntryClick();

private:
    engine::Routine Sparkle(engine::Ref<engine::Image> star, float wait);
    ListenerId listener_ = 0;
    bool started_ = false;
};

}  // namespace game
