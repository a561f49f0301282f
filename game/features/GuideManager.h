#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/features/GuideStepModel.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class Floor;
class GirlTipsView;
class GuideMask;
class MergeItemUI;
class WorkerTips;

// The after-guide hint kinds, in their rotation order.
enum class TipedType { SendWorker = 0, NewBuild = 1, Merge = 2, Buy = 3 };

// The new-player guide of the game scene: it walks a new player through the first minutes step by step
// (one of two step lists, by A/B arm), keeps its progress in stored settings so that a restart resumes,
// and answers the tower's and the board's questions about the current step. After the guide it shows a
// finger hint every 15 s and the task pointers. One per game scene.
class GuideManager : public engine::Component {
public:
    static GuideManager* Instance() { return instance_.Get(); }
    // An instance exists and its isInGuide is set.
    static bool InGuide() {
        GuideManager* g = Instance();
        return g && g->isInGuide;
    }

    static inline const std::string EVENT_GUIDE_FINISH = "Event:GuideFinish";
    static inline const std::string EVENT_GUIDE_STEP_LEVEL_RED = "Event:GuideStepLevelRed";
    static inline const std::string EVENT_CLICK_SEND_WORKER = "Event:ClickSendWorker";
    static inline const std::string EVENT_NEW_BUILDING_FINGER = "Event:NewBuildingFinger";
    static inline const std::string EVENT_GUIDE_BUILD_COM_CLICK = "Event:GuideBuildComClick";
    static inline const std::string EVENT_GOT_RED_PACKET_SUCCESS = "Event:GotRedPacketSuccess";
    static inline const std::string EVENT_CASH_PAGE_BACK = "Event:CashPageBack";
    static inline const std::string DIALOG_USER_RED_ENVELOPE = "ALertUI/UserRedEnvelopeUI";
    static inline const std::string DIALOG_BUILD_GAME_RESULT = "BuildGameUI/BuildGameResultDialog";
    static constexpr int GuideFloorContent = 10001;

    // ---- Set in the template ----
    std::vector<GuideStepModel> guideSteps;        // standard arm
    std::vector<GuideStepModel> guideSteps2;       // new-guide arm
    engine::Ref<engine::SceneObject> guideObject;  // what the guide hides mid-step and shows again
    engine::Ref<engine::RectTransform> touchArea;
    engine::Ref<GuideMask> bgView;
    engine::Ref<engine::SceneObject> overlayCanvas;
    engine::Ref<engine::SceneObject> cameraCanvas;
    engine::Ref<GirlTipsView> girlTipContent;
    engine::Ref<WorkerTips> workerTips;
    engine::Ref<engine::RectTransform> finger;
    engine::Ref<engine::RectTransform> workerRect;
    engine::Ref<engine::RectTransform> workerRectHelper;
    engine::Ref<engine::RectTransform> redImage;
    engine::Ref<engine::RectTransform> headRect;
    engine::Ref<engine::SceneObject> topBlank;
    // What workerRect, headRect and guideTipRect are laid over before use (see GuideStepModel).
    std::vector<std::string> workerFollow;
    std::vector<std::string> headFollow;
    std::vector<std::string> guideTipFollow;

    // After-guide hints. The main screen's buttons are found by these scene paths at start.
    engine::Ref<engine::RectTransform> tipFinger;
    engine::Ref<engine::Camera> uiCam;  // the board canvas's camera; none: an overlay board
    engine::Ref<engine::RectTransform> buyRect;
    engine::Ref<engine::RectTransform> shopRect;
    engine::Ref<engine::RectTransform> autoMergeRect;
    engine::Ref<engine::RectTransform> doubleIncomRect;
    engine::Ref<engine::RectTransform> guideTipRect;
    std::string buyRectPath;
    std::string shopRectPath;
    std::string autoMergeRectPath;
    std::string doubleIncomRectPath;

    // ---- State ----
    bool isInGuide = false;
    bool isGuideing = false;
    int _currentIndex = -1;
    std::optional<GuideStepModel> _currentGuide;
    int _mutiClickCount = 0;
    const std::string _isGuideFinishKey = "IsGuideFinishKey";
    const std::string _guideCurrentIndexKey = "GuideCurrentIndexKey";

    float _updateTimer = 0;
    float _timer = 5;
    TipedType _tipedType = TipedType::SendWorker;
    std::vector<int> _targets;
    bool _buyClicked = false;
    bool _mergeDraged = false;
    const std::array<TipedType, 4> _allTip{TipedType::SendWorker, TipedType::NewBuild, TipedType::Merge,
                                           TipedType::Buy};

    // ---- Steps ----
    // The list of the arm this run uses.
    const std::vector<GuideStepModel>& Steps() const { return steps_; }
    void NextStep();
    bool IsBuyWorkerStep() const;
    bool IsMergeWorkerStep() const;
    bool IsMutiClickStep() const;
    bool IsClickSendWorkerStep() const;
    void MutiClick();
    void GuideMergeLevelUp();
    void LevelUpClick();
    void BgBlankClick();
    void CashPageBack();
    void BuildComplateClick();
    void RedPacketGet();
    // The server refused the guide's red packet for good: the guide goes on without it.
    void RedPacketUnavailable();

    // ---- After the guide ----
    void SpawnClicked();
    void WorkerMerged();
    void TaskEmployClick();
    void TaskDoubleIncomClick();
    void TaskShopBuyClick();
    void TaskAutoMergeClick();
    void TaskMoveFinger(int fromSlotIdx, int toSlotIdx);
    void TaskFingerScale(Floor* floor);
    void TaskSendWorker();
    // Shows the hint of `_tipedType` (or, when it does not apply, arranges for the next kind to be
    // tried a second later) and moves the rotation on.
    void ShowTip();
    // Hides the hint finger and stops it.
    void StopTipFinger();

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    bool CurrentStepIs(GuideStep step) const;
    void SetGuideFinish();
    void SetUpGuide();
    void StoreCurrentIndex();
    void ShowGuideObject(bool shown);
    void AddListeners();
    void RemoveListeners();
    engine::Routine DelayedNextStep(float seconds);
    engine::Routine SpawnWelcomeWorkers();
    engine::Routine TouchAreaRoutine(float wait, bool withWorkerTips, bool clearFlag);
    void MoveUnderCanvas(engine::RectTransform* rect, int renderMode);
    void PlaceWorkerTips();
    void PlaceFinger();
    void FingerPulseAt(engine::Vector3 world);
    void FingerDrag(engine::Vector3 fromWorld, engine::Vector3 toWorld);
    // The guide after its red packet: the packet flies to the cash bar when it was paid.
    void GoOnAfterRedPacket(bool paid);
    void RedPacketFlight(GuideStep step, bool fly);
    void OpenNewUserRedEnvelope();
    static int GuideFloorContentId();

    bool ShowSendWorkerHint(bool checkCondition);
    bool ShowNewBuildHint();
    bool ShowMergeHint();
    bool ShowBuyHint();
    void DragHint(engine::Vector2 fromScreen, engine::Vector2 toScreen);
    void TapHint(engine::Vector3 world);
    engine::Vector2 ItemScreenPoint(MergeItemUI* item) const;
    std::optional<engine::Vector2> BoardItemScreenPoint(int itemIndex) const;
    // The rect's position in the hint finger's canvas; an empty rect is first looked up by `path`.
    engine::Vector3 RectPosition(engine::Ref<engine::RectTransform>& rect, const std::string& path);

    std::vector<GuideStepModel> steps_;
    bool listening_ = false;
    bool started_ = false;

    static inline engine::Ref<GuideManager> instance_;
};

}  // namespace game
