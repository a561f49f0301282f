#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The new-user reward bubbles of the lottery page, for the first 7 days after installation: each a
// one-time gift unlocked by a rewarded video, with a countdown of the offer. Once it hides (offer over,
// every gift taken, or an upgraded player) it stays hidden for the run. Bubbles beyond the gift list
// are hidden.
class LotteryNewRewardView : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 10;
    static constexpr int kOfferDays = 7;
    static constexpr int64_t kAntiShakeMs = 1000;

    engine::Ref<engine::Text> timeText;
    std::vector<engine::Ref<engine::SceneObject>> playBubbles;  // set in the template
    std::optional<int64_t> endDate;  // end of the offer, Unix seconds; none without an install time
    float _timer = kRefreshSeconds;
    std::string source;

    void UpdateNewRewardView(const std::string& source);
    void BubbleClick(engine::SceneObject* bubble);

    // "剩{0}天{1}时{2}分" of the time left.
    static std::string CountdownText(int64_t secondsLeft);

    void Awake() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void Hide();
};

}  // namespace game
