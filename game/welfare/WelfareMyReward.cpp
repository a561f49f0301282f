/*
 * Fills the my-rewards panel and redeems a complete set of fragments. UpdateMyReward clones the
 * template row on the first fill and then hands each row its fragment; the row keeps a copy, draws
 * it and lets the redeem status choose between progress bar and button. A click goes by that kept
 * copy: a complete set is claimed from the server, and a success pays coins into the tower game
 * and shows them. Widgets are tested before use, so a template may lack some of them.
 */
#include "game/welfare/WelfareMyReward.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/SelfCall.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/AsyncImageDownload.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/WelfareCenterApi.h"
#include "game/welfare/WelfareCenterController.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "game/welfare/WelfareTaskPanels.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;

}  // namespace

void WelfareMyRewardItem::Describe(engine::FieldVisitor& v) {
    v("contengImage", contengImage);
    v("nameText", nameText);
    v("conctenText", conctenText);
    v("progress", progress);
    v("countText", countText);
    v("getButton", getButton);
}

// The button's label is looked up here because the template does not list it as a field. Without a
// button there is neither label nor listener, and UpdateItem copes with both being empty.
void WelfareMyRewardItem::Awake() {
    if (!getButton) return;
    if (engine::SceneObject* text = getButton->Owner()->FindChild("Text"))
        getBtnText = engine::Ref<engine::Text>(text->GetComponent<engine::Text>());
    OnAntiShakeClickListener::AddAntiShakeListener(
        getButton->onClick, SelfCall(this, &WelfareMyRewardItem::MyRewardItemClick), kAntiShakeMs);
}

void WelfareMyRewardItem::UpdateItem(const WelfareCenterFragment& fragment) {
    // A copy, not a reference: the click comes later, when the caller's list may have changed or
    // gone.
    model = fragment;
    if (nameText) nameText->SetText(fragment.intro);
    // Each read parses the stored setting anew, so it is done once per row update. With no cached
    // state the row shows 0 left.
    auto info = WelfareCenterController::GetInstance().welfareCenterInfo();
    if (conctenText)
        conctenText->SetText(
            engine::Format::Compose("剩余{0}份", info ? info->GetTotalCount(fragment.award_type) : 0));
    if (countText)
        countText->SetText(engine::Format::Compose("{0}/{1}", fragment.user_get_num, fragment.min_claim_num));
    if (contengImage)
        AsyncImageDownload::Instance().SetAsyncImage(fragment.prize_image, contengImage.Get(), nullptr);
    // A set of no fragments is complete.
    if (progress)
        progress->SetValue(fragment.min_claim_num > 0 ? static_cast<float>(fragment.user_get_num) /
                                                            static_cast<float>(fragment.min_claim_num)
                                                      : 1.0f);
    const REDEEM_STATUS status = fragment.getRedeemStatus();
    // Button and bar exclude each other: an incomplete set shows the bar, any other status shows
    // the button.
    if (getButton) getButton->Owner()->SetActive(status != REDEEM_STATUS::NOT_REDEEM);
    if (progress) progress->Owner()->SetActive(status == REDEEM_STATUS::NOT_REDEEM);
    if (status == REDEEM_STATUS::WAIT_REDEEM) {
        if (getButton) getButton->SetInteractable(true);
        if (getBtnText) getBtnText->SetText("领取");
    } else if (status == REDEEM_STATUS::HAS_REDEEM) {
        if (getButton) getButton->SetInteractable(false);
        if (getBtnText) getBtnText->SetText("已领取");
    }
}

void WelfareMyRewardItem::MyRewardItemClick() {
    switch (model.getRedeemStatus()) {
        case REDEEM_STATUS::WAIT_REDEEM:
            // Checked before the request so that a repeated click does not start another claim
            // while one is under way.
            if (WelfareClaimBusy(WelfareCenterApi::IsWelfareCenterClaimProp)) return;
            WelfareCenterApi::WelfareCenterClaimProp(
                model.award_type, [](bool ok, std::optional<WelfareCenterClaimPropResp>) {
                    // The callback captures nothing, so it stays valid if the row is destroyed
                    // before the answer comes. CoinPriceTimes is a static constant and needs no
                    // capture.
                    if (!ok) {
                        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
                        return;
                    }
                    // The price is taken when the answer arrives, not at the click. With a base
                    // price of 500 the set pays 500 * 10 = 5000 coins.
                    BigInteger coins =
                        WorkShopManager::Instance().GetBasePrice(MergeGameLogic::Instance().DiscoverLevel()) *
                        BigInteger(CoinPriceTimes);
                    BuildGameLogic& tower = BuildGameLogic::Instance();
                    tower.currency.AddClaimedCoins(coins);
                    tower.ShowCointToast(coins);
                    // The BigInteger argument selects the overload that opens the dialog in its
                    // coin form, without fragment tiles.
                    WelfareFragmentGetDialog::ShowDialog(coins);
                });
            break;
        case REDEEM_STATUS::NOT_REDEEM:
            WelfareFragmentNotEnoughDialog::ShowDialog(model);
            break;
        case REDEEM_STATUS::HAS_REDEEM:
            break;
    }
}

void WelfareMyReward::Describe(engine::FieldVisitor& v) {
    v("rewardItem", rewardItem);
    v("contentParent", contentParent);
}

void WelfareMyReward::UpdateMyReward(const std::vector<WelfareCenterFragment>& fragments) {
    models = fragments;
    // Rows are made just while there are none, so an empty first list leaves the making to a later
    // call.
    if (_items.empty() && rewardItem && contentParent)
        for (size_t i = 0; i < fragments.size(); ++i) {
            engine::SceneObject* copy =
                engine::SceneObject::Instantiate(rewardItem.Get(), contentParent.Get());
            // A failed copy is skipped, so _items can end up shorter than the list; the fill loop
            // is bounded by both sizes for that reason.
            if (!copy) continue;
            copy->GetTransform()->SetLocalScale(1.0f);
            // The copy is switched on explicitly, so the template itself can stay inactive in the
            // scene.
            copy->SetActive(true);
            _items.emplace_back(copy->GetComponent<WelfareMyRewardItem>());
        }
    // Rows are made on the first fill: kinds past them are not shown.
    for (size_t i = 0; i < fragments.size() && i < _items.size(); ++i)
        if (_items[i]) _items[i]->UpdateItem(fragments[i]);
}

}  // namespace game
