/*
 * Draws one title of the strip by comparing its id with the manager's current id. Start prepares
 * the fill material of the silhouette, and SetItemData then only swaps sprites and visibility. It
 * reads currentAchiId at the time of the call, so the strip must be filled again after the current
 * title moves.
 */
#include "game/welfare/AchievementTopItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/framework/UIUtils.h"
#include "game/framework/WidgetUtils.h"
#include "game/tower/GameManager.h"

namespace game {

void AchievementTopItem::Describe(engine::FieldVisitor& v) {
    v("achiText", achiText);
    v("achiImage", achiImage);
    v("profileImage", profileImage);
    v("comImage", comImage);
    v("borderImage", borderImage);
    v("bgImage", bgImage);
    v("selSprite", selSprite);
    v("unselSprite", unselSprite);
}

void AchievementTopItem::Start() {
    // The opaque brown fill goes on profileImage alone; achiImage shows the same sprite in its own
    // colours.
    _fillColorMat = UIUtils::GenerateNewFillColorMat(0.77f, 0.54f, 0.36f, 1.0f);
    if (engine::Image* image = profileImage.Get()) image->SetMaterial(_fillColorMat);
}

void AchievementTopItem::SetItemData(const AchievementModel& model) {
    if (engine::Text* text = achiText.Get()) text->SetText("·" + model.title + "·");
    GameManager* game = GameManager::Instance();
    std::shared_ptr<engine::Sprite> sprite = game ? game->GetAchiIcon(model.image) : nullptr;
    if (engine::Image* image = achiImage.Get()) image->SetSprite(sprite);
    if (engine::Image* image = profileImage.Get()) image->SetSprite(sprite);
    const int current = AchievemrntManager::Instance().currentAchiId;
    // Relies on ids rising along the chain. With 10003 as current, 10002 is passed, 10003 is
    // current and 10004 is still to come.
    const bool passed = model.id < current;
    const bool isCurrent = model.id == current;
    SetShown(achiImage, passed || isCurrent);
    SetShown(comImage, passed);
    if (!passed && !isCurrent) {
        SetShown(profileImage, true);
    } else {
        SetShown(borderImage, isCurrent);
        SetShown(profileImage, false);
    }
    if (engine::Image* image = bgImage.Get()) image->SetSprite(isCurrent ? selSprite : unselSprite);
}

}  // namespace game
