#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class NewFloorButton;

// A marker at the top of the tower view that points up to the next floor's site while the site's
// build button is out of view above it (after every fifth floor the camera stays on the finished floor):
// a tap on it brings the site into view.
class NextSiteMarker : public engine::Component {
public:
    // Set in the template: the marker's button, shown only while it points somewhere.
    engine::Ref<engine::Button> button;

    // The build button of the waiting floor when it lies above the marker's lower edge, else none.
    NewFloorButton* HiddenSiteButton() const;
    // Moves the camera to the site.
    void OnClick();

    void Start() override;
    void LateUpdate(float dt) override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
