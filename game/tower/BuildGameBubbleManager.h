#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CameraRef.h"
#include "game/common/BigInteger.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class BuildGameBubble;
class Floor;

// The floating reward bubbles over the tower: a one-second tick shows a red-packet bubble and a card
// bubble when they are allowed; money bubbles queue up to ten. Bubbles are pooled and never destroyed.
class BuildGameBubbleManager : public engine::Component {
public:
    static inline const std::string KEY_BUBBLE_RED_PACKET_TIME = "key_bubble_red_packet_time";
    static inline const std::string KEY_BUBBLE_RED_PACKET_TODAY_NUM = "key_bubble_red_packet_today_num";

    static BuildGameBubbleManager* Instance() { return instance_.Get(); }

    // Set in the scene (corner, target and limit rectangles as scene objects with a RectTransform).
    engine::Ref<engine::SceneObject> rightPosRect;
    engine::Ref<engine::SceneObject> leftPosRect;
    engine::Ref<engine::SceneObject> endPosRect;
    engine::Ref<engine::SceneObject> topPosRect;
    engine::Ref<engine::SceneObject> bottomPosRect;
    engine::Ref<engine::SceneObject> bubbleTemplate;
    std::shared_ptr<engine::Sprite> bubbleMoneySprite;
    std::shared_ptr<engine::Sprite> bubbleRedPacketSprite;
    std::shared_ptr<engine::Sprite> bubbleCardSprite;
    std::shared_ptr<engine::Sprite> moneySprite;
    engine::Ref<engine::SceneObject> canvasRect;  // empty: the canvas the manager lives in
    engine::CameraRef canvasCamera;               // empty: that canvas's camera

    float bubbleSpeed = 7;
    float bubbleRemoveSpeed = 0.2f;
    int maxBubble = 10;
    std::vector<engine::Ref<BuildGameBubble>> bubbleQueue;
    std::vector<engine::Ref<BuildGameBubble>> bubblePool;
    engine::Ref<BuildGameBubble> redPacketBubble;
    engine::Ref<BuildGameBubble> cardBubble;
    float redPacketTimer = 0;
    float redPacketTime = 20;
    float cardTimer = 0;
    float cardTime = 45;
    float timer = 0;
    engine::Vector3 defaultPos{};

    void AddBubble(const BigInteger& coin, Floor* floor);
    void RemoveBubble(BuildGameBubble* bubble);
    void BubbleGetCoin(const BigInteger& coin);
    // Today's count of opened bubble red packets, reset on the first read of a new day.
    int BubbleRedPacketTodayNum();
    int bubbleRedPacketTodayNum() const;
    void SetBubbleRedPacketTodayNum(int value);
    bool BubbleRedPacketInited() const;

    bool CheckCanCreateRedPacketBubble() const;
    void AddRedPacketBubble();
    bool CheckCanCreateCardBubble() const;
    void AddCardBubble();
    BuildGameBubble* FindFreeBubble();
    BuildGameBubble* CreateBubble();
    engine::Vector3 RandomNextMovePos() const;
    // The distance the speeds are given for: world units, or on an overlay canvas (whose world units are
    // pixels) hundreds of reference pixels.
    float MoveDistance(engine::Vector3 from, engine::Vector3 to) const;
    void OnOverTurnCardClose();

    // One tick of the one-second clock (the frame calls it after adding the frame time).
    void Tick();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    static inline engine::Ref<BuildGameBubbleManager> instance_;
};

}  // namespace game
