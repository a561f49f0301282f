/*
 * Shows or hides the marker button every frame by comparing screen heights, and moves the camera
 * on a tap. HiddenSiteButton makes the decision and LateUpdate applies it.
 */
#include "game/tower/NextSiteMarker.h"

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/framework/ClickBinding.h"
#include "game/tower/BuildGame.h"
#include "game/tower/Floor.h"
#include "game/tower/NewFloorButton.h"

namespace game {

void NextSiteMarker::Describe(engine::FieldVisitor& v) {
    v("button", button);
}

void NextSiteMarker::Start() {
    BindClick(button, this, &NextSiteMarker::OnClick);
}

NewFloorButton* NextSiteMarker::HiddenSiteButton() const {
    BuildGame* scene = BuildGame::Instance();
    engine::Camera* camera = engine::Camera::Main();
    // Only the last waiting floor counts; without one, or without a scene or camera, the marker
    // stays hidden.
    if (!scene || !camera || !button || scene->waitBuilding.empty() || !scene->waitBuilding.back())
        return nullptr;
    auto* site = scene->waitBuilding.back()->Owner()->GetComponentInChildren<NewFloorButton>();
    if (!site || !site->Owner()->ActiveInHierarchy()) return nullptr;
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(site->GetTransform()->Position());
    const engine::Rect marker =
        engine::RectTransformUtility::ScreenRect(button->Owner()->GetRectTransform(), nullptr);
    // Screen y grows upwards: with the marker's lower edge at 1500, a site at 1600 is returned and
    // one at 1500 or below is not.
    return onScreen.y > marker.y ? site : nullptr;
}

void NextSiteMarker::OnClick() {
    if (BuildGame* scene = BuildGame::Instance()) scene->MoveCameraToNextSite();
}

void NextSiteMarker::LateUpdate(float) {
    if (!button) return;
    const bool shown = HiddenSiteButton() != nullptr;
    // SetActive is called only when the state changes, not on every frame.
    if (button->Owner()->ActiveSelf() != shown) button->Owner()->SetActive(shown);
}

}  // namespace game
