#pragma once

#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

enum class GiftType { Money = 0, Worker = 1, RedPacket = 2, FreeBoxRedPacket = 3 };

// The flying gift of the tower screen: once worker level 7 is discovered, a gift ("UFO") flies across
// every few minutes; a tap offers its reward (coins, four workers or a red packet) for a video.
class GiftManager : public engine::Component {
public:
    static constexpr int ActiveLevel = 7;
    static constexpr float FirstAppearTime = 60;
    static constexpr float UntappedAppearTime = 120;
    static constexpr float TappedAppearTime = 180;
    static constexpr float LegDuration = 10;

    float timer = 0;
    float appearTime = FirstAppearTime;
    bool timePause = false;
    engine::Ref<engine::RectTransform> ufoRect;
    engine::Vector3 ufoStartPos{470, 240, 0};
    bool ufoClicked = false;
    GiftType currentGiftType = GiftType::Money;
    engine::Sequence ufoSeq;
    float ufoScale = 1;
    float newTriggerTimer = 0;
    int giftIndex = 0;
    GiftType normalGiftType = GiftType::Money;
    bool isSpecial = false;
    int currentRedPacketIndex = 0;
    std::array<float, 3> redPacketPrices{0.15f, 0.1f, 0.1f};

    static GiftManager* Instance() { return instance_.Get(); }
    static std::string GiftTypeName(GiftType type);

    void AppearUFO();
    void DisappearUFO();
    void CheckGiftType();
    void OnUFOClick();
    void NoEnoughCoinShowGift();
    // The shown amount of the red packet at currentRedPacketIndex; the last price stands for the claims
    // past the end of the table.
    float RedPacketPrice() const;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Reward(GiftType kind, const std::string& price, int count, int workerId);
    // A red packet won with a video is kept until it is claimed: a failed claim is told and offered
    // again, with its video already watched.
    void ClaimRedPacket(const std::string& shownPrice);
    void OfferRedPacket(const std::string& shownPrice, bool videoWatched);
    static inline engine::Ref<GiftManager> instance_;
};

}  // namespace game
