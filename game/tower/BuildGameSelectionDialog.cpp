/*
 * Lets the player choose between two contents for the next floor and starts the chosen one.
 * OnPreShow takes both rows from the parameter, fixes the price and selects A; the cards then move
 * the selection, and the confirm button acts on it. Choice A costs nothing, while choice B depends
 * on the ad type: 0 asks for a reward ad and raises the floor's income, 2 is free, and other
 * values cost coins. SetSelectionStatus and BuildChoiceB test the same values, so the button's
 * face and its effect have to be changed together.
 */
#include "game/tower/BuildGameSelectionDialog.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

using Row = std::shared_ptr<const FloorcontentSData>;

// True when a floor of the row was started.
bool DoNewFloor(const Row& row) {
    // A choice without a row and a missing tower scene both count as "not started", which
    // BuildChoiceB relies on when it decides about the raised income and the payment.
    if (!row) return false;
    BuildGame* scene = BuildGame::Instance();
    return scene && scene->DoNewFloor(row->id);
}

void CloseChoice() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE);
}

}  // namespace

void BuildGameSelectionDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("tickStatusIcon", tickStatusIcon);
    v("btnClose", btnClose);
    v("btnComfirm", btnComfirm);
    v("selectionA", selectionA);
    v("selectionB", selectionB);
    v("nameA", nameA);
    v("nameB", nameB);
    v("iconA", iconA);
    v("iconB", iconB);
    v("tickA", tickA);
    v("tickB", tickB);
    v("comfirmButtonContent_AD", comfirmButtonContent_AD);
    v("comfirmButtonContent_normal", comfirmButtonContent_normal);
    v("ad_newfloor_increase_label", ad_newfloor_increase_label);
}

void BuildGameSelectionDialog::InitUIComponents() {
    BindClick(btnClose, this, &BuildGameSelectionDialog::BtnClose_OnClick);
    BindClick(btnComfirm, this, &BuildGameSelectionDialog::btnComfirm_OnClick);
    auto cardButton = [](const engine::Ref<engine::SceneObject>& card) {
        return card ? card->GetComponentInChildren<engine::Button>(true) : nullptr;
    };
    BindClick(cardButton(selectionA), this, &BuildGameSelectionDialog::SelectionA_OnClick);
    BindClick(cardButton(selectionB), this, &BuildGameSelectionDialog::SelectionB_OnClick);
    // The ad is requested when the window is set up, ahead of a possible confirm of choice B.
    AdsHelper::RequestRewardAd(AdPlacement);
    // The label belongs to ad type 0, the one case in which BuildChoiceB gives the floor the
    // raised income.
    if (ad_newfloor_increase_label) ad_newfloor_increase_label->SetActive(ABHelper::BuildingAdType() == 0);
}

void BuildGameSelectionDialog::OnPreShow() {
    // A missing parameter gives a null row, and SetData then hides that card.
    FloorChoiceA = ParamGet<Row>(paramData, "selection_a").value_or(nullptr);
    FloorChoiceB = ParamGet<Row>(paramData, "selection_b").value_or(nullptr);
    isEnter = ParamGet<bool>(paramData, "isEnter").value_or(false);
    SetData(0, FloorChoiceA);
    SetData(1, FloorChoiceB);
    BuildGameLogic& tower = BuildGameLogic::Instance();
    int next = tower.NextFloorIndex();
    auto floorRow = tower.GetFloorStaticDataByIndex(next);
    // Three base prices at the worker level of the next floor: a base price of 200 makes 600.
    // Level 0 stands in when the table has no such floor. The price is fixed here, so the amount
    // on the button is the one that is charged.
    spend = BigInteger(3) * WorkShopManager::Instance().GetBasePrice(floorRow ? floorRow->worker_level : 0);
    // Each showing starts with A, whatever was selected the last time.
    SetSelectionStatus(0);
    Usager::Record("Build_Select_Pop_Show", {KeyValuePairExt::Paired("level", next)});
}

void BuildGameSelectionDialog::SetData(int slot, const Row& row) {
    // Slot 0 is card A; another value means card B.
    engine::Ref<engine::Image>& icon = slot == 0 ? iconA : iconB;
    engine::Ref<engine::Text>& name = slot == 0 ? nameA : nameB;
    engine::Ref<engine::SceneObject>& card = slot == 0 ? selectionA : selectionB;
    if (row) {
        GameManager* manager = GameManager::Instance();
        if (icon) icon->SetSprite(manager ? manager->GeFloorSprite(row->id) : nullptr);
        if (name) name->SetText(row->name);
        if (card) card->SetActive(true);
    } else {
        // Icon and name are emptied as well as the card hidden, so nothing from an earlier choice
        // is left in them.
        if (icon) icon->SetSprite(nullptr);
        if (name) name->SetText("");
        if (card) card->SetActive(false);
    }
}

// Stores the choice (0 for A, 1 for B) and redraws what depends on it: the ticks and the face of
// the confirm button.
void BuildGameSelectionDialog::SetSelectionStatus(int s) {
    selection_status = s;
    if (btnComfirm) {
        btnComfirm->SetInteractable(true);
        if (auto* image = btnComfirm->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
    }
    auto tick = [this](const engine::Ref<engine::Image>& image, bool on) {
        // The list holds the "off" sprite at 0 and the "on" sprite at 1; with fewer than two
        // sprites the ticks keep their picture.
        if (image && tickStatusIcon.size() >= 2) image->SetSprite(tickStatusIcon[on ? 1 : 0]);
    };
    tick(tickA, s == 0);
    tick(tickB, s == 1);
    int adType = ABHelper::BuildingAdType();
    // Just one of the two faces is shown. B with ad type 0 gets the ad face, B with type 2 and A
    // with any type get the plain confirm text, and B with another type, such as 1, gets the
    // price.
    bool adFace = s == 1 && adType == 0;
    if (comfirmButtonContent_AD) comfirmButtonContent_AD->SetActive(adFace);
    if (comfirmButtonContent_normal) {
        comfirmButtonContent_normal->Owner()->SetActive(!adFace);
        if (s == 1 && adType != 0 && adType != 2)
            comfirmButtonContent_normal->SetText(
                engine::Format::Compose("{0}资金解锁", CurrencyManager::GetSuffix(spend)));
        else if (!adFace)
            comfirmButtonContent_normal->SetText("确定");
    }
}

void BuildGameSelectionDialog::SelectionA_OnClick() {
    // A click that arrives while the dialog is not visible must not change the selection.
    if (!Visible()) return;
    SetSelectionStatus(0);
}

void BuildGameSelectionDialog::SelectionB_OnClick() {
    if (!Visible()) return;
    SetSelectionStatus(1);
    Usager::Record("Build_Select_Type_click",
                   {KeyValuePairExt::Paired("level", BuildGameLogic::Instance().NextFloorIndex())});
}

void BuildGameSelectionDialog::btnComfirm_OnClick() {
    // A closing dialog, or one whose ad still plays, takes no second confirm.
    if (!Visible() || rewardAd_.Pending()) return;
    BuildGameLogic& tower = BuildGameLogic::Instance();
    // Read before the new floor changes it.
    int level = tower.NextFloorIndex();
    if (selection_status == 0) {
        DoNewFloor(FloorChoiceA);
        CloseChoice();
    } else {
        BuildChoiceB();
    }
    // Counts confirms, not floors: it is also sent when an ad has only been started or the coins
    // did not suffice. `isEnter` decides the source that is reported.
    Usager::Record("Build_Select_Pop_Click",
                   {KeyValuePairExt::Paired("level", level),
                    KeyValuePairExt::Paired("source", isEnter ? "enter" : "worker")});
    UIManager::GetInstance().ShowToastBox("工人等级越高，盖楼越快哦", 2);
}

void BuildGameSelectionDialog::BuildChoiceB() {
    int adType = ABHelper::BuildingAdType();
    BuildGameLogic& tower = BuildGameLogic::Instance();
    if (adType == 0) {
        Usager::Record("Build_Select_Pop_Reward_Click",
                       {KeyValuePairExt::Paired("level", tower.NextFloorIndex())});
        // The callback gets its own shared copy of the row and captures no dialog, so it does not
        // depend on the window or on a later change of its fields.
        Row choice = FloorChoiceB;
        rewardAd_.Show(AdPlacement, [choice] {
            BuildGameLogic& model = BuildGameLogic::Instance();
            // Only a floor that was actually started gets the raised income.
            if (DoNewFloor(choice))
                if (auto top = model.TopFloor()) top->AddFlag(FloorData::FLAG_INCOME_INCREASE);
            // Forced, so the tower is written right after the ad even if nothing has marked it as
            // changed. TopFloor() above relies on the started floor being the last in the list.
            model.SaveGame(true);
            CloseChoice();
        });
        // The dialog stays open while the ad runs; the callback closes it.
        return;
    }
    if (adType == 2) {
        // Free of charge, and without the income flag that the ad gives.
        DoNewFloor(FloorChoiceB);
        CloseChoice();
        return;
    }
    // Paid only for a floor that was started.
    if (tower.currency.TrySpend(spend, [this] { return DoNewFloor(FloorChoiceB); }) ==
        CurrencyManager::Spend::TooFewCoins) {
        UIManager::GetInstance().ShowToastBox("资金不够啦，攒点资金再试试吧", 2);
        // Leaves the dialog open, so the player can still take choice A. Other results of TrySpend
        // fall through and close it.
        return;
    }
    CloseChoice();
}

void BuildGameSelectionDialog::BtnClose_OnClick() {
    if (!Visible()) return;
    CloseChoice();
}

}  // namespace game
