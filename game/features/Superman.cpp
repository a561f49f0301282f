/*
 * Drives the flying helper figure and the timed offer of its button from one per-frame call.
 * UpdateSuperMan runs the chance timer while the figure is away and lets UpdateFigure compare the
 * speed-up buff with alive_, calling SwitchOn or SwitchOff when the two differ. AddReward
 * therefore only adds buff time; the figure follows by itself on a later frame. Init has to run
 * first, and the figure is left alone until its delayed placement sets inited. Delayed callbacks
 * look the singleton or the figure up again, since either may be gone by then.
 */
#include "game/features/Superman.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/GlobalConstants.h"
#include "game/features/GuideManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/FrameAnimation.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"
#include "game/tower/GameManager.h"
#include "game/tower/MainUI.h"

namespace game {

namespace {

// False also while there is no BuffManager; UpdateFigure then treats the buff as over and sends a
// live figure away.
bool SpeedUpRuns() {
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(BuffType::SpeedUpBuilding);
}

// The floor must not be null; callers check first.
float FloorY(const Floor* floor) {
    return floor->Owner()->GetTransform()->Position().y;
}

}  // namespace

Superman& Superman::Instance() {
    if (!instance_) instance_.reset(new Superman());
    return *instance_;
}

// Tween and delay callbacks still pending find instance_ empty and return. The next Instance()
// call starts over with default values, including the first 20 s wait.
void Superman::DestroyInstance() {
    instance_.reset();
}

void Superman::Init(engine::SceneObject* animation_root, bool nowShowing) {
    root = animation_root;
    // Holds UpdateFigure back until the delayed placement below has run. If the figure can't be
    // created, the early return leaves this false, and only the chance timer goes on working.
    inited = false;
    if (!supermanObject) {
        auto figure = ResManager::Instance().LoadTemplate("prefabs/superman");
        if (!figure || !animation_root) {
            engine::Log::Error("Superman.Init: no figure template at prefabs/superman or no animation root");
            return;
        }
        supermanObject = figure->Instantiate(animation_root);
        supermanSpriteRenderer = supermanObject->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (supermanSpriteRenderer) supermanopenningSprite = supermanSpriteRenderer->sprite;
        // A failed load costs only the frame animation: supermanAnimation stays empty,
        // UpdateFigure skips playing, and the figure still flies with its opening sprite.
        try {
            GameManager* gm = GameManager::Instance();
            supermanAnimation = FrameAnimation::CreateFromXML(
                ResManager::Instance().LoadText("frame_animation_data/superman"),
                gm ? gm->GetAnimationAtlas() : nullptr);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Superman.Init: no figure animation: ") + e.what());
        }
    } else {
        // The figure already exists, so it is only moved under the new root and its animation
        // rewound.
        if (animation_root) supermanObject->SetParent(animation_root);
        if (supermanAnimation) supermanAnimation->Reset();
    }
    // A later Init replaces the pending placement of an earlier one.
    const int serial = ++initSerial_;
    DelayUtils::StartDelaySafely(
        [serial, nowShowing] {
            // Two Init calls within half a second queue two callbacks. The first holds serial 1
            // while initSerial_ is already 2, so it does nothing and only the second places the
            // figure.
            if (!instance_ || instance_->initSerial_ != serial) return;
            Superman& self = *instance_;
            if (!self.supermanObject) return;
            if (nowShowing)
                self.SwitchOn(false);
            else
                self.SwitchOff();
            self.inited = true;
        },
        kInitDelay);
}

void Superman::SwitchOn(bool flyIn, bool floorDone) {
    engine::SceneObject* figure = supermanObject.Get();
    BuildGame* scene = BuildGame::Instance();
    // Leaves alive_ unchanged, so UpdateFigure tries again on the next frame while the buff runs.
    if (!figure || !scene) return;
    alive_ = true;
    if (supermanAnimation) supermanAnimation->Reset();
    Floor* top = scene->TopWithWaitFloor();
    // kAboveFloor is 2.61 - 1 = 1.61, so a top floor at y = 10 puts the figure at 11.61. Without a
    // floor the height counts from 0.
    const float y = (top ? FloorY(top) : 0.0f) + kAboveFloor;
    engine::Transform* node = figure->GetTransform();
    if (!flyIn) {
        status = SupermanAnimationStatus::Working;
        node->SetPosition({kWorkingX, y, 0});
        figure->SetActive(true);
        return;
    }
    // UpdateFigure plays frames only in Working, so the opening sprite set below stays on for the
    // whole flight.
    status = SupermanAnimationStatus::Opening;
    node->SetLocalScale(1.0f);
    // A SwitchOff flight may still be running on this node; it would compete for y and hide the
    // figure when it ended.
    engine::TweenManager::Kill(node);
    // With floorDone the flight starts from where the figure stands. Otherwise it starts below the
    // view: a camera at y = 8 with half height 6 gives 8 - 6 - 5 = -3.
    if (!floorDone) {
        engine::Camera* camera = scene->renderCamera.Get();
        const float camY = camera ? camera->GetTransform()->Position().y : 0.0f;
        const float half = camera ? camera->OrthographicSize() : 0.0f;
        node->SetPosition({kFlightX, camY - half - kOffScreen, 0});
    }
    if (engine::SpriteRenderer* renderer = supermanSpriteRenderer.Get())
        renderer->sprite = supermanopenningSprite;
    figure->SetActive(true);
    // The callback captures nothing and goes through instance_, because the singleton or the
    // figure may be dropped during the two-second flight.
    engine::Tweens::MoveY(node, y, kFlightSeconds).SetEase(engine::Ease::OutCubic).OnComplete([] {
        if (!instance_ || !instance_->supermanObject) return;
        instance_->supermanObject->GetTransform()->SetLocalScale(kWorkingScale);
        instance_->status = SupermanAnimationStatus::Working;
    });
    scene->MovingCamAnimated(static_cast<float>(scene->SupermanTopCamPosition()) - kCameraBelowTop);
}

// Clearing alive_ stops UpdateFigure from calling this every frame and lets the chance timer run
// again. The figure itself stays visible until its flight ends.
void Superman::SwitchOff() {
    engine::SceneObject* figure = supermanObject.Get();
    if (!figure) return;
    if (engine::SpriteRenderer* renderer = supermanSpriteRenderer.Get())
        renderer->sprite = supermanopenningSprite;
    BuildGame* scene = BuildGame::Instance();
    Floor* top = scene ? scene->TopFloor() : nullptr;
    // Without a floor there is no height to start from, so the figure is hidden at once. Past this
    // point scene can't be null, since top came from it.
    if (!top) {
        figure->SetActive(false);
        alive_ = false;
        return;
    }
    alive_ = false;
    engine::Transform* node = figure->GetTransform();
    node->SetLocalScale(1.0f);
    // Stops a flight in from SwitchOn, which would pull the figure back to the floor and set it to
    // Working.
    engine::TweenManager::Kill(node);
    node->SetPosition({kFlightX, FloorY(top) + kAboveFloor, 0});
    engine::Camera* camera = scene->renderCamera.Get();
    const float camY = camera ? camera->GetTransform()->Position().y : 0.0f;
    const float half = camera ? camera->OrthographicSize() : 0.0f;
    engine::Ref<engine::SceneObject> ref(figure);
    engine::Tweens::MoveY(node, camY + half + kOffScreen, kFlightSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

void Superman::UpdateSuperMan(float dt) {
    if (GuideManager::InGuide()) return;
    BuildGame* scene = BuildGame::Instance();
    // During the guide, or with no more than one building entry, the chance timer stands still as
    // well as the figure.
    if (!scene || scene->building.size() <= 1) return;
    if (!alive_) UpdateChanceTimer(dt);
    if (inited) UpdateFigure(dt);
}

// One timer serves two phases, told apart by whether the main screen shows the button: shown, it
// counts down the offer; hidden, it counts down the wait for the next one.
void Superman::UpdateChanceTimer(float dt) {
    supermanChanceTimer -= dt;
    MainUI* screen = MainUI::instance.Get();
    const bool showing = screen && screen->SupermanButtonShowing();
    // Share of the offer still left: 1 at the start, 0.5 at half time.
    if (showing)
        screen->SetSupermanButtonProgress(supermanChanceTimer / GlobalConstants::SUPERMAN_CHANCE_TIMER);
    // Once below zero with the button hidden, the timer is not reset until an offer succeeds, so
    // the conditions below are tested again every frame.
    if (supermanChanceTimer >= 0) return;
    if (showing) {
        screen->ShowSupermanButton(false);
        supermanChanceTimer = static_cast<float>(GlobalConstants::SUPERMAN_TIMER);
        return;
    }
    BuildGameLogic& tower = BuildGameLogic::Instance();
    auto floor = tower.GetBuildingUnderConstruction();
    // The time left must exceed 120 s: of a 300 s construction, 170 s used leaves 130 and passes,
    // while 180 s used leaves exactly 120 and does not.
    if (screen && floor && tower.FloorConstructionTime() - floor->TimeUsed > kMinConstructionLeft &&
        tower.GetCurrentWorkerCount() >= 1) {
        screen->ShowSupermanButton(true);
        supermanChanceTimer = static_cast<float>(GlobalConstants::SUPERMAN_CHANCE_TIMER);
    }
}

// Acts on the difference between buff and alive_, so each start or end of the buff causes one
// switch, whichever dialog or button granted it.
void Superman::UpdateFigure(float dt) {
    if (SpeedUpRuns()) {
        if (!alive_) {
            SwitchOn(true);
        } else if (status == SupermanAnimationStatus::Working && supermanAnimation &&
                   supermanSpriteRenderer) {
            supermanAnimation->Update(dt);
            supermanAnimation->Play(supermanSpriteRenderer.Get());
        }
    } else if (alive_) {
        SwitchOff();
    }
}

void Superman::SupermanClick() {
    Usager::Record("Super_Enter_Click");
    // The reward looks the singleton up again instead of capturing this, because the video may
    // outlast the current instance.
    AdsHelper::ShowRewardAd(Ad_SuperMan, {}, NoticeUI::ShowVideoNotReady, {},
                            [] { Superman::Instance().AddReward(); });
}

void Superman::AddReward() {
    if (BuffManager* buffs = BuffManager::Instance()) buffs->AddBuffTimeWithType(BuffType::SpeedUpBuilding);
    if (MainUI* screen = MainUI::instance.Get()) screen->ShowSupermanButton(false);
    // The next wait starts over here, but it only counts down while the figure is away, so the
    // time the buff runs is not part of it.
    supermanChanceTimer = static_cast<float>(GlobalConstants::SUPERMAN_TIMER);
    UIManager::GetInstance().ShowToastBox("超人来帮忙盖楼啦", 2);
    Usager::Record("Super_Get_Show");
    if (BuildGameLogic::Instance().GetBuildingUnderConstruction()) {
        if (BuildGame* scene = BuildGame::Instance())
            if (Floor* top = scene->TopFloor()) top->CheckSupermanConstuct();
    }
}

}  // namespace game
