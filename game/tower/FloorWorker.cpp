/*
 * Keeps one station's picture in step with the worker assigned to it and turns taps into changes
 * of that worker. SetData stores the row and calls Refresh, which starts the appear, sleep or
 * leave animation. Appear and leave hide the sprite behind smoke until the show_end event uncovers
 * it and brings back the badge and arrow, or switches an empty station off. Board events in
 * between only recompute canChangeUp, and isShowing holds the arrow back until the smoke ends. A
 * tap either asks for a better worker or sends this one back to the board.
 */
#include "game/tower/FloorWorker.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/FrameAnimation.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemSData.h"
#include "game/merge/WorkerChangedEventArgs.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

BuildGameLogic& Model() {
    return BuildGameLogic::Instance();
}

// The number in the last two characters of a station object's name ("Worker02" is 2); 1 otherwise.
int StationNumber(const std::string& name) {
    if (name.size() < 2) return 1;
    char a = name[name.size() - 2], b = name[name.size() - 1];
    // The cast matters: std::isdigit is undefined for a negative char, which bytes of a non-ASCII
    // name can be.
    if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b)))
        return 1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

void FloorWorker::Describe(engine::FieldVisitor& v) {
    v("defaultRender", defaultRender);
    v("stationIndex", stationIndex);
}

void FloorWorker::Awake() {
    // Read first, because the animation's file name uses it: station 2 loads worker02_speed.
    n_ = StationNumber(Owner()->Name());
    try {
        std::string xml =
            ResManager::Instance().LoadText("frame_animation_data/worker0" + std::to_string(n_) + "_speed");
        GameManager* gm = GameManager::Instance();
        speedAni = FrameAnimation::CreateFromXML(xml, gm ? gm->GetAnimationAtlas() : nullptr);
    } catch (const std::exception& e) {
        // A failed load is only logged. speedAni stays null, and its later uses test for that.
        engine::Log::Error(std::string("FloorWorker: no speed-up animation: ") + e.what());
    }
    if (Owner()->ChildCount() > 0) speedRenderer = Owner()->Child(0)->GetComponent<engine::SpriteRenderer>();
    selfRender = Owner()->GetComponent<engine::SpriteRenderer>();
    if (engine::SceneObject* smoke = Owner()->FindChild("WorkerShowSmoke")) {
        showSmoke = smoke->GetComponent<engine::SkeletonAnimation>();
        smoke->SetActive(false);
    }
    changeUpGo = Owner()->FindChild("ChangeUp");
    levelGo = Owner()->FindChild("Level");
    if (engine::SceneObject* num = Owner()->FindChild("Level/LevelNum"))
        levelNumText = num->GetComponent<engine::Text>();
    anima = Owner()->GetComponent<engine::Animator>();
}

void FloorWorker::OnEnable() {
    EventManager& events = EventManager::Instance();
    // The callbacks hold a bare this, so they must not outlive the component. The last argument
    // names the owner by which OnDisable removes them both.
    events.AddEventListener(
        BuildGameDefine::EVENT_BOARD_WORKER_CHANGE, [this] { OnSlotChanged(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED, [this] { OnSlotChanged(); }, this);
}

void FloorWorker::OnDisable() {
    EventManager::Instance().RemoveEventListeners(this);
}

void FloorWorker::SetData(Floor* f, std::shared_ptr<const MergeItemSData> d, bool withAwakeAnimation,
                          int changeStationIndex) {
    floor = f;
    // Refreshes on a new row, on a change at this very station, or for -1 when there is a worker.
    // With the same row and a change at station 2, station 1 keeps its running animation.
    if (d != data || changeStationIndex == stationIndex || (d && changeStationIndex == -1)) {
        data = std::move(d);
        Refresh(withAwakeAnimation);
    }
    // Tests data, since d may have been moved from by now.
    if (defaultRender) defaultRender->Owner()->SetActive(data == nullptr);
}

void FloorWorker::Refresh(bool) {
    if (data) {
        Owner()->SetActive(true);
        CheckCanChangeUp();
        if (Model().floorWorkerWakeUp) {
            if (anima) {
                anima->SetBool("sleep", false);
                anima->SetInteger("type", n_ - 1);
                anima->SetBool("recall", false);
            }
            ShowSmoke();
            if (anima) anima->Play("on_station_worker_show 0");
        } else {
            if (anima) anima->SetBool("sleep", true);
            HideSmoke();
            if (anima) anima->Play("on_station_worker_sleep");
        }
    } else if (Owner()->ActiveInHierarchy()) {
        // A station that shows no worker has nothing to send away.
        ShowSmoke();
        // The object stays active while the leaving clip plays; show_end switches it off.
        if (anima) anima->Play("on_station_worker_recall");
    }
}

void FloorWorker::HideInfo() {
    if (levelGo) levelGo->SetActive(false);
    if (changeUpGo) changeUpGo->SetActive(false);
}

void FloorWorker::ShowSmoke() {
    HideInfo();
    if (selfRender) selfRender->SetEnabled(false);
    // Blocks RefreshChangeUp, so a board event during the smoke cannot bring the arrow back early.
    isShowing = true;
    if (showSmoke) {
        showSmoke->Owner()->SetActive(true);
        showSmoke->SetAnimation(0, "animation", false);
    }
}

void FloorWorker::HideSmoke() {
    if (selfRender) selfRender->SetEnabled(true);
    isShowing = false;
    if (showSmoke) showSmoke->Owner()->SetActive(false);
}

void FloorWorker::show_end() {
    if (!data) Owner()->SetActive(false);
    // Has to run before RefreshChangeUp: it clears isShowing, and with that still set the arrow
    // would not be updated.
    HideSmoke();
    if (data && levelGo) {
        levelGo->SetActive(true);
        if (levelNumText) levelNumText->SetText(std::to_string(data->level));
    }
    RefreshChangeUp();
}

bool FloorWorker::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Matched by text, so the event name in the animation clip and this string must agree.
    if (event.functionName != "show_end") return false;
    show_end();
    return true;
}

void FloorWorker::CheckCanChangeUp() {
    BuildGameLogic& model = Model();
    // The comparison is strict: a level 4 worker gets the arrow when the board's best is 5, not
    // when it is also 4. A sleeping floor or a running guide gives false.
    canChangeUp = !GuideManager::InGuide() && model.floorWorkerWakeUp && data &&
                  data->level < model.GetOnBoardWorkerMaxLevel();
}

void FloorWorker::RefreshChangeUp() {
    if (!isShowing && changeUpGo) changeUpGo->SetActive(canChangeUp);
}

void FloorWorker::OnSlotChanged() {
    CheckCanChangeUp();
    RefreshChangeUp();
}

void FloorWorker::SetSpeedUp(bool enable) {
    if (!data || !Owner()->ActiveInHierarchy()) return;
    if (enable) {
        if (anima) anima->speed = 3;
        // Each enabling call starts the half second again, so repeated calls keep the effect on.
        // speedAni is reset only when the effect was hidden, so it does not jump back to its start
        // each time.
        speedUpTimer = 0.5f;
        if (speedRenderer && !speedRenderer->Owner()->ActiveSelf()) {
            speedRenderer->Owner()->SetActive(true);
            if (speedAni) speedAni->Reset();
        }
    } else {
        speedUpTimer = 0;
        if (anima) anima->speed = 1;
        if (speedRenderer) speedRenderer->Owner()->SetActive(false);
    }
}

void FloorWorker::Update(float dt) {
    if (speedUpTimer <= 0) return;
    speedUpTimer -= dt;
    if (speedAni && speedRenderer) {
        speedAni->Play(speedRenderer.Get());
        speedAni->Update(dt);
    }
    if (speedUpTimer <= 0) SetSpeedUp(false);
}

void FloorWorker::OnPointerClick(engine::PointerEventData&) {
    BuildGameLogic& model = Model();
    if (UIManager::GetInstance().GetShowingWindowsCount() > 0 || model.IsClickUI()) return;
    // Relies on the value of the last CheckCanChangeUp. The upgrade goes before the recall, so a
    // tap sends a worker back only while no arrow is due.
    if (canChangeUp) {
        if (BuildGame* scene = BuildGame::Instance()) scene->AddHightestWorker(stationIndex);
        return;
    }
    if (GuideManager::InGuide()) return;
    MergeGame* board = MergeGame::Instance();
    if (board && board->HasEmptySlot()) {
        bool isChange = false;
        // Passing -1 empties the station. The event goes out only when the call succeeded and
        // isChange was set, so listeners are not told of a recall that changed nothing.
        if (model.SetWorker(stationIndex, -1, isChange) && isChange) {
            WorkerChangedEventArgs args;
            args.station_index = stationIndex;
            EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED_MOVED,
                                                   EventManager::Sender(this), &args);
        }
    } else {
        UIManager::GetInstance().ShowToastBox("工人位置已满，请先合成", 2);
    }
}

void FloorWorker::OnPointerEnter(engine::PointerEventData&) {
    MergeItemMoveHandler::enterStationIndex = stationIndex;
}

void FloorWorker::OnPointerExit(engine::PointerEventData&) {
    // -1 stands for no station under the pointer; the field is static, so all stations write the
    // same one.
    MergeItemMoveHandler::enterStationIndex = -1;
}

}  // namespace game
