#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Field.h"
#include "engine/ui/Button.h"

namespace game {

enum class ButtonExType { Normal = 0 };
enum class ButtonExAnimationType {
    None = 0,
    ScaleLoop = 1,   // pulses between scale 1 and `scale` without end
    ClickScale = 2,  // each tap bounces it
};
enum class ButtonExSoundType { NoSound = 0, MainUIEntry = 1, CommonClick = 2, CloseButton = 3 };

// The game's button: the engine's button with a click sound, an optional pulse and an optional bounce on
// each tap, chosen in its template.
class ButtonEx : public engine::Button {
public:
    ButtonExType ButtonType = ButtonExType::Normal;
    ButtonExAnimationType AnimationType = ButtonExAnimationType::None;
    ButtonExSoundType SoundType = ButtonExSoundType::NoSound;
    float scale = 1.1f;

    static constexpr float kClickScale = 1.3f;
    static constexpr float kClickScaleTime = 0.1f;

    // Wires the sound and the animation (on the first frame).
    void InitButton();
    void SetAnimationType(ButtonExAnimationType type);
    void PlayButtonSound();
    // The click listeners of its own (sound, bounce) still registered: the others answer the tap.
    int OwnListenerCount() const;

    void Start() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void ClickBounce();

    std::vector<int> ownListeners_;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::ButtonExType> {
    static constexpr std::pair<const char*, game::ButtonExType> values[] = {
        {"Normal", game::ButtonExType::Normal}};
};
template <>
struct EnumNames<game::ButtonExAnimationType> {
    static constexpr std::pair<const char*, game::ButtonExAnimationType> values[] = {
        {"None", game::ButtonExAnimationType::None},
        {"ScaleLoop", game::ButtonExAnimationType::ScaleLoop},
        {"ClickScale", game::ButtonExAnimationType::ClickScale}};
};
template <>
struct EnumNames<game::ButtonExSoundType> {
    static constexpr std::pair<const char*, game::ButtonExSoundType> values[] = {
        {"NoSound", game::ButtonExSoundType::NoSound},
        {"MainUIEntry", game::ButtonExSoundType::MainUIEntry},
        {"CommonClick", game::ButtonExSoundType::CommonClick},
        {"CloseButton", game::ButtonExSoundType::CloseButton}};
};
}  // namespace engine
