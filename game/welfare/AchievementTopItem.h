#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/welfare/AchievemrntManager.h"

namespace engine {
class Image;
class Material;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One title of the achievement dialog's strip: passed titles with their picture and a done mark, the
// current one framed on the selected background, future ones as a flat brown silhouette.
class AchievementTopItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> achiText;
    engine::Ref<engine::Image> achiImage;
    engine::Ref<engine::Image> profileImage;
    engine::Ref<engine::Image> comImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::Image> bgImage;
    std::shared_ptr<engine::Sprite> selSprite;
    std::shared_ptr<engine::Sprite> unselSprite;

    void SetItemData(const AchievementModel& model);

    void Start() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    static inline std::shared_ptr<engine::Material> _fillColorMat;
};

}  // namespace game
