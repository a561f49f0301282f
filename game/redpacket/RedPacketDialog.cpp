/*
 * Supplies what the older dialog does differently from its base: an extra described label, a
 * my-packet button hidden during the guide, and a later button found by its fixed path.
 */
#include "game/redpacket/RedPacketDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/GuideManager.h"

namespace game {

void RedPacketDialog::Describe(engine::FieldVisitor& v) {
    RedPacketDialogBase::Describe(v);
    v("noVideoBtText", noVideoBtText);
}

bool RedPacketDialog::ShowsMyPacketButton() const {
    return !GuideManager::InGuide();
}

void RedPacketDialog::BindVariantWidgets() {
    if (engine::SceneObject* later = Owner()->FindChild("DetailContainer/laterButton"))
        laterButton = later->GetComponent<engine::Button>();
}

}  // namespace game
