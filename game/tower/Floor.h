/*
 * Declares the view of a single tower floor: references into its scene object, and methods that
 * bring these into line with a shared FloorData. Data comes in through SetData, and Refresh passes
 * it on to the view of the floor's state, directly or by way of the deferred RefreshFloor. Event
 * handlers and clicks are the other way in, while Update receives the frame time. The floor list
 * holds the same FloorData object, so a change made there is visible here without copying, but the
 * scene shows it after a refresh.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/EventManager.h"

namespace engine {
class Animator;
class AudioSource;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

// Declarations are enough here, since the members below hold these types through Ref or shared_ptr
// and CheckDataSame compares addresses. A source file that reads a FloorData field needs the full
// header.
class FloorData;
class FloorWorker;
class FloorLevelIconRenderer;
class FloorCloudRedPacket;
class FrameAnimation;

// One floor object of the tower (an instance of "prefabs/floor"): draws its FloorData in business,
// under construction or waiting, turns taps into construction speed-ups or the level-up dialog, and
// asks for the construction red packets as the construction line passes one and two thirds. It holds
// no numbers of its own.
class Floor : public engine::Component, public engine::IPointerClickHandler {
public:
    // Set in the template.
    std::vector<engine::Ref<FloorWorker>> worker;  // stations 0 to 2
    // Shared with the floor list, so writing through this pointer changes the tower's own state,
    // not a private copy.
    std::shared_ptr<FloorData> data;
    engine::Ref<engine::SceneObject> goTitleNoWorker;
    engine::Ref<engine::SceneObject> goTitleTimer;
    engine::Ref<engine::Animator> speedBtnAnim;
    engine::Ref<engine::SceneObject> aniTimer_hourhand;
    engine::Ref<engine::SceneObject> aniTimer_miniutehand;
    engine::Ref<engine::Text> tmpTimer;
    engine::Ref<engine::Text> tmpFloorTitle;
    engine::Ref<engine::Text> tmpFloorIncome;
    engine::Ref<engine::SpriteRenderer> progress;
    engine::Ref<engine::SceneObject> object_contruction;
    engine::Ref<engine::SceneObject> object_Floor;
    engine::Ref<engine::SceneObject> object_wait;
    engine::Ref<engine::SceneObject> wait_newFloorBtn;
    engine::Ref<engine::SceneObject> wait_unlockGo;
    engine::Ref<engine::SceneObject> wait_redpacketGo;
    engine::Ref<engine::SceneObject> object_specialCloud;
    engine::Ref<engine::SceneObject> wait_cashTipGo;
    engine::Ref<engine::Text> wait_cashTipTMP;
    engine::Ref<engine::SpriteRenderer> rendererConstructionBG;
    engine::Ref<engine::SpriteRenderer> rendererFloorAnimation;
    engine::Ref<engine::SpriteRenderer> rendererSuperContruct;
    engine::Ref<engine::SpriteRenderer> fingerSpri;
    std::shared_ptr<FrameAnimation> floorAnimation;
    // One pointer for all floors, unlike floorAnimation, which each floor has for itself.
    // Replacing or resetting it affects every Floor, and it is not released when a single floor is
    // destroyed.
    static inline std::shared_ptr<FrameAnimation> superConstuctionAnimation;
    engine::Ref<engine::SceneObject> smokeGroup;
    bool isSpecialShow = false;
    engine::Ref<FloorCloudRedPacket> cloudRedPacket;
    engine::Ref<engine::SceneObject> left_specialCloud;
    engine::Ref<engine::SceneObject> right_specialCloud;
    engine::Ref<engine::SpriteRenderer> construct_line_left;
    engine::Ref<engine::SpriteRenderer> construct_line_center;
    engine::Ref<engine::SpriteRenderer> construct_line_right;
    engine::Ref<engine::SceneObject> construct_particle;
    engine::Ref<engine::SpriteRenderer> rendererConstructionFG;
    // Held by shared_ptr, so both sprites live at least as long as this floor, whichever of them
    // is on show.
    std::shared_ptr<engine::Sprite> constuct_bg;
    std::shared_ptr<engine::Sprite> constuct_bg_guide;
    engine::Ref<engine::SceneObject> construct_red_left;
    engine::Ref<engine::SceneObject> construct_red_right;
    float _currentConstructProgress = 0;
    bool _s1RedPacketState = false;
    bool _s2RedPacketState = false;
    engine::Ref<engine::SceneObject> construct_line_left_mask;
    engine::Ref<engine::SceneObject> construct_line_center_mask;
    engine::Ref<engine::SceneObject> construct_line_right_mask;
    std::vector<engine::Ref<engine::SceneObject>> levelStarList;
    engine::Ref<engine::SceneObject> levelStarRoot;
    engine::Ref<FloorLevelIconRenderer> levelIcon;
    engine::Tween tweener_hour;
    engine::Tween tweener_min;
    float speedBuffTimer = 0;
    bool speedUpAnimationShowing = false;

    // Half of the height: the full height is 11, against a width of 8.4 given whole.
    static constexpr float kLineHalfHeight = 5.5f;
    static constexpr float kLineWidth = 8.4f;

    // The pointer is passed by value, so the FloorData stays alive throughout the call even if the
    // floor list drops it meanwhile.
    void SetData(std::shared_ptr<FloorData> s, bool needRefresh);
    // The deferred refresh: the timer text hides now, Refresh runs at the end of the frame.
    void RefreshFloor(bool setPosition);
    // The direct form, for callers that need the views to match the data before the frame ends.
    // Station indices run from 0 to 2, as in `worker`.
    void Refresh(bool setPosition, int changeStationIndex);
    // The views of each state, shown by Refresh.
    void RefreshInBusiness();
    void RefreshWait();
    void RefreshUnderConstruction(int changeStationIndex);
    void RefreshIncome();
    void RefreshLevelStar();
    void Shake();
    // The callback may be kept until the animation ends, so whatever it captures by reference or
    // raw pointer has to live that long.
    void DoSmokeAnimation(std::function<void()> doneCallback);
    void CheckSupermanConstuct();
    void CheckSound();
    void SetTimerAnimation(bool resetAnimation);
    void RefreshContructLineUI();
    void SetContructLineValue(float value);
    // The raw pointer passes no ownership. The last two parameters are both bool, so their order
    // matters: the compiler accepts them swapped.
    void SetConstructMaterial(engine::SceneObject* sprite, float value, bool isV, bool isL);
    void RefreshWaitCashInfo();
    int GetFloorIndex() const;
    // Compares identity, not content: two FloorData objects with the same ID do not match. A null
    // `other` gives false even while this floor has no data itself.
    bool CheckDataSame(const FloorData* other) const { return other && data.get() == other; }
    bool CheckFloorIndex(int index) const;

    // Event handlers.
    void OnWorkerChanged(const EventManager::Sender& sender, const EventArgs* args);
    void OnWorkerChangedMoved(const EventManager::Sender& sender, const EventArgs* args);
    void OnBuildWorkerWakeUp();
    void OnBuildFloorCloudMove();
    void OnFloorDone();
    void IncomeChange();
    void OnFloorLevelUp(const EventManager::Sender& sender, const EventArgs* args);
    void ClickSendWorkerGuide();
    void GuideClickSendWorkerFinish();

    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    // Carries no station index, unlike Refresh. As `data` is shared, changes made to the floor
    // between the request and the end of the frame are included in what gets drawn.
    engine::Routine DeferredRefresh(bool setPosition);
    void ShowNode(const engine::Ref<engine::SceneObject>& node, bool show);
    bool UnderConstruction() const;
    bool InBusiness() const;
    void UpdateCountdown();

    bool incomeLabelRaised_ = false;
    bool listenersAdded_ = false;
    std::string countdownText_;  // reused every frame
};

}  // namespace game
