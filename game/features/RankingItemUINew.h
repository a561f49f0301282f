/*
 * Holds a ranking row's widgets, sprites and run-time state. SetData has to come first, because
 * both click handlers return while data is null. After that UpdateBuyData can refresh the buy part
 * alone, and FoldItem can be called from outside to fold the row without a tap.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/features/RankingItem.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class RankingDialogNew;

// One folding row of the rich list: place, avatar, name and wealth; unfolded, the rival's asset, its
// price and the buy button. The player's own row ignores taps.
class RankingItemUINew : public engine::Component {
public:
    // Heights that FoldItem gives the row's own rect; unfolding adds 316 - 88 = 228 for the part
    // in bottomView.
    static constexpr float kFoldedHeight = 88;
    static constexpr float kUnfoldedHeight = 316;

    // Set in the template.
    engine::Ref<engine::Image> imgRanking;
    engine::Ref<engine::Text> txtRanking;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::SceneObject> bottomView;
    // Background of the unfolded row; FoldItem shows either this one or topBg, not both.
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Image> topBg;
    engine::Ref<engine::SceneObject> buyedImage;
    engine::Ref<engine::Image> rightArrow;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> moneyText;
    std::shared_ptr<engine::Sprite> rightNormal;
    std::shared_ptr<engine::Sprite> rightDown;
    // Sprites for imgBG, chosen in SetData by whether the place is 1 to 3.
    std::shared_ptr<engine::Sprite> top3UnFold;
    std::shared_ptr<engine::Sprite> otherUnFold;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> buyButtonText;
    std::shared_ptr<engine::Sprite> buttonSel;
    std::shared_ptr<engine::Sprite> buttonUnSel;
    engine::Ref<engine::Image> assetImage;
    engine::Ref<engine::SceneObject> redDot;
    engine::Ref<engine::Button> itemButton;  // the row's top part

    // Null until SetData; shared with the result dialog that a purchase opens.
    std::shared_ptr<RankingItem> data;
    engine::Ref<RankingDialogNew> rankALert;
    float width = 0;
    // Written by FoldItem together with the visible state; setting it alone would make the next
    // tap go the wrong way.
    bool isFold = true;
    // Price from the last UpdateBuyData, compared with the player's coins on a buy tap. Run
    // UpdateBuyData after changing data, or the check uses the old price.
    BigInteger spendCoin;

    void SetData(RankingDialogNew* rd, int rank, std::shared_ptr<RankingItem> ri, bool bottom);
    void ItemClick();
    void FoldItem(bool fold);
    void AcquisitionButtonClick();
    void UpdateBuyData();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
