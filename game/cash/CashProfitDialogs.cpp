/*
 * Shows the outcome of a fu-cat draw and two simple notices, for a conversion and for the
 * introduction. Static openers pack their arguments into a ParamMap and hand it to UIManager with
 * a dialog id; the window reads them back from paramData when it is shown. In the merge result,
 * Awake finds the widgets that InitUIComponents binds and OnPreShow fills, so it has to run first.
 * The two notices share a base class that handles closing and the source, and differ in id, button
 * name and usage event.
 */
#include "game/cash/CashProfitDialogs.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cash/BuildGameCashProfitUI.h"
#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitController.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

// ---- merge result ----

void CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(bool resultWorker, const std::string& awardType,
                                                              float bonusValue, const std::string& coinsText,
                                                              int level) {
    // OnPreShow reads these back as std::string, so an entry of another type or under another key
    // would not be found. Level 50 travels as "50".
    ParamMap param{{"resultWorker", std::string(resultWorker ? "True" : "False")},
                   {"awardType", awardType},
                   {"bonusValue", engine::Format::Compose("{0}", bonusValue)},
                   {"coinsText", coinsText},
                   {"level", std::to_string(level)}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

// Only the two fields set in the template are listed here; the other references are found by path
// in Awake.
void CashProfitMergeResultAleartUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("cashProfitSprites", cashProfitSprites);
    v("cashProfit", cashProfit);
}

void CashProfitMergeResultAleartUI::Awake() {
    engine::SceneObject* root = Owner();
    closeBtn = FindComponent<engine::Button>(root, "Panel/CloseBtn");
    gotoBtn = FindComponent<engine::Button>(root, "Panel/GotoBtn");
    confirmBtn = FindComponent<engine::Button>(root, "Panel/ConfirmBtn");
    titleText = FindComponent<engine::Text>(root, "Panel/Title");
    tipText = FindComponent<engine::Text>(root, "Panel/Tip");
    workerImage = FindComponent<engine::Image>(root, "Panel/Worker");
    moneyGo = root->FindChild("Panel/Money");
    // Sprites are matched to types by position: the first is "chang" and the fifth "he". This
    // order differs from CashProfitApi::MY_FU_CAT_LIST, so the template must follow this list.
    // With fewer than five sprites, the last types get no entry.
    const std::vector<std::string> types = {"chang", "ma", "xu", "zheng", "he"};
    for (size_t i = 0; i < types.size() && i < cashProfitSprites.size(); ++i)
        cashProfitSpriteDic[types[i]] = cashProfitSprites[i];
}

// The close and confirm buttons do the same thing. OnPreShow shows the confirm button for coins
// and the goto button for a fu-cat.
void CashProfitMergeResultAleartUI::InitUIComponents() {
    auto close = [] { UIManager::GetInstance().CloseDialog(DialogId); };
    BindClick(closeBtn, close);
    BindClick(confirmBtn, close);
    BindClick(gotoBtn, this, &CashProfitMergeResultAleartUI::OnGotoClick);
}

// Turns the parameters into one of two layouts. A missing "resultWorker" reads as "" and so gives
// the coin layout. Visibility is set both ways for each widget, so it does not depend on how the
// widget was left.
void CashProfitMergeResultAleartUI::OnPreShow() {
    resultWorker = ParamGet<std::string>(paramData, "resultWorker").value_or("") == "True";
    awardType = ParamGet<std::string>(paramData, "awardType").value_or("");
    coinsText = ParamGet<std::string>(paramData, "coinsText").value_or("");
    level = ParamGet<std::string>(paramData, "level").value_or("");

    SetShown(workerImage ? workerImage->Owner() : nullptr, resultWorker);
    SetShown(moneyGo.Get(), !resultWorker);
    SetShown(gotoBtn ? gotoBtn->Owner() : nullptr, resultWorker);
    SetShown(confirmBtn ? confirmBtn->Owner() : nullptr, !resultWorker);
    if (resultWorker) {
        // A type without a sprite leaves the image as it is; find is used because operator[] would
        // add an empty entry.
        auto sprite = cashProfitSpriteDic.find(awardType);
        if (workerImage && sprite != cashProfitSpriteDic.end()) workerImage->SetSprite(sprite->second);
        if (titleText) titleText->SetText("恭喜获得分红工人");
        // An unknown type has no name: the tip says a worker was won.
        std::string name = CashProfitApi::FuCatName(awardType);
        if (tipText) tipText->SetText(name.empty() ? "分红工人" : name);
    } else {
        if (titleText) titleText->SetText("恭喜获得金币奖励");
        if (tipText)
            tipText->SetText(engine::Format::Compose(
                "恭喜获得<color=#fa471b><size=40><b>{0}</b></size></color>金币", coinsText));
    }
    // The level is compared as text, so "50" refreshes the panel, while "49" or a missing level
    // hides it.
    if (BuildGameCashProfitUI* panel = cashProfit.Get()) {
        if (level == std::to_string(CashProfitController::GET_FU_CAT_DEFAULT_LEVEL))
            panel->Refresh();
        else
            panel->Owner()->SetActive(false);
    }
    // Only a fu-cat has a type to report, so the coin event leaves out "worker".
    if (resultWorker)
        Usager::Record("MoneyBuild_Worker_Pop_Show", {KeyValuePairExt::Paired("type", "worker"),
                                                      KeyValuePairExt::Paired("worker", awardType),
                                                      KeyValuePairExt::Paired("level", level)});
    else
        Usager::Record("MoneyBuild_Worker_Pop_Show",
                       {KeyValuePairExt::Paired("type", "coin"), KeyValuePairExt::Paired("level", level)});
}

// The same "result" goes to the main page as its source and into the usage event; change both
// together so that they agree.
void CashProfitMergeResultAleartUI::OnGotoClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
    CashProfitController::GetInstance().ShowCashProfitMainPage("result");
    Usager::Record("MoneyBuild_Enter_Click", {KeyValuePairExt::Paired("source", "result")});
}

// ---- convert and intro ----

void CashProfitSourceDialog::Open(const std::string& id, const std::string& source) {
    ParamMap param{{"source", source}};
    UIManager::GetInstance().ShowDialog(id, param, true);
}

// The derived class supplies the button name and the id. The handler holds a copy of the id and
// not the dialog itself, and the listener number is kept for DestroyUIComponents.
void CashProfitSourceDialog::InitUIComponents() {
    if (auto* b = FindComponent<engine::Button>(Owner(), CloseButtonName()))
        listener_ = BindClick(b, [id = Id()] { UIManager::GetInstance().CloseDialog(id); });
}

// Finds the button again by name, as no reference to it is kept, and removes just the listener
// added by InitUIComponents. Without this, another InitUIComponents on the same button would add a
// second one.
void CashProfitSourceDialog::DestroyUIComponents() {
    if (auto* b = FindComponent<engine::Button>(Owner(), CloseButtonName()))
        b->onClick.RemoveListener(listener_);
    listener_ = 0;
}

// The source must be read before RecordShow, which in CashProfitCatConvertDialog sends it.
void CashProfitSourceDialog::OnShow() {
    source = ParamGet<std::string>(paramData, "source").value_or("");
    RecordShow();
}

// The source is sent under the key "type": opened with "progress", the event carries type =
// "progress".
void CashProfitCatConvertDialog::RecordShow() const {
    Usager::Record("MoneyBuild_Get_Pop_Show", {KeyValuePairExt::Paired("type", source)});
}

void CashProfitIntroDialog::RecordShow() const {
    Usager::Record("MoneyBuild_Progress_How_Show", {});
}

}  // namespace game
