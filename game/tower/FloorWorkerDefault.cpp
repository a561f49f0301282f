/*
 * Turns taps and pointer movement on an empty worker station into game actions. A tap that passes
 * the guide and window checks asks the merge logic to fill the station, then moves the guide on.
 * Enter and exit share the station under the pointer with MergeItemMoveHandler through a static
 * field.
 */
#include "game/tower/FloorWorkerDefault.h"

#include "engine/scene/Field.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"

namespace game {

void FloorWorkerDefault::Describe(engine::FieldVisitor& v) {
    v("stationIndex", stationIndex);
}

void FloorWorkerDefault::OnPointerClick(engine::PointerEventData&) {
    // During the guide a tap counts only in the step that asks for it.
    if (GuideManager::InGuide() && !GuideManager::Instance()->IsClickSendWorkerStep()) return;
    if (UIManager::GetInstance().GetShowingWindowsCount() > 0) return;
    MergeGameLogic::Instance().TryFloorAddWorker(stationIndex);
    if (GuideManager* guide = GuideManager::Instance()) guide->NextStep();
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_GUIDE_CLICKWORKER_FINISH);
}

void FloorWorkerDefault::OnPointerEnter(engine::PointerEventData&) {
    MergeItemMoveHandler::enterStationIndex = stationIndex;
}

void FloorWorkerDefault::OnPointerExit(engine::PointerEventData&) {
    // -1 marks that the pointer is over no station.
    MergeItemMoveHandler::enterStationIndex = -1;
}

}  // namespace game
