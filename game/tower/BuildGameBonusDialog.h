#pragma once

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Image;
}

namespace game {

class ButtonEx;

// Pays the current floor bonus, tenfold after a rewarded ad. Nothing in the game opens it; it can be
// opened by its path.
class BuildGameBonusDialog : public UIWindow {
public:
    static constexpr int AdPlacement = 1000035;

    // Set in the template.
    engine::Ref<ButtonEx> btnRedNormal;
    engine::Ref<ButtonEx> btnRedAd;
    engine::Ref<engine::Image> lightImage;

    void btnRedNormalOpen_OnClick();
    void btnRedAdOpen_OnClick();

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

}  // namespace game
