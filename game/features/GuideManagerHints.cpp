// The after-guide part of GuideManager: the finger hint every 15 s and the task pointers.
#include "engine/core/Clock.h"
#include "engine/input/ScreenPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "game/features/GuideManager.h"
#include "game/features/GuideTargets.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameUtils.h"
#include "game/merge/BuffManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeItemUI.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorSData.h"

namespace game {

namespace {

// Without a BuffManager instance auto-merge counts as off, so its absence does not hold back any
// hint.
bool AutoMergeOn() {
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(BuffType::AutoMerge);
}

// The worker level the floor under construction asks for; none without such a floor or row.
std::optional<int> UnderConstructionWorkerLevel() {
    BuildGameLogic& model = BuildGameLogic::Instance();
    auto under = model.GetBuildingUnderConstruction();
    if (!under) return std::nullopt;
    auto row = model.GetStaticData(under->ID);
    // The row is looked up by the floor's id first; its floor index serves when the id has no row.
    if (!row) row = model.GetFloorStaticDataByIndex(under->floorIndex);
    if (!row) return std::nullopt;
    return row->worker_level;
}

// The seconds part (0 to 59) of the time since `then` (local time).
int SecondsPartSince(const engine::DateTime& then) {
    int64_t thenMillis = engine::Clock::FromLocal(then) * 1000 + then.millisecond;
    int64_t elapsed = (engine::Clock::UnixMillis() - thenMillis) / 1000;
    // A `then` ahead of the clock, as after the clock was set back, counts as just now. Otherwise
    // whole minutes drop out: 75 s gives 15.
    if (elapsed < 0) return 0;
    return static_cast<int>(elapsed % 60);
}

engine::Vector3 Offset(engine::Vector3 p, float dx, float dy) {
    return {p.x + dx, p.y + dy, p.z};
}

}  // namespace

// Both timers stand still while the guide runs. Afterwards, once a second has gathered, _timer
// grows by one and the remainder is dropped, so a long frame still counts as one tick. As _timer
// starts at 5, the first hint is tried after ten ticks.
void GuideManager::Update(float dt) {
    if (isInGuide) return;
    _updateTimer += dt;
    if (_updateTimer < 1.0f) return;
    _timer += 1;
    if (_timer >= 15) {
        // Must be reset before ShowTip, which may set it to 14; the other order would wipe out
        // that early retry.
        _timer = 0;
        ShowTip();
    }
    _updateTimer = 0;
}

// The rotation moves on whether or not the hint was shown, so while nothing applies one kind is
// tried per tick and four ticks cover them all.
void GuideManager::ShowTip() {
    bool shown = false;
    switch (_tipedType) {
        case TipedType::SendWorker:
            shown = ShowSendWorkerHint(true);
            break;
        case TipedType::NewBuild:
            shown = ShowNewBuildHint();
            break;
        case TipedType::Merge:
            shown = ShowMergeHint();
            break;
        case TipedType::Buy:
            shown = ShowBuyHint();
            break;
    }
    if (!shown) _timer = 14;
    for (size_t i = 0; i < _allTip.size(); ++i) {
        if (_allTip[i] == _tipedType) {
            // The index wraps: Buy at 3 gives (3 + 1) % 4 = 0, SendWorker. Without the break the
            // next pass would match the value just set, and the rotation would end at SendWorker
            // every time.
            _tipedType = _allTip[(i + 1) % _allTip.size()];
            break;
        }
    }
}

// With checkCondition the hint also needs auto-merge off, a current worker count of zero and a
// board worker of at least the asked level. TaskSendWorker skips these, but the level and a worker
// to drag are needed either way.
bool GuideManager::ShowSendWorkerHint(bool checkCondition) {
    BuildGameLogic& model = BuildGameLogic::Instance();
    auto level = UnderConstructionWorkerLevel();
    if (!level) return false;
    if (checkCondition &&
        (AutoMergeOn() || model.GetCurrentWorkerCount() != 0 || model.GetOnBoardWorkerMaxLevel() < *level))
        return false;
    MergeGame* board = MergeGame::Instance();
    MergeItemUI* worker = board ? board->FindBuildWorker(*level) : nullptr;
    if (!worker) return false;
    engine::Vector2 from = ItemScreenPoint(worker);
    // guideTipRect is laid over its targets before its position is read; if no entry resolves, it
    // stays where it was.
    if (guideTipRect && !guideTipFollow.empty())
        if (auto screen = GuideTargets::ScreenRectOf(guideTipFollow))
            GuideTargets::PlaceOver(guideTipRect.Get(), *screen);
    engine::Vector3 to = RectPosition(guideTipRect, {});
    // RectPosition answers in the finger's canvas while DragHint takes screen points, so the end
    // point is converted back through that same canvas.
    DragHint(from, GuideTargets::WorldToScreen(tipFinger ? tipFinger->Owner() : nullptr, to));
    return true;
}

// The hint finger is not moved here: the hint is the event alone and counts as shown once
// dispatched.
bool GuideManager::ShowNewBuildHint() {
    BuildGameLogic& model = BuildGameLogic::Instance();
    if (model.GetBuildingUnderConstruction()) return false;
    auto row = model.GetFloorStaticDataByIndex(model.NextFloorIndex());
    if (!row || model.GetOnBoardWorkerMaxLevel() < row->worker_level) return false;
    EventManager::Instance().DispatchEvent(EVENT_NEW_BUILDING_FINGER);
    return true;
}

// A merge by hand after the guide sets _mergeDraged, which holds this hint back. If either item of
// the pair has no screen point, the result is false and the next kind gets its turn a tick later.
bool GuideManager::ShowMergeHint() {
    MergeGame* board = MergeGame::Instance();
    if (!board || AutoMergeOn() || SecondsPartSince(board->lastMergeTime) <= 9 || _mergeDraged) return false;
    std::vector<int> pair = board->FindSameTwoBuildingIndex();
    if (pair.size() < 2) return false;
    _targets = pair;
    auto from = BoardItemScreenPoint(pair[0]);
    auto to = BoardItemScreenPoint(pair[1]);
    if (!from || !to) return false;
    DragHint(*from, *to);
    return true;
}

// Held back once SpawnClicked has set _buyClicked, or when there is neither a rect nor a path to
// find one.
bool GuideManager::ShowBuyHint() {
    if (_buyClicked || (!buyRect && buyRectPath.empty())) return false;
    TapHint(Offset(RectPosition(buyRect, buyRectPath), 80, 50));
    return true;
}

engine::Vector2 GuideManager::ItemScreenPoint(MergeItemUI* item) const {
    engine::Vector3 world = item->GetTransform()->Position();
    if (engine::Camera* cam = uiCam.Get())
        return engine::RectTransformUtility::WorldToScreenPoint(cam, world);
    return GuideTargets::WorldToScreen(item->Owner(), world);
}

std::optional<engine::Vector2> GuideManager::BoardItemScreenPoint(int itemIndex) const {
    MergeGame* board = MergeGame::Instance();
    MergeItemUI* item = board ? board->GetUIItemFromItemIndex(itemIndex) : nullptr;
    if (!item) return std::nullopt;
    return ItemScreenPoint(item);
}

engine::Vector3 GuideManager::RectPosition(engine::Ref<engine::RectTransform>& slot,
                                           const std::string& path) {
    // The rect found by path is kept in the caller's Ref, so later calls skip the search while it
    // stays filled.
    if (!slot && !path.empty())
        if (engine::SceneObject* o = engine::FindByPath(path)) slot = o->GetRectTransform();
    if (!slot) return {};
    // Pending layout is applied before the position is read; otherwise a button whose layout has
    // just changed could give its old place.
    engine::Canvas::ForceUpdateCanvases();
    // From the canvas of the button to the canvas of the hint finger.
    engine::Vector2 screen = GuideTargets::WorldToScreen(slot->Owner(), slot->Position());
    return GuideTargets::ScreenToWorld(tipFinger ? tipFinger->Owner() : Owner(), screen);
}

void GuideManager::StopTipFinger() {
    engine::RectTransform* f = tipFinger.Get();
    if (!f) return;
    f->Owner()->SetActive(false);
    engine::TweenManager::Kill(f);
    // A pulse stopped midway leaves the finger between 1 and 1.15, so the scale is put back for
    // the next hint.
    f->SetLocalScale(1.0f);
}

// Both ends are converted to the finger's canvas and shifted by the same (50, -40), which keeps
// the path parallel to the real drag: (100, 200) becomes (150, 160).
void GuideManager::DragHint(engine::Vector2 fromScreen, engine::Vector2 toScreen) {
    engine::RectTransform* f = tipFinger.Get();
    if (!f) return;
    engine::Vector3 from = Offset(GuideTargets::ScreenToWorld(f->Owner(), fromScreen), 50, -40);
    engine::Vector3 to = Offset(GuideTargets::ScreenToWorld(f->Owner(), toScreen), 50, -40);
    engine::TweenManager::Kill(f);
    // The callbacks hold a Ref instead of a bare this, because the manager or its finger may be
    // gone by the time a tween completes.
    engine::Ref<GuideManager> self = this;
    // The zero-length move puts the finger at the start, and only its completion shows the finger
    // and begins the visible drag, so it does not appear at its previous place first.
    engine::Tweens::Move(f, from, 0).SetEase(engine::Ease::InOutCubic).OnComplete([self, to] {
        if (!self || !self->tipFinger) return;
        engine::RectTransform* finger = self->tipFinger.Get();
        finger->Owner()->SetActive(true);
        engine::TweenManager::Kill(finger);
        finger->SetLocalScale(1.0f);
        // Restart jumps back to the start for each pass; five passes of 1 s show the drag for 5 s
        // before the finger is hidden.
        engine::Tweens::Move(finger, to, 1.0f).SetLoops(5, engine::LoopType::Restart).OnComplete([self] {
            if (self) self->StopTipFinger();
        });
    });
}

void GuideManager::TapHint(engine::Vector3 world) {
    engine::RectTransform* f = tipFinger.Get();
    if (!f) return;
    engine::TweenManager::Kill(f);
    engine::Ref<GuideManager> self = this;
    engine::Tweens::Move(f, world, 0).SetEase(engine::Ease::InOutCubic).OnComplete([self] {
        if (!self || !self->tipFinger) return;
        engine::RectTransform* finger = self->tipFinger.Get();
        finger->Owner()->SetActive(true);
        engine::TweenManager::Kill(finger);
        finger->SetLocalScale(1.0f);
        // Yoyo alternates growing and shrinking: ten passes of 0.5 s make five pulses in 5 s, and
        // the even count ends at scale 1.
        engine::Tweens::Scale(finger, 1.15f, 0.5f).SetLoops(10, engine::LoopType::Yoyo).OnComplete([self] {
            if (self) self->StopTipFinger();
        });
    });
}

// ---- Hooks of the buy button and the board ----

void GuideManager::SpawnClicked() {
    // Clicks made during the guide do not count, so the buy hint can still appear after it.
    if (isInGuide) return;
    StopTipFinger();
    _buyClicked = true;
}

void GuideManager::WorkerMerged() {
    // Merges while auto-merge is on are ignored, since they do not show that the player merged by
    // hand.
    if (AutoMergeOn() || isInGuide) return;
    StopTipFinger();
    _mergeDraged = true;
}

// ---- Task pointers ----

void GuideManager::TaskEmployClick() {
    // A task pointer does not look at _buyClicked, so it works even after the buy hint has been
    // retired.
    TapHint(Offset(RectPosition(buyRect, buyRectPath), 40, 20));
}

void GuideManager::TaskDoubleIncomClick() {
    TapHint(Offset(RectPosition(doubleIncomRect, doubleIncomRectPath), 20, 20));
}

void GuideManager::TaskShopBuyClick() {
    TapHint(Offset(RectPosition(shopRect, shopRectPath), 20, 20));
}

void GuideManager::TaskAutoMergeClick() {
    TapHint(Offset(RectPosition(autoMergeRect, autoMergeRectPath), 20, 20));
}

// Both arguments are used as item indexes on the board. If either has no item, nothing changes and
// a hint already running goes on.
void GuideManager::TaskMoveFinger(int fromSlotIdx, int toSlotIdx) {
    auto from = BoardItemScreenPoint(fromSlotIdx);
    auto to = BoardItemScreenPoint(toSlotIdx);
    if (!from || !to) return;
    DragHint(*from, *to);
}

void GuideManager::TaskFingerScale(Floor* floor) {
    if (!floor) return;
    engine::SceneObject* overLay = GameUtils::DeepFindChild(Owner(), "OverLay");
    engine::SceneObject* camObject = engine::SceneObject::Find("Main Camera");
    engine::Camera* cam = camObject ? camObject->GetComponent<engine::Camera>() : nullptr;
    if (!overLay || !cam) return;
    auto pixels = GuideTargets::ScreenRectOf(overLay);
    float screenW = static_cast<float>(engine::Screen::Width());
    float screenH = static_cast<float>(engine::Screen::Height());
    if (!pixels || screenW <= 0 || screenH <= 0) return;
    engine::Vector3 s = cam->WorldToScreenPoint(floor->GetTransform()->Position());
    // The floor is a world object, so the camera gives its point in Screen pixels, which is then
    // scaled to the pixel size of OverLay. With a Screen width of 1080 and an OverLay width of
    // 540, x = 800 becomes 400.
    engine::Vector2 p{s.x * pixels->width / screenW, s.y * pixels->height / screenH};
    TapHint(GuideTargets::ScreenToWorld(tipFinger ? tipFinger->Owner() : Owner(), p));
}

void GuideManager::TaskSendWorker() {
    if (!BuildGameLogic::Instance().GetBuildingUnderConstruction()) return;
    // Passing false lets the pointer show even with auto-merge on or workers already counted.
    ShowSendWorkerHint(false);
}

}  // namespace game
