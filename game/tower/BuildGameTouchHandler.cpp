/*
 * Turns drags over the tower into camera movement and hands a dropped worker to the floor under
 * construction. A press stores the finger's local point and the camera height; each drag event
 * sets the camera from those two, so errors do not add up along the way. The end of a drag leaves
 * a speed behind, which Glide spends frame by frame through Update. Drops take their input from
 * the static fields of MergeItemMoveHandler, which must still be filled when OnDrop runs.
 */
#include "game/tower/BuildGameTouchHandler.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/ExecutionOrder.h"

namespace game {

int BuildGameTouchHandler::ExecutionOrder() const {
    return ExecutionOrder::BuildGameTouchHandler;
}

void BuildGameTouchHandler::Describe(engine::FieldVisitor& v) {
    v("uiCam", uiCam);
}

// Without uiCam, the event camera of the owner's canvas does the conversion. `out` is written only
// on success, so a caller that gets false still holds its old value.
bool BuildGameTouchHandler::LocalPoint(engine::Vector2 screen, engine::Vector2& out) const {
    const engine::RectTransform* rect = Owner()->GetRectTransform();
    if (!rect) return false;
    const engine::IPointerCamera* cam = uiCam.Get();
    if (!cam)
        if (engine::Canvas* canvas = engine::FindCanvas(Owner())) cam = canvas->EventCamera();
    auto p = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, cam);
    if (!p) return false;
    out = *p;
    return true;
}

void BuildGameTouchHandler::Start() {
    BuildGame* scene = BuildGame::Instance();
    if (!scene) return;
    int base = BuildGameLogic::Instance().GetBuildingUnderConstruction() ? scene->TopCamPosition()
                                                                         : scene->FloorDoneTopCamPosition();
    scene->SetCamera(static_cast<float>(base) - BuildGameDefine::SPRITE_FLOOR_HEIGHT);
    currentCameraPosition = scene->CameraHeight();
}

void BuildGameTouchHandler::OnPointerDown(engine::PointerEventData& eventData) {
    LocalPoint(eventData.position, startPosition);
    if (BuildGame* scene = BuildGame::Instance()) currentCameraPosition = scene->CameraHeight();
    draged = false;
}

void BuildGameTouchHandler::OnPointerUp(engine::PointerEventData&) {
    // Reads the height back from the scene, since a drag may have moved it away from the value
    // stored at the press.
    if (BuildGame* scene = BuildGame::Instance()) currentCameraPosition = scene->CameraHeight();
}

void BuildGameTouchHandler::OnDrag(engine::PointerEventData& eventData) {
    engine::Vector2 p;
    if (!LocalPoint(eventData.position, p)) return;
    _inertia = false;
    draged = true;
    // Measured from the press, not from the last event: a finger 150 units higher gives 150 / -100
    // = -1.5, so the camera sinks by 1.5 and the tower appears to follow the finger.
    if (BuildGame* scene = BuildGame::Instance())
        scene->SetCamera(currentCameraPosition + (p.y - startPosition.y) / -100.0f);
}

void BuildGameTouchHandler::OnEndDrag(engine::PointerEventData& eventData) {
    _inertia = true;
    float dt = engine::Time::DeltaTime();
    // The same factor of 100 as in OnDrag, now per second: 20 pixels within a 0.02 s frame give 20
    // / 2 = 10. A zero frame time would divide by zero and yields no glide instead.
    _lastSpeed = dt > 0 ? eventData.delta.y / (dt * 100.0f) : 0.0f;
}

void BuildGameTouchHandler::Glide(float dt) {
    if (!_inertia) return;
    // Raising to the power of dt makes the decay independent of the frame rate: one second leaves
    // 3% of the speed. From 10 it takes about 0.85 s to reach 0.5, which rounds to zero and ends
    // the glide.
    _lastSpeed *= std::pow(0.03f, dt);
    if (std::nearbyint(_lastSpeed) == 0) {
        _inertia = false;
        return;
    }
    if (BuildGame* scene = BuildGame::Instance()) scene->SetCamera(scene->CameraHeight() - _lastSpeed * dt);
}

void BuildGameTouchHandler::OnDrop(engine::PointerEventData&) {
    engine::SceneObject* dragged = MergeItemMoveHandler::itemBeingDragged.Get();
    MergeItemUI* item = dragged ? dragged->GetComponent<MergeItemUI>() : nullptr;
    if (!item || !item->Movable) return;
    BuildGame* scene = BuildGame::Instance();
    if (!scene) return;
    if (!BuildGameLogic::Instance().GetBuildingUnderConstruction()) {
        scene->CheckNewFloor(false);
        return;
    }
    if (GuideManager::InGuide()) GuideManager::Instance()->NextStep();
    engine::SceneObject* startParent = MergeItemMoveHandler::startParent.Get();
    ItemSlotUI* slot = startParent ? startParent->GetComponent<ItemSlotUI>() : nullptr;
    if (slot && slot->slotData)
        scene->AddWorker(slot->slotData->item_index, MergeItemMoveHandler::enterStationIndex,
                         BuildGame::AddWorkerType::drag);
    // Cleared only after AddWorker has read it, so a later drop cannot reuse this station.
    MergeItemMoveHandler::enterStationIndex = -1;
    // The dragged view goes back to its slot; a sent worker's view is destroyed at the end of the frame.
    engine::TweenManager::Kill(dragged->GetTransform());
    if (auto* group = dragged->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
    if (startParent) dragged->SetParent(startParent);
    // Follows the change of parent, so the stored position is the one the view ends up with.
    dragged->GetTransform()->SetPosition(MergeItemMoveHandler::startPosition);
    dragged->GetTransform()->SetLocalScale(1.0f);
    if (MergeGame* board = MergeGame::Instance()) board->Moving = false;
    if (startParent) startParent->SetTag("Untagged");
}

}  // namespace game
