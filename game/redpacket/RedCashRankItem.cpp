/*
 * Fills one row of the rank list from a data record and its place. UpdateItem sets each widget for
 * both cases, medal or number, player or rival, so a row can be filled again with other data and
 * keeps nothing from its last use.
 */
#include "game/redpacket/RedCashRankItem.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIUtils.h"

namespace game {

void RedCashRankItem::Describe(engine::FieldVisitor& v) {
    v("rankSprite1", rankSprite1);
    v("rankSprite2", rankSprite2);
    v("rankSprite3", rankSprite3);
    v("nameText", nameText);
    v("valueText", valueText);
    v("rankText", rankText);
    v("rankImage", rankImage);
    v("bgImage", bgImage);
}

void RedCashRankItem::UpdateItem(const CashRankValueData& data, int index) {
    // Exactly one of medal and number is visible: place 2 shows `rankSprite2` and hides the
    // number, place 4 hides the medal and shows "4".
    bool medal = index >= 1 && index <= 3;
    if (rankImage) {
        rankImage->Owner()->SetActive(medal);
        if (medal) rankImage->SetSprite(index == 1 ? rankSprite1 : index == 2 ? rankSprite2 : rankSprite3);
    }
    if (rankText) {
        rankText->Owner()->SetActive(!medal);
        rankText->SetText(std::to_string(index));
    }
    if (nameText) nameText->SetText(data.name);
    if (valueText) valueText->SetText(StringUtils::ToNoneZero(data.cashValue, "F2") + "元");
    if (bgImage) bgImage->SetColor(UIUtils::HexColor2Color(data.isMe ? "ff6c4928" : "f7f7f6"));
}

}  // namespace game
