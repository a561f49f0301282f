#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/EventManager.h"

namespace engine {
class Camera;
class SceneObject;
class Template;
}  // namespace engine

namespace game {

class Floor;
class FloorData;

// The game scene's tower: the camera looking at it, the floor objects under "building", the waiting
// floor above them, the background, the drifting clouds and the animation layer. Each frame it drives
// the tower model through four clocks (save, income, construction with the worker pool, rich list);
// it answers the model's events, builds and adds floor objects, moves the camera and sends board
// workers to the stations of the floor under construction. One per game scene.
class BuildGame : public engine::Component {
public:
    // How a worker reached a station; its name is the usage "source".
    enum class AddWorkerType { drag = 0, click = 1, auto_ = 2 };
    static std::string_view AddWorkerTypeName(AddWorkerType type);

    static BuildGame* Instance() { return instance_.Get(); }

    // Found or loaded on the first frame.
    engine::Ref<engine::Camera> renderCamera;
    engine::Ref<engine::SceneObject> root;  // child "building": parent of every floor object
    std::shared_ptr<engine::Template> Floor_object;
    engine::Ref<engine::SceneObject> animation_root;  // child "AnimationRoot"
    // Set in the scene.
    std::vector<engine::Ref<engine::SceneObject>> movingClouds;
    engine::Ref<engine::SceneObject> bgScroll;
    bool unlimittedCamPos = false;
    engine::Ref<engine::SceneObject> new_Floor_button;  // may be empty

    std::vector<engine::Ref<Floor>> building;  // the model's floors, lowest first
    float timer_save = 0;
    float timer_building_update = 0;
    float timer_contruction_update = 0;
    float timer_ranking_update = 0;
    engine::Vector3 originPos{};
    float baseValue = 3;
    int deltaWaitFloorCount = 0;
    std::vector<engine::Ref<Floor>> waitBuilding;  // at most one
    bool cameraMoving = false;

    // Scene: main loop.
    void BuildingWorkerWakeUp(bool delay);
    void updateLogic(float dt);
    void updateBG();

    // Floors.
    void SetupBuilding();
    void SetupWaitBuilding();
    void CheckNewFloor(bool isEnter);
    // Starts building a floor of that content; false when none was started.
    bool DoNewFloor(int floorContent_ID);
    void DoAnimateNewConstruction(Floor* b, bool needAnim);
    Floor* TopFloor() const;
    Floor* GetFloorByData(const FloorData* data) const;
    Floor* GetWaitFloor(int floorIndex) const;
    Floor* TopWithWaitFloor() const;

    // Camera.
    void FitCam();
    int TopCamPosition() const;
    int FloorDoneTopCamPosition() const;
    int MoveTopCamPosition() const;
    int SupermanTopCamPosition() const;
    float BottomCamPosition() const { return bottomCamPosition_; }
    void SetCamera(float camPos);
    void MovingCamAnimated(float objPosY);
    // An animated move to the waiting floor, placed as a floor under construction is; none without one.
    void MoveCameraToNextSite();
    // The camera's world height (0 without a camera).
    float CameraHeight() const;

    // Floor workers.
    void AddWorker(int workerIdx, int stationIndex, AddWorkerType workerType);
    // A board without the tower scene: the tower model takes the worker itself (SetWorker on the station
    // ChooseWorkerStation gives) and both models are saved.
    static void AddWorkerWithoutScene(int workerIdx, int stationIndex);
    void AddHightestWorker(int stationIndex);
    void RemoveWorker(int station_index);

    // Event handlers.
    void OnFloorDone(const EventManager::Sender& sender, const EventArgs* args);
    void OnAppStart();
    void OnGuideFinish();

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void InitGameComponents();
    void StartCloudDrift();
    // A new floor object under `root` showing `data`.
    Floor* NewFloorObject(const std::shared_ptr<FloorData>& data, bool needRefresh);
    bool DebugUnlimited() const;

    float bottomCamPosition_ = -0.5f;
    engine::Tween cameraTween_;

    static inline engine::Ref<BuildGame> instance_;
};

}  // namespace game
