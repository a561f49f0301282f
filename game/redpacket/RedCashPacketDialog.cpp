/*
 * Connects the dialog's widgets to the cash-value helpers. OnShow fills in the progress and the
 * two lines of masked ids, and a tap on the claim button asks RedCashValueViews::GetCash to run
 * AddReward. AddReward makes the claim, redraws the dialog and then sends the event for other
 * views. The amounts and the rules for claiming live in RedCashValueViews and RedCashValueManager,
 * not here.
 */
#include "game/redpacket/RedCashPacketDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/redpacket/RedCashValueViews.h"

namespace game {

namespace {

const std::string kWithdrewLine = "用户{0}成功提现100元";

}  // namespace

void RedCashPacketDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("cashText", cashText);
    v("sliderText", sliderText);
    v("progress", progress);
    v("firstText", firstText);
    v("secondText", secondText);
    v("getButton", getButton);
    v("redPacket", redPacket);
    v("rightArrow", rightArrow);
    v("getButtonText", getButtonText);
    v("closeButton", closeButton);
}

void RedCashPacketDialog::InitUIComponents() {
    BindClick(getButton, this, &RedCashPacketDialog::GetCashClick);
    BindClick(closeButton, this, &RedCashPacketDialog::CloseClick);
}

void RedCashPacketDialog::DestroyUIComponents() {
    if (getButton) getButton->onClick.RemoveAllListeners();
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void RedCashPacketDialog::OnShow() {
    UpdateProgress(0);
    const std::vector<std::string>& ids = RedCashValueManager::Instance().getedIds;
    // Each line is set only if its id exists; otherwise the label keeps the text it already has.
    if (firstText && !ids.empty()) firstText->SetText(engine::Format::Compose(kWithdrewLine, ids[0]));
    if (secondText && ids.size() > 1) secondText->SetText(engine::Format::Compose(kWithdrewLine, ids[1]));
    Usager::Record("Money_100_Cash_Pop_Show");
    RedCashValueViews::Preload();
}

void RedCashPacketDialog::GetCashClick() {
    // The callback can arrive after the dialog is gone, so it holds a Ref and does nothing when
    // that is empty; a raw `this` could dangle.
    engine::Ref<RedCashPacketDialog> self(this);
    RedCashValueViews::GetCash("alert", [self] {
        if (self) self->AddReward();
    });
}

void RedCashPacketDialog::AddReward() {
    // The claim comes first because UpdateProgress asks Available() again, and the answer must
    // already count this claim. The event goes out last, so its listeners also find the new state.
    float from = RedCashValueViews::MakeClaim();
    UpdateProgress(from);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REDCASH_GET_EVENT, nullptr);
}

void RedCashPacketDialog::CloseClick() {
    UIManager::GetInstance().CloseDialog(DialogPath);
}

void RedCashPacketDialog::UpdateProgress(float from) {
    RedCashValueViews::UpdateProgress(progress, sliderText, cashText, from);
    // One answer drives the packet image, the arrow and the button style, so the three cannot
    // disagree.
    bool available = RedCashValueViews::Available();
    SetShown(redPacket, available);
    SetShown(rightArrow, available);
    RedCashValueViews::StyleButton(getButton.Get(), getButtonText.Get(), available, "领更多现金");
}

}  // namespace game
