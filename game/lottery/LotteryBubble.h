#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lottery/LotteryConst.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// One new-user gift bubble of the lottery page: its widgets (set in the template) and the gift it offers.
class LotteryBubble : public engine::Component {
public:
    engine::Ref<engine::Image> contentImage;
    engine::Ref<engine::Image> btnBgImage;
    engine::Ref<engine::Text> btnTitle;
    engine::Ref<engine::SceneObject> comImage;  // the taken mark
    std::optional<LotteryNewUserGiftTask> giftTask;

    // Keeps the gift and shows the taken mark exactly when the gift is no longer open.
    void UpdateBubble(const LotteryNewUserGiftTask& task);

    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
