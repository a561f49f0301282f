/*
 * Plays one event in two pages: the event with its two options, then the result of the chosen one,
 * which may gain or cost coins. OnPreShow fills the first page from the event model, ChooseOption
 * switches to the second, and the buttons there lead to OptionReward with or without a video.
 * OptionReward settles a choice once, guarded by rewarded_, whether a button, the ad callback or
 * the back key gets there first. OnClose ends the event in the manager and removes the native ad.
 */
#include "game/features/GameEventAleartUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GameEventManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

// Follows the codes OptionReward acts on: 1 gains coins, 2 loses them, and other values do
// nothing.
const char* ResultName(int resultBtn) {
    return resultBtn == 1 ? "reward" : resultBtn == 2 ? "loss" : "none";
}

}  // namespace

void GameEventAleartUI::FindWidgets() {
    // InitUIComponents and OnPreShow both call this; whichever comes first does the search and the
    // other returns here.
    if (found_) return;
    found_ = true;
    engine::SceneObject* root = Owner();
    mainTitleText = FindWidget<engine::Text>(root, "MainRoot/Title");
    mainDescText = FindWidget<engine::Text>(root, "MainRoot/Desc");
    mainOption1Btn = FindWidget<engine::Button>(root, "MainRoot/Option1");
    mainOption2Btn = FindWidget<engine::Button>(root, "MainRoot/Option2");
    mainOption1Text = FindWidget<engine::Text>(root, "MainRoot/Option1/Text");
    mainOption2Text = FindWidget<engine::Text>(root, "MainRoot/Option2/Text");
    optionDescText = FindWidget<engine::Text>(root, "OptionRoot/Desc");
    optionCloseBtn = FindWidget<engine::Button>(root, "OptionRoot/CloseBtn");
    for (size_t i = 0; i < optionBtnList.size(); ++i)
        optionBtnList[i] = FindWidget<engine::Button>(root, "OptionRoot/Option" + std::to_string(i) + "Btn");
    // Icon paths count from 1 while the button paths above count from 0: iconTypeList[0] is
    // "Icon1", but optionBtnList[0] is "Option0Btn".
    for (size_t i = 0; i < iconTypeList.size(); ++i)
        iconTypeList[i] = FindWidget<engine::Image>(root, "MainRoot/Icon" + std::to_string(i + 1));
    mainRoot = FindWidget<engine::SceneObject>(root, "MainRoot");
    optionRoot = FindWidget<engine::SceneObject>(root, "OptionRoot");
    adArea = FindWidget<engine::RectTransform>(root, "OptionRoot/AdArea");
}

void GameEventAleartUI::InitUIComponents() {
    FindWidgets();
    BindClick(mainOption1Btn, this, [](GameEventAleartUI& dialog) { dialog.ChooseOption(1); });
    BindClick(mainOption2Btn, this, [](GameEventAleartUI& dialog) { dialog.ChooseOption(2); });
    // Button 0 belongs to a result without effect, button 1 to a gain and button 2 to a loss. The
    // last two play a video that doubles the gain or waives the loss; the close button accepts the
    // result as it is.
    BindClick(optionBtnList[0], this, &GameEventAleartUI::TakeWithoutVideo);
    BindClick(optionCloseBtn, this, &GameEventAleartUI::TakeWithoutVideo);
    BindClick(optionBtnList[1], this, &GameEventAleartUI::TakeWithVideo);
    BindClick(optionBtnList[2], this, &GameEventAleartUI::TakeWithVideo);
}

int GameEventAleartUI::EventTitle() const {
    // 0 stands for a missing event and matches no icon, since icons start at title 1.
    return currentEvent && currentEvent->eventData ? currentEvent->eventData->title : 0;
}

void GameEventAleartUI::OnPreShow() {
    FindWidgets();
    // State of the previous showing must go: a rewarded_ left true would keep this event's choice
    // from being settled.
    rewarded_ = false;
    currentOption = nullptr;
    chosenId_ = 0;
    currentEvent = ParamGet<GameEventModel>(paramData, "eventModel");
    if (!currentEvent || !currentEvent->eventData)
        engine::Log::Error("GameEventAleartUI: shown without an event");
    SetShown(mainRoot.Get(), true);
    SetShown(optionRoot.Get(), false);
    const int title = EventTitle();
    if (engine::Text* t = mainTitleText.Get()) t->SetText(title == 1 ? "突发事件" : "小道消息");
    // Title 2 shows iconTypeList[1] alone; a title without an icon, such as 0, hides them all.
    for (size_t i = 0; i < iconTypeList.size(); ++i)
        if (engine::Image* icon = iconTypeList[i].Get())
            icon->Owner()->SetActive(title == static_cast<int>(i) + 1);
    if (engine::Text* t = mainDescText.Get())
        t->SetText(currentEvent && currentEvent->eventData ? currentEvent->eventData->desc : std::string());

    // An event may carry fewer than two options. The bounds check turns a missing one into null,
    // which leaves its button text blank and which ChooseOption accepts.
    auto optionAt = [this](size_t i) -> std::shared_ptr<const GameEventOptionsData> {
        if (!currentEvent || i >= currentEvent->options.size()) {
            engine::Log::Error(
                "GameEventAleartUI: event " +
                std::to_string(currentEvent && currentEvent->eventData ? currentEvent->eventData->id : 0) +
                " has no option " + std::to_string(i + 1));
            return nullptr;
        }
        return GameEventManager::GetEventOptionData(currentEvent->options[i]);
    };
    option1Data = optionAt(0);
    option2Data = optionAt(1);
    if (engine::Text* t = mainOption1Text.Get()) t->SetText(option1Data ? option1Data->title : std::string());
    if (engine::Text* t = mainOption2Text.Get()) t->SetText(option2Data ? option2Data->title : std::string());
    // The back key is held off until an option is chosen, as there is no result to settle before
    // that.
    canBack = false;
}

// The index is 1 or 2, while the options list counts from 0, so index 2 takes options[1].
// chosenId_ is kept apart from the row so that the log and the statistics can name an id whose row
// is missing.
void GameEventAleartUI::ChooseOption(int index) {
    currentOption = index == 1 ? option1Data : option2Data;
    const size_t at = static_cast<size_t>(index - 1);
    chosenId_ = currentEvent && at < currentEvent->options.size() ? currentEvent->options[at] : 0;
    // A choice whose row is missing leads to a result where nothing happens.
    if (!currentOption)
        engine::Log::Error("GameEventAleartUI: no row in GameEventOptions for option " +
                           std::to_string(chosenId_) + "; nothing happens");
    SetShown(mainRoot.Get(), false);
    SetShown(optionRoot.Get(), true);
    const std::string type = EventTitle() == 1 ? "action" : "new";
    const int eventId = currentEvent && currentEvent->eventData ? currentEvent->eventData->id : 0;
    Usager::Record("Event_Pop_Click",
                   {KeyValuePairExt::Paired("type", type), KeyValuePairExt::Paired("id", eventId),
                    KeyValuePairExt::Paired("click", chosenId_)});
    // Other codes fall back to button 0, so one button at most is visible: a resultBtn of 2 shows
    // optionBtnList[2], a resultBtn of 5 shows optionBtnList[0].
    const int resultBtn = currentOption ? currentOption->resultBtn : 0;
    const int shownBtn = resultBtn == 1 || resultBtn == 2 ? resultBtn : 0;
    for (size_t i = 0; i < optionBtnList.size(); ++i)
        if (engine::Button* b = optionBtnList[i].Get())
            b->Owner()->SetActive(static_cast<int>(i) == shownBtn);
    if (engine::Text* t = optionDescText.Get())
        t->SetText(currentOption ? GameEventManager::GetEventOptionDesc(*currentOption) : std::string());
    Usager::Record("Event_Result_Show", {KeyValuePairExt::Paired("type", type),
                                         KeyValuePairExt::Paired("result", ResultName(resultBtn))});
    // From here the back key may close the dialog, and OnClose then settles the result as if no
    // video had been watched.
    canBack = true;
    ShowNativeAd();
}

void GameEventAleartUI::ShowNativeAd() {
    if (ABHelper::HasGameEventAd()) {
        if (AdsHelper::HasCache(NativeAdPlacement))
            AdsHelper::ShowNativeAdOver(NativeAdPlacement, adArea.Get());
        else
            AdsHelper::RequestNativeAd(NativeAdPlacement);
    } else {
        if (engine::RectTransform* area = adArea.Get()) area->Owner()->SetActive(false);
        AdsHelper::RemoveNativeAd();
    }
}

// With an amount of 100, a gain pays 100, or 200 after a video; a loss takes 100, or nothing after
// a video. Without a chosen row nothing happens, and rewarded_ stays false.
void GameEventAleartUI::OptionReward(bool isVedio) {
    if (rewarded_ || !currentOption) return;
    rewarded_ = true;
    const BigInteger amount = GameEventManager::GetEventOptionParam(*currentOption);
    BuildGameLogic& tower = BuildGameLogic::Instance();
    if (currentOption->resultBtn == 1) {
        tower.currency.AddCoins(isVedio ? amount * 2 : amount);
        if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff(0);
    } else if (currentOption->resultBtn == 2 && !isVedio) {
        tower.currency.SubCoins(amount);
        // Sent after SubCoins, so a listener that reads the balance finds it reduced already. The
        // negative flag marks the direction, and num is the amount taken. The args live on this
        // stack frame, so listeners must not keep the pointer.
        ChangeCoinEventArgs args;
        args.num = amount;
        args.negative = true;
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_COIN_CHANGE, this, &args);
    }
}

void GameEventAleartUI::TakeWithoutVideo() {
    OptionReward(false);
    UIManager::GetInstance().CloseDialog(DialogId);
}

void GameEventAleartUI::TakeWithVideo() {
    // Until the last callback runs nothing is settled and the dialog stays open, so the plain
    // result can still be taken.
    engine::Ref<GameEventAleartUI> self(this);
    AdsHelper::ShowRewardAd(AdPlacement, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
        if (!self) return;
        self->OptionReward(true);
        UIManager::GetInstance().CloseDialog(DialogId);
    });
}

void GameEventAleartUI::OnClose(bool back) {
    if (GameEventManager* manager = GameEventManager::Instance()) manager->EndEvent();
    // The buttons settle before they close, so only the back key leaves something to do here;
    // after an earlier settlement the call has no effect.
    if (back) OptionReward(false);
    if (engine::RectTransform* area = adArea.Get()) area->Owner()->SetActive(false);
    AdsHelper::RemoveNativeAd();
}

}  // namespace game
