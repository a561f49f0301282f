/*
 * Runs the first-time tutorial as a list of steps. NextStep moves the index on, SetUpGuide dresses
 * the screen for the step's type, and TouchAreaRoutine then places the touch area, the tip panel
 * and the finger. Taps, game hooks and events end a step and lead back to NextStep. They share the
 * flag isGuideing, which is set while a step is being set up or left; NextStep does nothing while
 * it is set, so a hook that wants to go on clears it first. Progress is kept in the settings
 * together with the tower and the board.
 */
#include "game/features/GuideManager.h"

#include "engine/core/Log.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/Settings.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "game/features/GirlTipsView.h"
#include "game/features/GuideMask.h"
#include "game/features/GuideTargets.h"
#include "game/features/WorkerTips.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemType.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"

namespace game {

namespace {

// Pivot, anchors, anchored position, and the size times the scale of `from` onto `to`.
void CopyRect(const engine::RectTransform* from, engine::RectTransform* to) {
    // The scale itself is not copied but multiplied into the size: a 200 x 100 rect at scale 0.5
    // gives a sizeDelta of 100 x 50.
    if (!from || !to) return;
    to->pivot = from->pivot;
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->anchoredPosition = from->anchoredPosition;
    engine::Vector2 size = from->Size();
    engine::Vector3 scale = from->LocalScale();
    to->sizeDelta = {size.x * scale.x, size.y * scale.y};
}

engine::Vector3 Offset(engine::Vector3 p, float dx, float dy) {
    return {p.x + dx, p.y + dy, p.z};
}

}  // namespace

void GuideManager::Describe(engine::FieldVisitor& v) {
    v("guideSteps", guideSteps);
    v("guideSteps2", guideSteps2);
    v("guideObject", guideObject);
    v("touchArea", touchArea);
    v("bgView", bgView);
    v("overlayCanvas", overlayCanvas);
    v("cameraCanvas", cameraCanvas);
    v("girlTipContent", girlTipContent);
    v("workerTips", workerTips);
    v("finger", finger);
    v("workerRect", workerRect);
    v("workerRectHelper", workerRectHelper);
    v("redImage", redImage);
    v("headRect", headRect);
    v("topBlank", topBlank);
    v("workerFollow", workerFollow);
    v("headFollow", headFollow);
    v("guideTipFollow", guideTipFollow);
    v("tipFinger", tipFinger);
    v("uiCam", uiCam);
    v("buyRect", buyRect);
    v("shopRect", shopRect);
    v("autoMergeRect", autoMergeRect);
    v("doubleIncomRect", doubleIncomRect);
    v("guideTipRect", guideTipRect);
    v("buyRectPath", buyRectPath);
    v("shopRectPath", shopRectPath);
    v("autoMergeRectPath", autoMergeRectPath);
    v("doubleIncomRectPath", doubleIncomRectPath);
}

// ---- Lifecycle ----

void GuideManager::Awake() {
    instance_ = this;
    // A missing key reads as 0, so a new player starts inside the guide.
    isInGuide = engine::Settings::GetInt(_isGuideFinishKey, 0) == 0;
}

void GuideManager::Start() {
    started_ = true;
    // The list is chosen once, and _currentIndex counts in this list from here on.
    steps_ = ABHelper::IsNewGuideStep() ? guideSteps2 : guideSteps;
    if (bgView) bgView->onClick = [this] { BgBlankClick(); };
    AddListeners();
    SetShown(tipFinger.Get(), false);
    if (isInGuide) {
        // The stored index is that of the last step left behind, and NextStep adds one: a stored 2
        // resumes at step 3, and the default -1 starts at step 0.
        _currentIndex = engine::Settings::GetInt(_guideCurrentIndexKey, -1);
        StartRoutine(DelayedNextStep(0.2f));
    } else {
        // Nothing of the guide shows; only the hints run.
        SetShown(guideObject.Get(), false);
        RemoveListeners();
        // Sent here as well as in SetGuideFinish, so listeners also hear it on a start where the
        // guide was finished long ago.
        EventManager::Instance().DispatchEvent(EVENT_GUIDE_FINISH);
    }
}

void GuideManager::OnDestroy() {
    RemoveListeners();
    // Only the current holder clears the pointer; if another manager has taken it over in its
    // Awake, that one stays registered.
    if (instance_.Get() == this) instance_.Reset();
}

void GuideManager::AddListeners() {
    // Registering twice would run each hook twice for one event, and the second run could skip a
    // step.
    if (listening_) return;
    listening_ = true;
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        EVENT_GUIDE_BUILD_COM_CLICK, [this] { BuildComplateClick(); }, this);
    events.AddEventListener(
        EVENT_GOT_RED_PACKET_SUCCESS, [this] { RedPacketGet(); }, this);
    events.AddEventListener(
        EVENT_CASH_PAGE_BACK, [this] { CashPageBack(); }, this);
}

void GuideManager::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    // Removes by owner, which is why each listener above was added with `this`.
    EventManager::Instance().RemoveEventListeners(this);
}

engine::Routine GuideManager::DelayedNextStep(float seconds) {
    co_await engine::Wait(seconds);
    NextStep();
}

// ---- Queries ----

bool GuideManager::CurrentStepIs(GuideStep step) const {
    return _currentGuide && _currentGuide->guideStep == step;
}

bool GuideManager::IsBuyWorkerStep() const {
    // Unlike the three queries below, this one waits for isGuideing to clear, so it turns true
    // only after the step has been set up.
    return isInGuide && CurrentStepIs(GuideStep::recruit) && !isGuideing;
}

bool GuideManager::IsMergeWorkerStep() const {
    return isInGuide && CurrentStepIs(GuideStep::mergeWorker);
}

bool GuideManager::IsMutiClickStep() const {
    return isInGuide && CurrentStepIs(GuideStep::timesClick);
}

bool GuideManager::IsClickSendWorkerStep() const {
    return isInGuide && CurrentStepIs(GuideStep::clickWorker);
}

// ---- Steps ----

void GuideManager::StoreCurrentIndex() {
    engine::Settings::SetInt(_guideCurrentIndexKey, _currentIndex);
    // The step is stored with the tower and the board it stands on, so a restart finds them together.
    BuildGameLogic::Instance().SaveGame(true);
    MergeGameLogic::Instance().SaveGame(true);
}

void GuideManager::ShowGuideObject(bool shown) {
    SetShown(guideObject.Get(), shown);
}

void GuideManager::NextStep() {
    // Also stops a second call that arrives while a step is still being prepared, which would
    // otherwise jump over that step.
    if (!isInGuide || isGuideing) return;
    isGuideing = true;
    // With 10 steps, index 8 moves on to 9, and index 9 fails the test and ends the guide. An
    // empty list ends it on the first call.
    if (_currentIndex + 1 < static_cast<int>(steps_.size())) {
        // Stores the step being left, before the index moves. At -1 no step has been shown yet, so
        // there is nothing to store.
        if (_currentIndex >= 0) StoreCurrentIndex();
        ++_currentIndex;
        SetUpGuide();
        return;
    }
    if (bgView) SetShown(bgView.Get(), false);
    SetShown(girlTipContent.Get(), false);
    SetShown(workerTips.Get(), false);
    SetShown(finger.Get(), false);
    SetShown(touchArea.Get(), false);
    SetGuideFinish();
    if (ABHelper::IsNewGuideStep()) OpenNewUserRedEnvelope();
}

void GuideManager::SetGuideFinish() {
    // Cleared before the event goes out, so a listener that asks one of the step queries already
    // finds the guide over.
    isInGuide = false;
    isGuideing = false;
    engine::Settings::SetInt(_isGuideFinishKey, 1);
    // Written at once: a finished guide must not run again after a crash.
    engine::Settings::Save();
    EventManager::Instance().DispatchEvent(EVENT_GUIDE_FINISH);
    RemoveListeners();
    Usager::Record("Homepage_Show");
}

void GuideManager::OpenNewUserRedEnvelope() {
    UIManager::GetInstance().ShowDialog(DIALOG_USER_RED_ENVELOPE, std::string("0"), true);
}

// Takes the first floor already built, else GuideFloorContent if the table offers it, else the
// first row on offer. RedPacketFlight asks again later for the result dialog, and by then a built
// floor takes precedence over the table.
int GuideManager::GuideFloorContentId() {
    BuildGameLogic& model = BuildGameLogic::Instance();
    // Once built, the guide's floor is the tower's first one.
    if (!model.Stroreys().empty()) return model.Stroreys().front()->floorContentID;
    auto contents = model.GetAvailableFloorContent();
    for (const auto& c : contents)
        if (c->id == GuideFloorContent) return GuideFloorContent;
    // A floor without a content row has no picture, name or result dialog.
    if (contents.empty()) return GuideFloorContent;
    // If the rows on offer have ids 4 and 7 and GuideFloorContent is neither, the guide builds 4.
    engine::Log::Warning("guide: the floor content " + std::to_string(GuideFloorContent) +
                         " is not in the table; the first floor is " + std::to_string(contents[0]->id));
    return contents[0]->id;
}

void GuideManager::SetUpGuide() {
    // NextStep has already checked the index against the size of the list.
    _currentGuide = steps_[static_cast<size_t>(_currentIndex)];
    const GuideStepModel& step = *_currentGuide;
    BuildGameLogic& model = BuildGameLogic::Instance();
    if (step.guideStep == GuideStep::propertyTip || step.guideStep == GuideStep::mergeWorker ||
        step.guideStep == GuideStep::buildTip)
        model.SaveGame(true);
    // The count is checked so that a player who resumes at this step with workers on the board
    // gets no more of them.
    if (step.guideStep == GuideStep::welcome && MergeGameLogic::Instance().CurrentWorkerCount() == 0)
        StartRoutine(SpawnWelcomeWorkers());
    // A resumed step may find its floor already under construction; a second one must not be
    // started then.
    if (step.guideStep == GuideStep::propertyTip && !model.GetBuildingUnderConstruction()) {
        if (BuildGame* scene = BuildGame::Instance()) scene->DoNewFloor(GuideFloorContentId());
    }
    SetShown(topBlank.Get(), false);
    // A routine of the step before may still be waiting. It reads _currentGuide after its wait, so
    // it would act on the new step and could clear isGuideing too early.
    StopRoutine("touchArea");
    // A step that shows something is seen even when the step before hid the guide and went on at once
    // (a waiting step that found nothing to wait for).
    if (step.type != GuideType::none) ShowGuideObject(true);
    switch (step.type) {
        case GuideType::tips:
        case GuideType::tipsArea: {
            SetShown(bgView.Get(), true);
            SetShown(girlTipContent.Get(), true);
            SetShown(workerTips.Get(), false);
            SetShown(finger.Get(), false);
            if (step.type == GuideType::tipsArea) {
                // Places the touch area only. The flag is left alone because the bubble's arrival
                // below clears it.
                StartRoutine(TouchAreaRoutine(0, false, false), "touchArea");
                SetShown(topBlank.Get(), true);
            } else if (touchArea) {
                SetShown(touchArea.Get(), true);
                touchArea->sizeDelta = {0, 0};
            }
            if (girlTipContent) {
                // The slide can end after this object is gone, so the callback tests the reference
                // before using it.
                engine::Ref<GuideManager> self = this;
                girlTipContent->StartUpdateWith(step, [self] {
                    if (self) self->isGuideing = false;
                });
            } else {
                isGuideing = false;
            }
            break;
        }
        case GuideType::none:
            // Stored on entry, with this step's own index, so a restart goes on behind it instead
            // of repeating it.
            StoreCurrentIndex();
            ShowGuideObject(false);
            // With a red packet waiting, isGuideing stays set and the guide rests while the dialog
            // is open. CashPageBack, BuildComplateClick or GoOnAfterRedPacket clears it later.
            if (RedPacketController::GetInstance().QueryNewUserRedPacket()) {
                OpenNewUserRedEnvelope();
            } else {
                if (!step.recordPath.empty()) Usager::Record(step.recordPath);
                // NextStep would return at once if the flag were still set.
                isGuideing = false;
                NextStep();  // replaces the current step: nothing of it is read after this
                return;
            }
            break;
        case GuideType::click:
        case GuideType::clickArea:
        case GuideType::mutiClick:
        case GuideType::drag: {
            SetShown(bgView.Get(), false);
            SetShown(girlTipContent.Get(), false);
            float wait = step.guideStep == GuideStep::clickWorker && ABHelper::IsNewGuideStep() ? 0.0f : 0.3f;
            // Both flags are on: the routine shows the tip panel and the finger, and opens the
            // step for input when it is done.
            StartRoutine(TouchAreaRoutine(wait, true, true), "touchArea");
            break;
        }
    }
    // A waiting step that went straight on has recorded itself above and returned, so it is not
    // recorded again here.
    if (!step.recordPath.empty()) Usager::Record(step.recordPath);
}

engine::Routine GuideManager::SpawnWelcomeWorkers() {
    co_await engine::Wait(0.5);
    // Looked up after the wait, because the board may have come or gone during that half second.
    MergeGame* board = MergeGame::Instance();
    auto buy = WorkShopManager::Instance().GetBuyModelWithLevel(1);
    if (!board || !buy) {
        engine::Log::Warning("guide: no board or no level-1 worker to give");
        co_return;
    }
    // Both workers get the same id, that of the level-1 buy model.
    board->SpawnItem(MergeItemType::TYPE_WOKRER, buy->id, false);
    board->SpawnItem(MergeItemType::TYPE_WOKRER, buy->id, false);
}

void GuideManager::MoveUnderCanvas(engine::RectTransform* rect, int renderMode) {
    // Render mode 0 means the overlay canvas, any other value the camera canvas. A rect that is
    // already a direct child of the right canvas is not moved.
    engine::SceneObject* canvas = renderMode != 0 ? cameraCanvas.Get() : overlayCanvas.Get();
    if (rect && canvas && rect->Owner()->Parent() != canvas) rect->Owner()->SetParent(canvas, true);
}

engine::Routine GuideManager::TouchAreaRoutine(float wait, bool withWorkerTips, bool clearFlag) {
    if (wait > 0) co_await engine::Wait(wait);
    if (!_currentGuide) co_return;
    // Taken after the only wait in this routine, so the reference belongs to the step that is
    // current now and nothing replaces it while it is in use.
    const GuideStepModel& step = *_currentGuide;
    // After the wait: the worker dropped on the floor in the step before is on its station by now.
    if (step.type == GuideType::mutiClick) BuildGameLogic::Instance().GuideSpeedTime5();
    SetShown(touchArea.Get(), true);
    SetShown(finger.Get(), false);
    engine::RectTransform* target = step.targetRect.Get();
    if (target) {
        MoveUnderCanvas(target, step.renderMode);
        // The target is laid over the object it follows before its rect is copied to the touch
        // area. If that object is not found, the target keeps its place and the touch area still
        // takes it over.
        if (!step.targetFollow.empty()) {
            if (auto screen = GuideTargets::ScreenRectOf(step.targetFollow))
                GuideTargets::PlaceOver(target, *screen);
            else
                engine::Log::Warning("guide: step " + std::to_string(_currentIndex) +
                                     " finds nothing to point at");
        }
        CopyRect(target, touchArea.Get());
    }
    if (withWorkerTips) {
        PlaceWorkerTips();
        PlaceFinger();
    }
    // Cleared last, so the hooks that test the flag ignore input until everything is in place.
    if (clearFlag) isGuideing = false;
}

void GuideManager::PlaceWorkerTips() {
    if (!workerTips || !touchArea || !_currentGuide) return;
    const GuideStepModel& step = *_currentGuide;
    SetShown(workerTips.Get(), true);
    workerTips->UpdateTipsWith(step);
    engine::RectTransform* panel = workerTips->Owner()->GetRectTransform();
    engine::RectTransform* area = touchArea.Get();
    if (!panel) return;
    // With the same pivot and anchors as the touch area, the two anchored positions can be
    // compared directly below.
    panel->pivot = area->pivot;
    panel->anchorMin = area->anchorMin;
    panel->anchorMax = area->anchorMax;
    engine::Vector2 a = area->anchoredPosition;
    engine::Vector2 areaSize = area->Size();
    engine::Vector2 panelSize = panel->Size();
    if (step.guideStep == GuideStep::recruit) {
        // Puts the panel on top of the area, edge to edge for centred pivots: an area at y 100 and
        // 80 high with a panel 60 high gives 100 + 40 + 30 = 170.
        panel->anchoredPosition = {a.x, a.y + areaSize.y / 2 + panelSize.y / 2};
    } else {
        float x = a.x;
        // Keeps the left half of a centred panel from passing x 0: a panel 400 wide at x 150 moves
        // to 200.
        if (step.guideStep == GuideStep::mergeWorker && x < panelSize.x / 2) x = panelSize.x / 2;
        // Works for any pivot and leaves a gap of 20 below the area. At y 100, with heights 80 and
        // 60 and pivot 0.5, it gives 100 - 40 - 30 - 20 = 10: the panel's top is at 40 and the
        // area's bottom at 60.
        float y = a.y - areaSize.y * area->pivot.y - panelSize.y * (1 - area->pivot.y) - 20;
        panel->anchoredPosition = {x, y};
    }
    PlaceFinger();
}

void GuideManager::PlaceFinger() {
    if (!finger || !_currentGuide) return;
    const GuideStepModel& step = *_currentGuide;
    // The helper rect is refreshed here on each call, since the drag steps below measure their
    // start from it.
    if (workerRect) {
        MoveUnderCanvas(workerRect.Get(), step.renderMode);
        if (!workerFollow.empty())
            if (auto screen = GuideTargets::ScreenRectOf(workerFollow))
                GuideTargets::PlaceOver(workerRect.Get(), *screen);
        CopyRect(workerRect.Get(), workerRectHelper.Get());
    }
    engine::Vector3 area = touchArea ? touchArea->Position() : engine::Vector3{};
    switch (step.type) {
        case GuideType::clickArea:
        case GuideType::mutiClick: {
            SetShown(finger.Get(), true);
            // Stays in use only for a step that has no point of its own below.
            engine::Vector3 point{1, 1, area.z};
            if (step.guideStep == GuideStep::recruit) {
                point = Offset(area, 80, 50);
            } else if (step.guideStep == GuideStep::clickWorker) {
                // This step shows no finger of its own; the event tells its listeners to take
                // over.
                SetShown(finger.Get(), false);
                EventManager::Instance().DispatchEvent(EVENT_CLICK_SEND_WORKER);
                return;
            } else if (step.guideStep == GuideStep::timesClick) {
                float rectY = touchArea ? touchArea->GetRect().y : 0;
                // Fallback for when the speed button cannot be found: a rect y of -100 puts the
                // finger 240 to the right and 10 down.
                point = Offset(area, 240, rectY + 90);
                BuildGame* scene = BuildGame::Instance();
                auto under = BuildGameLogic::Instance().GetBuildingUnderConstruction();
                Floor* floor = scene && under ? scene->GetFloorByData(under.get()) : nullptr;
                engine::Camera* cam = engine::Camera::Main();
                if (floor && floor->speedBtnAnim && cam) {
                    // The button lives in the game world and the finger on a canvas, so its
                    // position goes through screen coordinates. The finger then stands right of
                    // and below the button by three quarters of its own size: 75 each way for a
                    // 100 x 100 finger.
                    engine::Vector3 s =
                        cam->WorldToScreenPoint(floor->speedBtnAnim->GetTransform()->Position());
                    engine::Vector2 size = finger->Size();
                    engine::Vector3 w = GuideTargets::ScreenToWorld(finger->Owner(), s.XY());
                    point = Offset(w, 0.75f * size.x, -0.75f * size.y);
                }
            }
            FingerPulseAt(point);
            break;
        }
        case GuideType::drag: {
            SetShown(finger.Get(), true);
            engine::Vector3 end = Offset(area, 80, 200);
            engine::Vector3 start{1, 1, area.z};
            engine::Vector3 helper = workerRectHelper ? workerRectHelper->Position() : engine::Vector3{};
            float halfWidth = workerRectHelper ? workerRectHelper->Size().x / 2 : 0;
            if (step.guideStep == GuideStep::dragWorker) {
                MergeGame* board = MergeGame::Instance();
                // A missing board counts as an empty slot. With the helper at x 300 and 200 wide,
                // the drag starts at 400 if slot 1 is empty and at 250 if it is taken.
                bool slotOneEmpty = !board || !board->GetMergeItemInSlot(1);
                start = slotOneEmpty ? Offset(helper, halfWidth, 0) : Offset(helper, -50, 0);
            } else if (step.guideStep == GuideStep::mergeWorker) {
                // A level drag 90 below the helper: at x 300 and a width of 200 it runs from 250
                // to 400.
                start = Offset(helper, -50, -90);
                end = Offset(helper, halfWidth, -90);
            }
            FingerDrag(start, end);
            break;
        }
        default:
            // A plain click step ends up here and shows no finger, because TouchAreaRoutine has
            // hidden it before.
            break;
    }
}

void GuideManager::FingerPulseAt(engine::Vector3 world) {
    engine::RectTransform* f = finger.Get();
    // The loops started here and in FingerDrag have no end, so the one of the step before must be
    // killed or it would keep pulling at the finger.
    engine::TweenManager::Kill(f);
    engine::Ref<engine::RectTransform> ref = f;
    engine::Tweens::Move(f, world, 0).SetEase(engine::Ease::InOutCubic).OnComplete([ref] {
        if (!ref) return;
        engine::TweenManager::Kill(ref.Get());
        // A killed pulse leaves the finger at whatever scale it had reached, for example 1.08, and
        // the new one would swing from there.
        ref->SetLocalScale(1.0f);
        // Grows to 1.15 in half a second and shrinks back in the next, until it is killed.
        engine::Tweens::Scale(ref.Get(), 1.15f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    });
}

void GuideManager::FingerDrag(engine::Vector3 fromWorld, engine::Vector3 toWorld) {
    engine::RectTransform* f = finger.Get();
    engine::TweenManager::Kill(f);
    engine::Ref<engine::RectTransform> ref = f;
    // The move of zero seconds sets the starting point; the looping move begins only on its
    // completion, so it starts from fromWorld.
    engine::Tweens::Move(f, fromWorld, 0).SetEase(engine::Ease::InOutCubic).OnComplete([ref, toWorld] {
        if (!ref) return;
        engine::TweenManager::Kill(ref.Get());
        ref->SetLocalScale(1.0f);
        // Each round takes one second and then jumps back to the start, so the finger shows the
        // drag in one direction only.
        engine::Tweens::Move(ref.Get(), toWorld, 1.0f).SetLoops(-1, engine::LoopType::Restart);
    });
}

// ---- Step hooks ----

void GuideManager::BgBlankClick() {
    if (!isInGuide || isGuideing || !_currentGuide) return;
    // Only the steps with the hostess are left by a tap on the background; the others wait for
    // their own hook.
    if (_currentGuide->type != GuideType::tips && _currentGuide->type != GuideType::tipsArea) return;
    // Held while the panel slides out, so further taps do not start the exit again.
    isGuideing = true;
    engine::Ref<GuideManager> self = this;
    auto done = [self] {
        if (!self) return;
        // Must come before NextStep, which refuses to run while the flag is set.
        self->isGuideing = false;
        self->NextStep();
    };
    if (girlTipContent)
        girlTipContent->FinishStep(done);
    else
        done();
}

void GuideManager::MutiClick() {
    if (!isInGuide || !CurrentStepIs(GuideStep::timesClick)) return;
    // Taps before the step has set the floor's time (the release of the drop that led here) do not count.
    if (isGuideing) return;
    ++_mutiClickCount;
    if (workerTips) workerTips->UpdateClickCount(_mutiClickCount);
    if (ABHelper::IsNewGuideStep()) {
        // In the new guide the third tap only hides the guide and stores the step. The step itself
        // goes on when the building is complete or the red packet arrives. Testing for equality
        // makes this happen once, however many taps follow.
        if (_mutiClickCount == 3) {
            isGuideing = false;
            ShowGuideObject(false);
            StoreCurrentIndex();
        }
    } else if (_mutiClickCount == 5) {
        // The other list does not wait for the building: the fifth tap leads straight to the next
        // step.
        ShowGuideObject(false);
        StoreCurrentIndex();
        NextStep();
    }
}

void GuideManager::GuideMergeLevelUp() {
    if (!isInGuide || !CurrentStepIs(GuideStep::mergeWorker)) return;
    // Hides the guide without leaving the step; LevelUpClick or the red packet hooks go on from
    // here.
    ShowGuideObject(false);
    StoreCurrentIndex();
}

void GuideManager::LevelUpClick() {
    if (!isInGuide || !CurrentStepIs(GuideStep::mergeWorker)) return;
    engine::Ref<GuideManager> self = this;
    DelayUtils::StartDelaySafely(
        [self] {
            // Tested again after the delay: a red packet may have moved the guide on within these
            // 0.3 s, and a second NextStep would skip a step.
            if (!self || !self->isInGuide || !self->CurrentStepIs(GuideStep::mergeWorker)) return;
            SetShown(self->workerTips.Get(), false);
            SetShown(self->finger.Get(), false);
            self->ShowGuideObject(true);
            self->NextStep();
        },
        0.3f);
}

void GuideManager::CashPageBack() {
    if (!isInGuide || !CurrentStepIs(GuideStep::redPacket)) return;
    // The step may still hold the flag from showing the red packet dialog.
    isGuideing = false;
    ShowGuideObject(true);
    NextStep();
}

void GuideManager::BuildComplateClick() {
    // timesClick is accepted too, because in the new guide that step waits for the building after
    // its third tap.
    if (!isInGuide || !(CurrentStepIs(GuideStep::redPacket) || CurrentStepIs(GuideStep::timesClick))) return;
    isGuideing = false;
    ShowGuideObject(true);
    NextStep();
}

void GuideManager::RedPacketGet() {
    GoOnAfterRedPacket(true);
}

void GuideManager::RedPacketUnavailable() {
    // Takes the same way on as a paid packet but without the flight, so the guide does not stall
    // when there is no packet to give.
    GoOnAfterRedPacket(false);
}

void GuideManager::GoOnAfterRedPacket(bool paid) {
    if (!isInGuide || !_currentGuide) return;
    // Copied, because the landing uses it up to 1.5 s later, when _currentGuide may be another
    // step.
    GuideStep step = _currentGuide->guideStep;
    if (step != GuideStep::mergeWorker && step != GuideStep::redPacket && step != GuideStep::timesClick)
        return;
    isGuideing = false;
    ShowGuideObject(true);
    SetShown(finger.Get(), false);
    SetShown(workerTips.Get(), false);
    EventManager::Instance().DispatchEvent(EVENT_GUIDE_STEP_LEVEL_RED);
    RedPacketFlight(step, paid);
}

void GuideManager::RedPacketFlight(GuideStep step, bool fly) {
    engine::Ref<GuideManager> self = this;
    auto land = [self, step] {
        if (!self) return;
        SetShown(self->redImage.Get(), false);
        // This step does not go on by itself: it opens the result dialog, and the hooks for
        // redPacket call NextStep later.
        if (step == GuideStep::redPacket) {
            SetShown(self->touchArea.Get(), false);
            ParamMap param;
            param["ID"] = GuideFloorContentId();
            UIManager::GetInstance().ShowDialog(DIALOG_BUILD_GAME_RESULT, std::move(param), true);
            return;
        }
        if (step == GuideStep::timesClick) SetShown(self->touchArea.Get(), false);
        self->NextStep();
    };
    if (headRect && !headFollow.empty())
        if (auto screen = GuideTargets::ScreenRectOf(headFollow))
            GuideTargets::PlaceOver(headRect.Get(), *screen);
    // The touch area moves onto the head rect, whether or not the packet flies there.
    CopyRect(headRect.Get(), touchArea.Get());
    engine::RectTransform* red = redImage.Get();
    // Without a picture or a goal to fly to, the landing runs at once, so the step still ends.
    if (!fly || !red || !headRect) {
        land();
        return;
    }
    engine::TweenManager::Kill(red);
    // A flight before this one left the picture at the head and at scale 0.1, so both are put
    // back.
    red->SetLocalPosition({0, 0, 0});
    red->SetLocalScale(1.0f);
    SetShown(red->Owner(), true);
    // Move and shrink run side by side for 1.5 s. The goal is the head rect's local position, read
    // once here, so it fits only while both rects share a parent.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMove(red, headRect->LocalPosition(), 1.5f))
        .Join(engine::Tweens::Scale(red, 0.1f, 1.5f))
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete(land);
}

}  // namespace game
