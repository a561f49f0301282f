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
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const char* path) {
    engine::SceneObject* o = root->FindChild(path);
    return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
}

void SetShown(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Binds the button found by name below `root` to closing `dialogId`; the listener id, 0 without one.
int BindClose(engine::SceneObject* root, const char* name, const std::string& dialogId) {
    engine::SceneObject* o = GameUtils::DeepFindChild(root, name);
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b ? b->onClick.AddListener([dialogId] { UIManager::GetInstance().CloseDialog(dialogId); }) : 0;
}

void Unbind(engine::SceneObject* root, const char* name, int& listener) {
    engine::SceneObject* o = GameUtils::DeepFindChild(root, name);
    if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr)
        b->onClick.RemoveListener(listener);
    listener = 0;
}

}  // namespace

// ---- merge result ----

void CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(bool resultWorker, const std::string& awardType,
                                                              float bonusValue, const std::string& coinsText,
                                                              int level) {
    ParamMap param{{"resultWorker", std::string(resultWorker ? "True" : "False")},
                   {"awardType", awardType},
                   {"bonusValue", engine::Format::Compose("{0}", bonusValue)},
                   {"coinsText", coinsText},
                   {"level", std::to_string(level)}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void CashProfitMergeResultAleartUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("cashProfitSprites", cashProfitSprites);
    v("cashProfit", cashProfit);
}

void CashProfitMergeResultAleartUI::Awake() {
    engine::SceneObject* root = Owner();
    closeBtn = Find<engine::Button>(root, "Panel/CloseBtn");
    gotoBtn = Find<engine::Button>(root, "Panel/GotoBtn");
    confirmBtn = Find<engine::Button>(root, "Panel/ConfirmBtn");
    titleText = Find<engine::Text>(root, "Panel/Title");
    tipText = Find<engine::Text>(root, "Panel/Tip");
    workerImage = Find<engine::Image>(root, "Panel/Worker");
    moneyGo = root->FindChild("Panel/Money");
    const std::vector<std::string> types = {"chang", "ma", "xu", "zheng", "he"};
    for (size_t i = 0; i < types.size() && i < cashProfitSprites.size(); ++i)
        cashProfitSpriteDic[types[i]] = cashProfitSprites[i];
}

void CashProfitMergeResultAleartUI::InitUIComponents() {
    auto close = [] { UIManager::GetInstance().CloseDialog(DialogId); };
    if (closeBtn) closeBtn->onClick.AddListener(close);
    if (confirmBtn) confirmBtn->onClick.AddListener(close);
    BindClick(gotoBtn, this, &CashProfitMergeResultAleartUI::OnGotoClick);
}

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
    if (BuildGameCashProfitUI* panel = cashProfit.Get()) {
        if (level == std::to_string(CashProfitController::GET_FU_CAT_DEFAULT_LEVEL))
            panel->Refresh();
        else
            panel->Owner()->SetActive(false);
    }
    if (resultWorker)
        Usager::Record("MoneyBuild_Worker_Pop_Show", {KeyValuePairExt::Paired("type", "worker"),
                                                      KeyValuePairExt::Paired("worker", awardType),
                                                      KeyValuePairExt::Paired("level", level)});
    else
        Usager::Record("MoneyBuild_Worker_Pop_Show",
                       {KeyValuePairExt::Paired("type", "coin"), KeyValuePairExt::Paired("level", level)});
}

void CashProfitMergeResultAleartUI::OnGotoClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
    CashProfitController::GetInstance().ShowCashProfitMainPage("result");
    Usager::Record("MoneyBuild_Enter_Click", {KeyValuePairExt::Paired("source", "result")});
}

// ---- convert ----

void CashProfitCatConvertDialog::ShowProfitCatConvertDialog(const std::string& source) {
    ParamMap param{{"source", source}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void CashProfitCatConvertDialog::InitUIComponents() {
    listener_ = BindClose(Owner(), "BtnConfirm", DialogId);
}

void CashProfitCatConvertDialog::DestroyUIComponents() {
    Unbind(Owner(), "BtnConfirm", listener_);
}

void CashProfitCatConvertDialog::OnShow() {
    source = ParamGet<std::string>(paramData, "source").value_or("");
    Usager::Record("MoneyBuild_Get_Pop_Show", {KeyValuePairExt::Paired("type", source)});
}

// ---- intro ----

void CashProfitIntroDialog::ShowIntroDialog(const std::string& source) {
    ParamMap param{{"source", source}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void CashProfitIntroDialog::InitUIComponents() {
    listener_ = BindClose(Owner(), "BtnClose", DialogId);
}

void CashProfitIntroDialog::DestroyUIComponents() {
    Unbind(Owner(), "BtnClose", listener_);
}

void CashProfitIntroDialog::OnShow() {
    source = ParamGet<std::string>(paramData, "source").value_or("");
    Usager::Record("MoneyBuild_Progress_How_Show", {});
}

}  // namespace game
