#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lottery/LotteryRecords.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The player's progress towards the two prizes collected in fragments: a picture, the count held and
// needed, a bar and a redeem button each. A side without a fragment in the list is left as it was and its
// button does nothing.
class LotteryMyRewardView : public engine::Component {
public:
    static constexpr int64_t kAntiShakeMs = 1000;

    engine::Ref<engine::Image> leftImage;
    engine::Ref<engine::Text> leftTitle;
    engine::Ref<engine::Text> leftCount;
    engine::Ref<engine::Slider> leftProgress;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Image> rightImage;
    engine::Ref<engine::Text> rightTitle;
    engine::Ref<engine::Text> rightCount;
    engine::Ref<engine::Slider> rightProgress;
    engine::Ref<engine::Button> rightButton;
    std::string source;

    void UpdateMyRewardView(const std::optional<std::vector<LotteryFragment>>& myRewards,
                            const std::string& source);
    void ShowLotteryRedeemPage(const LotteryFragment& fragment);

    // "(12.5/30)", "(0/30)".
    static std::string CountText(const LotteryFragment& fragment);
    // Held over needed; 0 when nothing is needed.
    static float Progress(const LotteryFragment& fragment);

    void Describe(engine::FieldVisitor& v) override;

private:
    struct Side {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> count;
        engine::Ref<engine::Slider> progress;
        engine::Ref<engine::Button> button;
    };
    void UpdateSide(const Side& side, const LotteryFragment* fragment);
};

}  // namespace game
