/*
 * Fills one row of the ranking list and lets the player unfold it and try to buy the rival's
 * asset. SetData stores the data and paints place, avatar, name and amount, then hands over to
 * UpdateBuyData for the buy part. A tap goes through ItemClick to FoldItem, which switches
 * backgrounds, arrow and height, and then on to the dialog. AcquisitionButtonClick relies on the
 * spendCoin that UpdateBuyData left behind. A smaller place number is better, so a rival opens for
 * purchase once the player's place is not greater than the rival's sort.
 */
#include "game/features/RankingItemUINew.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/RankingDialogNew.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIUtils.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

constexpr int kPlaceFontSize = 30;
constexpr int kNotRankedFontSize = 15;

// Asked of the ranking logic at each use instead of being kept in the row, so a changed place
// counts at the next UpdateBuyData or tap.
int MyPlace() {
    return BuildGameLogic::Instance().ranking.MyRank();
}

}  // namespace

// The strings are the names under which the visitor sees the template's fields. The run-time state
// (data, rankALert, width, isFold, spendCoin) is left out.
void RankingItemUINew::Describe(engine::FieldVisitor& v) {
    v("imgRanking", imgRanking);
    v("txtRanking", txtRanking);
    v("txtName", txtName);
    v("imgAvatar", imgAvatar);
    v("txtAmount", txtAmount);
    v("bottomView", bottomView);
    v("imgBG", imgBG);
    v("topBg", topBg);
    v("buyedImage", buyedImage);
    v("rightArrow", rightArrow);
    v("nameText", nameText);
    v("contentText", contentText);
    v("moneyText", moneyText);
    v("rightNormal", rightNormal);
    v("rightDown", rightDown);
    v("top3UnFold", top3UnFold);
    v("otherUnFold", otherUnFold);
    v("buyButton", buyButton);
    v("buyButtonText", buyButtonText);
    v("buttonSel", buttonSel);
    v("buttonUnSel", buttonUnSel);
    v("assetImage", assetImage);
    v("redDot", redDot);
    v("itemButton", itemButton);
}

// Starts folded by hiding bottomView directly. FoldItem is not used here, so height, arrow and
// backgrounds stay as the template has them until the first fold or unfold.
void RankingItemUINew::Awake() {
    if (engine::RectTransform* rect = Owner()->GetRectTransform()) width = rect->Size().x;
    isFold = true;
    SetShown(bottomView.Get(), false);
    BindClick(itemButton, this, &RankingItemUINew::ItemClick);
    BindClick(buyButton, this, &RankingItemUINew::AcquisitionButtonClick);
}

// May run again on the same row, so the medal and the number are both switched on or off each
// time. A null ri keeps the old name, avatar and amount on screen, and UpdateBuyData then returns
// at once.
void RankingItemUINew::SetData(RankingDialogNew* rd, int rank, std::shared_ptr<RankingItem> ri, bool bottom) {
    rankALert = rd;
    data = std::move(ri);
    const bool top3 = rank >= 1 && rank <= 3;
    // Without a dialog an empty list stands in; the const reference keeps that temporary alive to
    // the end of the method, and the size checks below then leave the sprites unchanged.
    const auto& icons = rd ? rd->rankingIcons : std::vector<std::shared_ptr<engine::Sprite>>{};
    const auto& backgrounds = rd ? rd->rankingBGS : std::vector<std::shared_ptr<engine::Sprite>>{};
    if (engine::Image* medal = imgRanking.Get()) {
        medal->Owner()->SetActive(top3);
        // Places count from 1 and the icons from 0: rank 2 needs at least two icons and takes
        // icons[1].
        if (top3 && static_cast<size_t>(rank) <= icons.size())
            medal->SetSprite(icons[static_cast<size_t>(rank - 1)]);
    }
    if (engine::Text* number = txtRanking.Get()) {
        number->Owner()->SetActive(!top3);
        if (!top3) {
            // Place 99 is written as a number in size 30; from 100 on the row shows the "no
            // ranking" text in size 15. Both branches set the size, so a row given a new rank
            // doesn't keep the old one.
            if (rank >= 100) {
                number->SetText(
                    GameManager::GetString(BuildGameDefine::TEXT_ID_NO_RANKING).value_or(std::string()));
                number->SetFontSize(kNotRankedFontSize);
            } else {
                number->SetText(std::to_string(rank));
                number->SetFontSize(kPlaceFontSize);
            }
        }
    }
    const size_t bgIndex = top3 ? 1 : 0;
    // A row set with bottom keeps the template's folded background; others take entry 1 for the
    // top three and entry 0 for the rest.
    if (!bottom)
        if (engine::Image* bg = topBg.Get(); bg && bgIndex < backgrounds.size())
            bg->SetSprite(backgrounds[bgIndex]);
    if (engine::Image* bg = imgBG.Get()) bg->SetSprite(top3 ? top3UnFold : otherUnFold);
    if (data) {
        GameManager* gm = GameManager::Instance();
        if (engine::Image* avatar = imgAvatar.Get(); avatar && gm)
            avatar->SetSprite(gm->GetAvatar(data->avatar));
        if (engine::Text* t = txtName.Get()) t->SetText(data->name);
        if (engine::Text* t = txtAmount.Get()) t->SetText(CurrencyManager::GetSuffix(data->GetAmount()));
    }
    UpdateBuyData();
}

void RankingItemUINew::UpdateBuyData() {
    if (!data) return;
    // The player's own row has nothing to buy: the arrow goes, and spendCoin and the buy widgets
    // are left untouched. ItemClick refuses such a row too.
    if (data->isMe) {
        if (engine::Image* arrow = rightArrow.Get()) arrow->Owner()->SetActive(false);
        return;
    }
    const int P = MyPlace();
    const int s = data->sort;
    SetShown(buyedImage.Get(), data->isBuyed);
    if (engine::Image* arrow = rightArrow.Get()) arrow->Owner()->SetActive(true);
    const bool locked = data->isBuyed || s < P;
    if (engine::Button* b = buyButton.Get()) {
        // Only a finished purchase disables the button. A rival ranked above stays tappable, so
        // that AcquisitionButtonClick can answer with a toast.
        b->SetInteractable(!data->isBuyed);
        if (engine::Image* image = b->Owner()->GetComponent<engine::Image>())
            image->SetSprite(locked ? buttonUnSel : buttonSel);
    }
    if (engine::Text* label = buyButtonText.Get())
        label->SetColor(UIUtils::HexColor2Color(locked ? "#707070" : "#ffffff"));
    SetShown(redDot.Get(), !data->isBuyed && P < s);
    if (data->ranking) {
        if (engine::Text* t = nameText.Get()) t->SetText(data->ranking->wealth);
        if (engine::Text* t = contentText.Get()) t->SetText(data->ranking->description);
    }
    spendCoin = data->GetSpend();
    if (engine::Text* t = moneyText.Get()) t->SetText(P < s ? CurrencyManager::GetSuffix(spendCoin) : "???");
    GameManager* gm = GameManager::Instance();
    if (engine::Image* asset = assetImage.Get(); asset && gm && data->ranking)
        asset->SetSprite(gm->GetBuyRewardIcon(data->ranking->image));
}

void RankingItemUINew::ItemClick() {
    if (!data || data->isMe) return;
    Usager::Record("Ranking_Pop_Detail");
    // Folding comes before the dialog is told, so the dialog finds isFold already at its new
    // value.
    FoldItem(!isFold);
    if (RankingDialogNew* list = rankALert.Get()) list->RankItemFoldClick(this);
}

// Sets the given state outright instead of toggling, so calling it twice with the same value ends
// in the same look.
void RankingItemUINew::FoldItem(bool fold) {
    isFold = fold;
    if (engine::Image* bg = topBg.Get()) bg->Owner()->SetActive(fold);
    if (engine::Image* bg = imgBG.Get()) bg->Owner()->SetActive(!fold);
    if (engine::Image* arrow = rightArrow.Get()) arrow->SetSprite(fold ? rightNormal : rightDown);
    SetShown(bottomView.Get(), !fold);
    if (engine::RectTransform* rect = Owner()->GetRectTransform()) {
        rect->SetSizeWithCurrentAnchors(false, fold ? kFoldedHeight : kUnfoldedHeight);
        // The row's height has just changed, so the parent's layout is rebuilt at once; otherwise
        // the neighbouring rows would keep their old positions until a later layout pass.
        if (engine::SceneObject* parent = Owner()->Parent())
            if (engine::RectTransform* list = parent->GetRectTransform())
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
}

// Checks place first and coins second, so a rival ranked above gives the place toast even when the
// player is short of money too. Nothing is paid here: success only opens the result dialog with
// the row's data.
void RankingItemUINew::AcquisitionButtonClick() {
    if (!data) return;
    const int P = MyPlace();
    const int s = data->sort;
    bool opened = false;
    if (s < P) {
        UIManager::GetInstance().ShowToastBox("排名超过他就可以收购啦", 2);
    } else if (BuildGameLogic::Instance().currency.coins < spendCoin) {
        UIManager::GetInstance().ShowToastBox("资金不足，赶快去修楼赚钱吧", 2);
    } else {
        opened = UIManager::GetInstance().ShowDialog(
                     BuildGameDefine::DIALOG_BUILD_GAME_RANKING_BUYED_REWARD_RESULT, data, true) != nullptr;
    }
    // Recorded for refused taps as well; "buy" is true only when the dialog really opened.
    Usager::Record("Ranking_Pop_Detail_Buy",
                   {KeyValuePairExt::Paired("type", RankingItem::GetTypeUsageName(data->rewardType)),
                    KeyValuePairExt::Paired("rank", P), KeyValuePairExt::Paired("buy", opened)});
}

}  // namespace game
