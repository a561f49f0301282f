#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/redpacket/RedCashValueData.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One row of the cash-value rank list: the place (a medal for the first three), the name and the value.
class RedCashRankItem : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> rankSprite1;
    std::shared_ptr<engine::Sprite> rankSprite2;
    std::shared_ptr<engine::Sprite> rankSprite3;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Image> rankImage;
    engine::Ref<engine::Image> bgImage;

    void Describe(engine::FieldVisitor& v) override;
    // `index` is the 1-based place.
    void UpdateItem(const CashRankValueData& data, int index);
};

}  // namespace game
