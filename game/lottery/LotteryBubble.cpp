/*
 * Copies a gift into its bubble and sets the mark from the gift's stored flag, read once per
 * update, so a later flag change needs another call.
 */
#include "game/lottery/LotteryBubble.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void LotteryBubble::UpdateBubble(const LotteryNewUserGiftTask& task) {
    giftTask = task;
    if (comImage) comImage->SetActive(!task.enable());
}

void LotteryBubble::Describe(engine::FieldVisitor& v) {
    v("contentImage", contentImage);
    v("btnBgImage", btnBgImage);
    v("btnTitle", btnTitle);
    v("comImage", comImage);
}

}  // namespace game
