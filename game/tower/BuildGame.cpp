/*
 * Shows the tower that BuildGameLogic models and drives that model's timers. building holds the
 * Floor views of the model's floors and waitBuilding the next free site, if there is one;
 * SetupBuilding makes both from the model. CheckNewFloor tests whether a floor may be started and
 * opens the choice, DoNewFloor turns the site into the floor under construction, and AddWorker
 * fills its stations. The floor-done event then empties the stations, sets up the next site and
 * moves the camera. Construction advances only while the model's floorWorkerWakeUp flag is set.
 */
#include "game/tower/BuildGame.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/GlobalConstants.h"
#include "game/features/GuideManager.h"
#include "game/features/NoticeUI.h"
#include "game/features/Superman.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/GameUtils.h"
#include "game/framework/GlobalConstants.h"
#include "game/framework/ParamMap.h"
#include "game/framework/ResManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkerChangedEventArgs.h"
#include "game/platform/ABHelper.h"
#include "game/platform/RouteHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BirdAnimation.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/CarAnimation.h"
#include "game/tower/ExecutionOrder.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/tower/GameManager.h"
#include "game/tower/MainUI.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

constexpr float kFloorHeight = BuildGameDefine::SPRITE_FLOOR_HEIGHT;
constexpr float kSaveInterval = 5.0f;
constexpr float kConstructionInterval = 0.01f;
constexpr float kRankingInterval = 5.0f;

BuildGameLogic& Model() {
    return BuildGameLogic::Instance();
}

bool InGuide() {
    return GuideManager::InGuide();
}

// A missing text becomes an empty string, so callers need no check.
std::string Text(int id) {
    return GameManager::GetString(id).value_or(std::string());
}

}  // namespace

std::string_view BuildGame::AddWorkerTypeName(AddWorkerType type) {
    switch (type) {
        case AddWorkerType::drag:
            return "drag";
        case AddWorkerType::click:
            return "click";
        case AddWorkerType::auto_:
            return "auto";
    }
    // Reached only by a value that has no case above.
    return "drag";
}

int BuildGame::ExecutionOrder() const {
    return ExecutionOrder::BuildGame;
}

void BuildGame::Describe(engine::FieldVisitor& v) {
    v("movingClouds", movingClouds);
    v("bgScroll", bgScroll);
    v("unlimittedCamPos", unlimittedCamPos);
    v("new_Floor_button", new_Floor_button);
}

void BuildGame::Awake() {
    instance_ = this;
}

void BuildGame::OnDestroy() {
    // The listeners capture this, so they must go before the object does.
    EventManager::Instance().RemoveEventListeners(this);
    // A newer BuildGame may already have taken instance_ in its Awake, and then it must not be
    // cleared.
    if (instance_.Get() == this) {
        instance_.Reset();
    }
    cameraTween_.Kill();
}

void BuildGame::Start() {
    // Comes first because SetupBuilding needs the root and the floor template that are looked up
    // there.
    InitGameComponents();
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_Floor_DONE,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnFloorDone(s, a); }, this);
    events.AddEventListener(
        BuildGameDefine::EVEENT_APP_START, [this] { OnAppStart(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_GUIDE_FINISH, [this] { OnGuideFinish(); }, this);
    events.AddEventListener(
        SoundManager::EVENT_SOUND_SWITCHED,
        [this] {
            if (Floor* top = TopFloor()) top->CheckSound();
        },
        this);
    // The floors are built a frame later; until then building is empty and TopFloor returns null.
    GameUtils::DoNextFrame(this, [this] { SetupBuilding(); });
    StartCloudDrift();
}

void BuildGame::InitGameComponents() {
    if (engine::SceneObject* cam = engine::SceneObject::Find("Main Camera"))
        renderCamera = cam->GetComponent<engine::Camera>();
    root = Owner()->FindChild("building");
    Floor_object = ResManager::Instance().LoadTemplate("prefabs/floor");
    if (!Floor_object) engine::Log::Error("BuildGame: no floor template at prefabs/floor");

    animation_root = Owner()->FindChild("AnimationRoot");
    BirdAnimation::Init(animation_root.Get());
    CarAnimation::Init(animation_root.Get());
    BuffManager* buffs = BuffManager::Instance();
    Superman::Instance().Init(animation_root.Get(),
                              buffs && buffs->HasBuffWithType(BuffType::SpeedUpBuilding));

    // Needs renderCamera from above; without a camera it still computes bottomCamPosition_.
    FitCam();
    if (bgScroll) originPos = bgScroll->GetTransform()->Position();
    // The casts avoid integer division: 1920 by 1080 gives about 1.78 and a baseValue of 3, 2400
    // by 1080 about 2.22 and a baseValue of 4.
    float aspect = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    baseValue = aspect >= 2.0f ? 4.0f : 3.0f;
}

void BuildGame::StartCloudDrift() {
    // Each loop starts again from the cloud's place in the scene.
    if (movingClouds.size() > 0 && movingClouds[0])
        engine::Tweens::MoveX(movingClouds[0]->GetTransform(), 11.0f, 60.0f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    if (movingClouds.size() > 1 && movingClouds[1])
        engine::Tweens::MoveX(movingClouds[1]->GetTransform(), -11.0f, 120.0f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
}

void BuildGame::Update(float dt) {
    updateLogic(dt);
    updateBG();
    BirdAnimation::UpdateBirdAnimation();
    CarAnimation::UpdateCarAnimation();
    Superman::Instance().UpdateSuperMan(dt);
}

// Runs four independent timers. Each goes back to 0 when it fires, so time past the interval isn't
// carried over, and a long frame fires each of them once at most.
void BuildGame::updateLogic(float dt) {
    BuildGameLogic& model = Model();
    timer_save += dt;
    if (timer_save >= kSaveInterval) {
        timer_save = 0;
        model.SaveGame(false);
    }
    timer_building_update += dt;
    if (timer_building_update >= BuildGameDefine::BUILDING_INCOME_CYCLE_TIME) {
        timer_building_update = 0;
        model.UpdateBuilding();
    }
    timer_contruction_update += dt;
    if (timer_contruction_update >= kConstructionInterval) {
        // The elapsed time is passed, not the interval: a frame of 0.016 s counts as 0.016 s and
        // not as 0.01 s.
        if (model.floorWorkerWakeUp) model.UpdateConstruction(timer_contruction_update);
        // Reset even while the workers sleep, so construction doesn't catch up on that time when
        // they wake.
        timer_contruction_update = 0;
        model.UpdateWorkerPool();
    }
    timer_ranking_update += dt;
    if (timer_ranking_update >= kRankingInterval) {
        timer_ranking_update = 0;
        model.ranking.UpdateRanking(false);
    }
}

void BuildGame::updateBG() {
    if (!bgScroll) return;
    float y = CameraHeight();
    // Computed from the start position each time, so rounding errors don't add up and the
    // background is back in place when the camera comes down.
    engine::Vector3 p = originPos;
    // Above baseValue the background follows at three quarters of the camera's rise: camera 7 and
    // baseValue 3 lift it by 4 * 0.75 = 3.
    if (y > baseValue) p.y = originPos.y + (y - baseValue) * 3.0f * 0.25f;
    bgScroll->GetTransform()->SetPosition(p);
}

void BuildGame::OnApplicationPause(bool paused) {
    // The system can end a paused app without another callback, so progress is saved now.
    if (paused) Model().SaveGame(true);
}

void BuildGame::OnAppStart() {
    BuildGameLogic& model = Model();
    bool isProcessingPush = RouteHelper::GetInstance().isProcessingPush.load();
    int offline = model.GetOfflineTimeInSec();
    engine::Log::Info("OnAppStart" + std::to_string(offline) +
                      ", isProcessingPush=" + (isProcessingPush ? "True" : "False"));
    // The offline dialog needs a long enough absence, something earned and no push being
    // processed; otherwise the workers wake at once.
    if (offline >= GlobalConstants::OFFLINE_COUNT_TIME && model.GetOfflineAmount() > BigInteger(0) &&
        !isProcessingPush) {
        // The workers wake when the offline dialog closes; without the dialog nothing would wake them.
        if (UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_OFFLINE, {}, true)) return;
        engine::Log::Warning("OnAppStart: the offline dialog could not be shown; the workers wake now");
    }
    BuildingWorkerWakeUp(false);
}

// Sets the flag that lets updateLogic advance construction; without delay that is all it does.
// With delay it waits 0.2 seconds and, if a floor is under construction and the main UI exists,
// first closes and reopens the cloud cover, waking the workers from the callback of the reopening.
void BuildGame::BuildingWorkerWakeUp(bool delay) {
    if (!delay) {
        Model().floorWorkerWakeUp = true;
        return;
    }
    // The callback works through singletons and doesn't capture this, so it doesn't need this
    // BuildGame to exist when it runs.
    DelayUtils::StartDelaySafely(
        [] {
            BuildGameLogic& model = BuildGameLogic::Instance();
            MainUI* mainUI = MainUI::instance.Get();
            if (!model.GetBuildingUnderConstruction() || !mainUI) {
                model.floorWorkerWakeUp = true;
                // The event is sent only when there is a floor under construction for the workers
                // to wake on.
                if (model.GetBuildingUnderConstruction())
                    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_WORKER_WAKE_UP);
                return;
            }
            engine::Ref<MainUI> screen = mainUI;
            mainUI->CloseCloudCover([screen] {
                if (!screen) return;
                screen->OpenCloudCover([] {
                    BuildGameLogic::Instance().floorWorkerWakeUp = true;
                    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_WORKER_WAKE_UP);
                });
            });
        },
        0.2f);
}

void BuildGame::OnFloorDone(const EventManager::Sender&, const EventArgs* args) {
    const auto* done = EventArgs::As<FloorDoneEventArgs>(args);
    // Goes through every station, used or not; for an empty one RemoveWorker leaves the station
    // alone but still saves.
    for (int station = 0; station < GlobalConstants::MAX_WORKER_ALLOW; ++station) RemoveWorker(station);
    bool inGuide = InGuide();
    // During the guide the result dialog appears only with the new guide steps, and it needs the
    // finished floor's data for its ID.
    if ((!inGuide || ABHelper::IsNewGuideStep()) && done && done->s) {
        ParamMap param;
        param["ID"] = done->s->floorContentID;
        UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_RESULT, std::move(param),
                                            true);
    }
    // During the guide no new site is set up here; OnGuideFinish does it later. SetupWaitBuilding
    // also makes no site while the model still reports a floor under construction.
    if (!inGuide) SetupWaitBuilding();
    int target = Model().GetInBusinessFloorCount() >= 1 ? FloorDoneTopCamPosition() : TopCamPosition();
    // The target is measured to the top of a floor, so one floor height is taken off to reach its
    // base.
    MovingCamAnimated(static_cast<float>(target) - kFloorHeight);
}

void BuildGame::OnGuideFinish() {
    SetupWaitBuilding();
}

// ---- Floors ----

Floor* BuildGame::NewFloorObject(const std::shared_ptr<FloorData>& data, bool needRefresh) {
    // The result is null without a template, a root or a Floor on the instance, so callers must
    // check it. The new object hangs under root, which is how SetupBuilding finds it again.
    if (!Floor_object || !root) return nullptr;
    engine::SceneObject* o = Floor_object->Instantiate(root.Get());
    Floor* f = o ? o->GetComponent<Floor>() : nullptr;
    if (!f) {
        engine::Log::Error("BuildGame: the floor template has no Floor");
        if (o) engine::SceneObject::Destroy(o);
        return nullptr;
    }
    f->SetData(data, needRefresh);
    return f;
}

void BuildGame::SetupBuilding() {
    building.clear();
    // Detaching is also what ends the loop, as a child waiting to be destroyed would still be
    // counted. Waiting floors are children of root too and go with the rest.
    if (root) {
        // Destroyed at the end of the frame: detached now so that no lookup finds them meanwhile.
        while (root->ChildCount() > 0) {
            engine::SceneObject* child = root->Child(root->ChildCount() - 1);
            child->SetParent(nullptr, false);
            engine::SceneObject::Destroy(child);
        }
    }
    waitBuilding.clear();
    BuildGameLogic& model = Model();
    for (const auto& floorData : model.Stroreys())
        if (Floor* f = NewFloorObject(floorData, true)) building.emplace_back(f);
    if (model.CurrentFloorIndex() >= 1 && !InGuide()) SetupWaitBuilding();
}

// Replaces the waiting site with one for the next floor, or leaves none when a floor is under
// construction, the tower is full or the next floor has no static data.
void BuildGame::SetupWaitBuilding() {
    for (auto& w : waitBuilding) {
        // A waiting floor that is set up again is replaced.
        if (w) {
            w->Owner()->SetParent(nullptr, false);
            engine::SceneObject::Destroy(w->Owner());
        }
    }
    waitBuilding.clear();
    // Starts at 0 for a fresh site; DoNewFloor takes one off when the site becomes a floor.
    deltaWaitFloorCount = 0;
    BuildGameLogic& model = Model();
    if (model.GetBuildingUnderConstruction()) return;
    if (model.CurrentFloorIndex() > BuildGameDefine::BUILDING_BUILD_MAX_FLOOR - 1) return;
    // Floors count from 1, and floor k stands at k - 1 floor heights: with n = 3 the site is floor
    // 4 at 3 heights.
    int n = model.CurrentFloorIndex();
    if (!model.GetFloorStaticDataByIndex(n + 1)) return;
    Floor* f = NewFloorObject(model.WaitFloor(n + 1), true);
    if (!f) return;
    waitBuilding.emplace_back(f);
    engine::Transform* t = f->GetTransform();
    float y = static_cast<float>(n) * kFloorHeight;
    t->SetLocalPosition({0, y, 0});
    // The two yoyo loops take the height scale to 1.05 and back, so the floor ends at the scale it
    // began with.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::MoveY(t, y, 1.0f).SetEase(engine::Ease::OutBounce))
        .Append(engine::Tweens::ScaleY(t, 1.05f, 0.05f).SetLoops(2, engine::LoopType::Yoyo));
}

// Opens the choice of the next floor's content if no floor is under construction, the maximum
// isn't reached and a worker of the required level has been discovered. The floor itself is
// started by DoNewFloor.
void BuildGame::CheckNewFloor(bool isEnter) {
    BuildGameLogic& model = Model();
    UIManager& ui = UIManager::GetInstance();
    if (model.GetBuildingUnderConstruction()) {
        ui.ShowToastBox(BuildGameDefine::TEXT_ID_ALREADY_CONSTRUCTION);
        return;
    }
    int next = model.NextFloorIndex();
    auto row = model.GetFloorStaticDataByIndex(next);
    if (!row) return;
    if (next >= BuildGameDefine::BUILDING_BUILD_MAX_FLOOR + 1) {
        ui.ShowToastBox("已经是最高层了，去其他地皮修建吧", 2);
        return;
    }
    int required = row->worker_level;
    int discovered = MergeGameLogic::Instance().DiscoverLevel();
    // Recorded before the level check, so refused taps count too, with work false.
    Usager::Record("Build_Enter_Click", {KeyValuePairExt::Paired("level", required),
                                         KeyValuePairExt::Paired("work", discovered >= required)});
    if (discovered < required) {
        // A floor_index below 2 gets a notice with the worker's icon, higher floors a dialog of
        // their own.
        if (row->floor_index < 2) {
            const std::string format = Text(BuildGameDefine::TEXT_ID_WORKER_LEVEL);
            std::string content = engine::Format::ComposeOr(format, format, required);
            NoticeUI::ShowNotice(
                Text(BuildGameDefine::TEXT_ID_NOTICE_TITLE), content,
                GameManager::Instance() ? GameManager::Instance()->GetWorkerIconWithLevel(required) : nullptr,
                nullptr);
        } else {
            ui.ShowDialog(BuildGameDefine::DIALOG_BUILD_NO_WORKER, required, true);
        }
        return;
    }
    auto contents = model.GetAvailableFloorContent();
    if (contents.empty()) return;
    ParamMap param;
    param["selection_a"] = contents[0];
    // With a single choice the key is still present but holds an empty std::any, so a reader must
    // test it before casting.
    param["selection_b"] = contents.size() >= 2 ? std::any(contents[1]) : std::any();
    param["isEnter"] = isEnter;
    ui.ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE, std::move(param), true);
}

// Returns false only when the model gives no floor. From then on the model holds the new floor,
// whatever happens to its view.
bool BuildGame::DoNewFloor(int floorContent_ID) {
    BuildGameLogic& model = Model();
    std::shared_ptr<FloorData> data = model.NewFloor(floorContent_ID);
    if (!data) return false;
    Floor* f = nullptr;
    bool needAnim = true;
    if (!InGuide()) {
        // The site's Floor object is reused: it moves from waitBuilding to building and stays
        // where it stands, so it needs no drop animation.
        if (Floor* wait = GetWaitFloor(data->floorIndex)) {
            wait->SetData(data, false);
            // Drawn as the floor under construction at once, whether or not a worker arrives.
            wait->RefreshFloor(false);
            building.emplace_back(wait);
            // If it stayed in this list too, the next SetupWaitBuilding would destroy a floor that
            // is in use.
            std::erase_if(waitBuilding, [wait](const engine::Ref<Floor>& r) { return r.Get() == wait; });
            // Balances the higher top floor in MoveTopCamPosition so that the camera limit stays
            // put: 0 + 3 + 1 with floor 3 on top and site 4 waiting, -1 + 4 + 1 once floor 4 is
            // the top.
            --deltaWaitFloorCount;
            f = wait;
            needAnim = false;
        }
    }
    if (!f) {
        // During the guide, and when no waiting floor stands there (a tower that had no floor), a new
        // floor object drops in.
        f = NewFloorObject(data, false);
        if (!f) return true;  // the model has the floor; only its view is missing
        building.emplace_back(f);
    }
    DoAnimateNewConstruction(f, needAnim);
    if (new_Floor_button) new_Floor_button->SetActive(false);
    CashController::GetInstance().AddDoCashTask(CashController::CashTaskType::build_new_floor);
    CashProfitController::GetInstance().AddDoTask(CashProfitApi::TASK_ID_UNLOCK_NEW_FLOOR);
    return true;
}

void BuildGame::DoAnimateNewConstruction(Floor* b, bool needAnim) {
    if (!b) return;
    auto top = Model().TopFloor();
    // The model already has the new floor on top, so the top's index gives the place to land.
    int t = top ? top->floorIndex : 1;
    if (needAnim) {
        if (b->object_contruction) b->object_contruction->SetActive(true);
        engine::Transform* tr = b->GetTransform();
        float y = static_cast<float>(t - 1) * kFloorHeight;
        tr->SetLocalPosition({0, y + 20.0f, 0});
        // An automatic worker is sent only once the floor has landed; without the drop this
        // happens at once in the branch below.
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::MoveY(tr, y, 1.0f).SetEase(engine::Ease::OutBounce))
            .Append(engine::Tweens::ScaleY(tr, 1.05f, 0.05f).SetLoops(2, engine::LoopType::Yoyo))
            .OnComplete([] {
                if (!InGuide()) MergeGameLogic::Instance().TryAutoFloorAddWorker();
            });
    } else if (!InGuide()) {
        MergeGameLogic::Instance().TryAutoFloorAddWorker();
    }
    b->DoSmokeAnimation([] {});
    MovingCamAnimated(static_cast<float>(TopCamPosition()) - kFloorHeight);
}

Floor* BuildGame::TopFloor() const {
    // Searched from the top down, passing over references whose floor object is gone.
    for (auto it = building.rbegin(); it != building.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

// Compares the data object itself and not the floor index.
Floor* BuildGame::GetFloorByData(const FloorData* data) const {
    if (!data) return nullptr;
    for (const auto& f : building)
        if (f && f->data.get() == data) return f.Get();
    return nullptr;
}

Floor* BuildGame::GetWaitFloor(int floorIndex) const {
    for (const auto& f : waitBuilding)
        if (f && f->data && f->data->floorIndex == floorIndex) return f.Get();
    return nullptr;
}

// A floor under construction comes first, then the waiting site, then the top floor. If the floor
// under construction has no view, the result is null and not the next in line.
Floor* BuildGame::TopWithWaitFloor() const {
    if (auto under = Model().GetBuildingUnderConstruction()) return GetFloorByData(under.get());
    for (auto it = waitBuilding.rbegin(); it != waitBuilding.rend(); ++it)
        if (*it) return it->Get();
    return TopFloor();
}

// ---- Camera ----

bool BuildGame::DebugUnlimited() const {
    return unlimittedCamPos && framework::GlobalConstants::Cheat();
}

void BuildGame::FitCam() {
    // The size grows with the screen's height to width ratio. At 2.2 it is 1.1 times
    // CAM_DEFAULT_SIZE, which puts the bottom limit at 0.1 times that constant; at 2 or less the
    // limit is -0.5.
    float size = static_cast<float>(engine::Screen::Height()) * GlobalConstants::CAM_DEFAULT_SIZE /
                 static_cast<float>(engine::Screen::Width()) * 0.5f;
    if (renderCamera) renderCamera->SetOrthographicSize(size);
    bottomCamPosition_ =
        size > GlobalConstants::CAM_DEFAULT_SIZE ? size - GlobalConstants::CAM_DEFAULT_SIZE : -0.5f;
}

int BuildGame::TopCamPosition() const {
    if (DebugUnlimited()) return 100;
    auto top = Model().TopFloor();
    if (!top) return 0;
    // The cast drops the fraction, so the target can lie a little below the exact height, by less
    // than one unit.
    return static_cast<int>(static_cast<float>(top->floorIndex) * kFloorHeight);
}

// Decides whether the camera leaves room for the next site. After each fifth floor the extra floor
// is added only if currentFloorUnlockLevel has reached it: 7 gives 8, 10 gives 11 with an unlock
// level of 10 but stays 10 with one of 5, and from 25 on nothing is added.
int BuildGame::FloorDoneTopCamPosition() const {
    if (DebugUnlimited()) return 100;
    BuildGameLogic& model = Model();
    auto top = model.TopFloor();
    if (!top) return 0;
    int n = top->floorIndex;
    if (n == 1) {
        n = 2;
    } else if (n % 5 != 0) {
        if (n <= 24) n = n + 1;
    } else if (model.currentFloorUnlockLevel >= n && n < 25) {
        n = n + 1;
    }
    return static_cast<int>(static_cast<float>(n) * kFloorHeight);
}

int BuildGame::MoveTopCamPosition() const {
    if (DebugUnlimited()) return 100;
    auto top = Model().TopFloor();
    if (!top) return 0;
    // One floor above the top is included, which makes room for the waiting site; SetCamera uses
    // the result as its upper limit.
    return static_cast<int>(static_cast<float>(deltaWaitFloorCount + top->floorIndex + 1) * kFloorHeight -
                            4.0f);
}

int BuildGame::SupermanTopCamPosition() const {
    if (DebugUnlimited()) return 100;
    Floor* f = TopWithWaitFloor();
    if (!f || !f->data) return 0;
    return static_cast<int>(static_cast<float>(f->data->floorIndex) * kFloorHeight);
}

float BuildGame::CameraHeight() const {
    return renderCamera ? renderCamera->GetTransform()->Position().y : 0.0f;
}

void BuildGame::SetCamera(float camPos) {
    // A direct move is ignored while an animated one runs, as both would set the same position.
    if (cameraMoving || !renderCamera) return;
    float y = camPos;
    float top = static_cast<float>(MoveTopCamPosition());
    // The lower limit is tested first, so it wins if the two limits ever cross: with a limit of
    // -0.5, a request for -2 gives -0.5.
    if (camPos < bottomCamPosition_) {
        y = bottomCamPosition_;
    } else if (top < camPos) {
        y = top;
    }
    renderCamera->GetTransform()->SetPosition({0, y, -10});
}

void BuildGame::MovingCamAnimated(float objPosY) {
    if (!renderCamera) return;
    cameraMoving = true;
    // The earlier move is dropped so that two tweens don't pull the camera at once. The target
    // isn't limited here as it is in SetCamera, so callers choose a valid height.
    cameraTween_.Kill();
    engine::Ref<BuildGame> self = this;
    cameraTween_ = engine::Tweens::MoveY(renderCamera->GetTransform(), objPosY, 0.75f)
                       .SetEase(engine::Ease::OutCubic)
                       .OnComplete([self] {
                           if (self) self->cameraMoving = false;
                       });
}

void BuildGame::MoveCameraToNextSite() {
    // Without a waiting site the camera stays where it is.
    Floor* site = waitBuilding.empty() ? nullptr : waitBuilding.back().Get();
    if (!site || !site->data) return;
    const int height = static_cast<int>(static_cast<float>(site->data->floorIndex) * kFloorHeight);
    MovingCamAnimated(static_cast<float>(height) - kFloorHeight);
}

// ---- Floor workers ----

void BuildGame::AddWorkerWithoutScene(int workerIdx, int stationIndex) {
    // Works on the models alone and needs no scene objects. It sends no event, toast or usage
    // record and compares no levels itself.
    BuildGameLogic& tower = BuildGameLogic::Instance();
    int station = tower.ChooseWorkerStation(stationIndex);
    if (station < 0) return;
    if (!MergeGameLogic::Instance().GetItem(workerIdx)) {
        engine::Log::Warning("BuildGame.AddWorkerWithoutScene: no item at board index " +
                             std::to_string(workerIdx));
        return;
    }
    bool isChange = false;
    if (!tower.SetWorker(station, workerIdx, isChange)) return;
    // Both sides are saved because the station is given a board index; saving one alone could
    // leave them disagreeing after a restart.
    tower.SaveGame(true);
    MergeGameLogic::Instance().SaveGame(true);
}

void BuildGame::AddWorker(int workerIdx, int stationIndex, AddWorkerType workerType) {
    BuildGameLogic& model = Model();
    MergeGameLogic& board = MergeGameLogic::Instance();
    auto item = board.GetItem(workerIdx);
    auto row = item ? item->StaticData() : nullptr;
    if (!row) {
        GameUtils::Log("Error Add worker workerIdx = " + std::to_string(workerIdx) + " worker is null");
        return;
    }
    auto under = model.GetBuildingUnderConstruction();
    auto floorRow = under ? under->StaticData() : nullptr;
    if (!floorRow) return;  // every caller comes while a floor is under construction
    stationIndex = model.ChooseWorkerStation(stationIndex);
    int level = row->level;
    int required = floorRow->worker_level;
    std::string source(AddWorkerTypeName(workerType));
    // A level equal to the required one is enough. A lower one is reported and returns before the
    // station changes or anything is saved.
    if (level < required) {
        const std::string format = Text(BuildGameDefine::TEXT_ID_WORKER_LEVEL_TOO_LOW);
        std::string text = engine::Format::ComposeOr(format, format, required);
        UIManager::GetInstance().ShowToastBox(text, 2);
        Usager::Record("Homepage_Worker_Send",
                       {KeyValuePairExt::Paired("type", false), KeyValuePairExt::Paired("reason", "level"),
                        KeyValuePairExt::Paired("source", source)});
        return;
    }
    bool isChange = false;
    bool sent = model.SetWorker(stationIndex, workerIdx, isChange);
    if (sent) {
        // The arguments live on the stack, so listeners must not keep the pointer after the call.
        WorkerChangedEventArgs args;
        args.station_index = stationIndex;
        args.isRemove = false;
        args.worker_index = workerIdx;
        args.worker_data = model.GetCurrentWorkerDataID(stationIndex);
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED,
                                               EventManager::Sender(this), &args);
        Usager::Record("Homepage_Worker_Send",
                       {KeyValuePairExt::Paired("type", true), KeyValuePairExt::Paired("source", source)});
        // SetWorker fills in isChange; when it is true, the replacement gets a toast and a record
        // of its own besides the one for sending.
        if (isChange) {
            UIManager::GetInstance().ShowToastBox("工人替换成功", 1);
            Usager::Record("Homepage_Worker_Change");
        }
    } else {
        GameUtils::Log("Try Add worker error StationIdx" + std::to_string(stationIndex) +
                       " worker_index=" + std::to_string(workerIdx));
    }
    model.SaveGame(true);
    board.SaveGame(true);
    // Only a worker that reached its station counts as sent.
    if (sent && level > 3) TaskManager::Instance().RecordSendWorker();
}

void BuildGame::AddHightestWorker(int stationIndex) {
    MergeGame* board = MergeGame::Instance();
    if (!board) return;
    ItemSlotUI* slot = board->FindBuildWorkerSlot(Model().GetOnBoardWorkerMaxLevel());
    if (!slot || !slot->slotData) return;
    // Played before AddWorker decides, so the sound alone doesn't mean that the worker was
    // accepted.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundManager::SOUND_KEY_MERGED);
    AddWorker(slot->slotData->item_index, stationIndex, AddWorkerType::click);
}

void BuildGame::RemoveWorker(int station_index) {
    BuildGameLogic& model = Model();
    // -1 marks an empty station, both in this test and as the value that clears one.
    if (model.GetCurrentWorkerID(station_index) != -1) {
        bool isChange = false;
        model.SetWorker(station_index, -1, isChange);
    }
    model.SaveGame(true);
    MergeGameLogic::Instance().SaveGame(true);
}

}  // namespace game
