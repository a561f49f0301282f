/*
 * Binds the got-it label and the second later button of this dialog variant, leaving each as it
 * was when the object it is looked up from is missing.
 */
#include "game/redpacket/RedPacketNewDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/GameUtils.h"

namespace game {

void RedPacketNewDialog::BindVariantWidgets() {
    if (btnGot) noVideoBtText = btnGot->Owner()->GetComponentInChildren<engine::Text>(true);
    if (engine::SceneObject* later = GameUtils::DeepFindChild(Owner(), "DetailContainer/laterButton"))
        laterButton = later->GetComponent<engine::Button>();
}

}  // namespace game
