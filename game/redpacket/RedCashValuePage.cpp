/*
 * Shows the cash-value challenge and redraws it from RedCashValueManager, which holds the
 * collected value, the claim count and the time left. A press on a claim button goes through
 * GetCashClick to the video, whose close callback reaches AddReward; that makes the claim and
 * hands the earlier value to RefreshData. RefreshData redraws the rank rows, the bar and the
 * buttons together, and its argument is where the bar starts moving from. The countdown text runs
 * apart from this, from Update through UpdateTime, which also sets how long to wait for the next
 * refresh.
 */
#include "game/redpacket/RedCashValuePage.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIEffect.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/lottery/Lottery.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedCashPacketDialog.h"
#include "game/redpacket/RedCashRankItem.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/redpacket/RedCashValueViews.h"

namespace game {

namespace {

// "mm:ss" or "hh:mm:ss" of whole seconds.
std::string Clock(int64_t seconds, bool hours) {
    // Time left turns negative once the challenge is over, so it is held at zero here.
    if (seconds < 0) seconds = 0;
    // 3725 seconds give "02:05" without hours and "01:02:05" with them.
    std::string ms =
        engine::Format::Padded(seconds / 60 % 60, 2) + ":" + engine::Format::Padded(seconds % 60, 2);
    // Hours wrap at 24, so whole days are dropped: 90000 seconds read "01:00:00".
    return hours ? engine::Format::Padded(seconds / 3600 % 24, 2) + ":" + ms : ms;
}

}  // namespace

// bottomBtnText, _items and models are not listed, because Awake, InitUIComponents and RefreshData
// fill them in code.
void RedCashValuePage::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("cashText", cashText);
    v("progress", progress);
    v("sliderText", sliderText);
    v("dayText", dayText);
    v("redPacket", redPacket);
    v("rightArrow", rightArrow);
    v("bottomArrow", bottomArrow);
    v("topGetBtn", topGetBtn);
    v("bottomGetBtn", bottomGetBtn);
    v("buttonText", buttonText);
    v("cashContent", cashContent);
    v("cashItem", cashItem);
    v("time", time);
    v("cashButton", cashButton);
    v("ruleButton", ruleButton);
    v("closeButton", closeButton);
    v("bottomBtnEffect", bottomBtnEffect);
}

// With no bottom button the label reference stays empty, which StyleButton accepts.
void RedCashValuePage::Awake() {
    if (bottomGetBtn)
        bottomBtnText =
            engine::Ref<engine::Text>(bottomGetBtn->Owner()->GetComponentInChildren<engine::Text>());
}

void RedCashValuePage::InitUIComponents() {
    // The last argument names the page as owner, the handle by which DestroyUIComponents removes
    // the listener. The lambda holds a bare pointer to the page, so that removal must come before
    // the page is gone.
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_REDCASH_GET_EVENT, [this] { RedCashGet(); }, this);
    if (cashItem && cashContent) {
        // The rows are cloned once and reused; RefreshData just shows, hides and fills them.
        for (int i = 0; i < kRows; ++i) {
            engine::SceneObject* row = engine::SceneObject::Instantiate(cashItem.Get(), cashContent->Owner());
            row->GetTransform()->SetLocalScale({1, 1, 1});
            row->SetActive(true);
            _items.emplace_back(row);
        }
        // The template is hidden after the cloning and is not in _items, so RefreshData does not
        // bring it back.
        cashItem->SetActive(false);
    }
    // Both claim buttons take the same road; the flag changes nothing but the button name in the
    // usage record.
    BindClick(topGetBtn, this, [](RedCashValuePage& p) { p.GetCashClick(true); });
    BindClick(bottomGetBtn, this, [](RedCashValuePage& p) { p.GetCashClick(false); });
    BindClick(cashButton, this, &RedCashValuePage::CashButtonClick);
    BindClick(ruleButton, this, &RedCashValuePage::RuleButtonClick);
    BindClick(closeButton, this, &RedCashValuePage::CloseButtonClick);
}

void RedCashValuePage::DestroyUIComponents() {
    EventManager::Instance().RemoveEventListeners(this);
    // A braced list needs one element type, so the two ButtonEx pointers are cast to the Button
    // pointer that the others already are.
    for (auto* button :
         {static_cast<engine::Button*>(topGetBtn.Get()), static_cast<engine::Button*>(bottomGetBtn.Get()),
          cashButton.Get(), ruleButton.Get(), closeButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void RedCashValuePage::OnShow() {
    RedCashValueViews::Preload();
    RedCashValueManager& manager = RedCashValueManager::Instance();
    // The first claim goes straight to the manager, without video or toast. It must come before
    // RefreshData, which then draws the new amount with the bar rising from 0.
    if (manager.IsFirstOpen()) manager.GetCurrentValue();
    RefreshData(0);
    using P = KeyValuePairExt;
    // The division drops part days: 216000 seconds left, two and a half days, are recorded as 2.
    Usager::Record("Money_100_Page_Show",
                   {P::Paired("num", manager.currentModel.currentValue),
                    P::Paired("day", static_cast<int>(manager.GetTimeLeft() / (24 * 3600)))});
}

void RedCashValuePage::Update(float dt) {
    timer += dt;
    // The wait is whatever the last UpdateTime chose, not a fixed second.
    if (timer < time) return;
    UpdateTime();
    timer = 0;
}

// Texts that show seconds are refreshed every second, the day count every 10 seconds, and the
// fixed texts every 100.
void RedCashValuePage::UpdateTime() {
    RedCashValueManager& manager = RedCashValueManager::Instance();
    int64_t left = manager.GetTimeLeft();
    std::string text;
    switch (manager.GetDateStyle()) {
        case DateStyle::None:
            text = "5天后失效";
            time = 100;
            break;
        case DateStyle::Finish:
            text = "00:00:00后现金失效";
            time = 100;
            break;
        case DateStyle::Msecond:
            text = Clock(left, false) + "后现金失效";
            time = 1;
            break;
        case DateStyle::HMsecond:
            text = Clock(left, true) + "后现金失效";
            time = 1;
            break;
        case DateStyle::Day:
            // Whole days, rounded down: 200000 seconds read as 2 days.
            text = std::to_string(left / (24 * 3600)) + "天后现金失效";
            time = 10;
            break;
    }
    if (dayText) dayText->SetText(text);
}

void RedCashValuePage::GetCashClick(bool isTop) {
    // The video closes much later than the click, so the callback holds a Ref and tests it instead
    // of using a bare pointer to a page that may be gone.
    engine::Ref<RedCashValuePage> self(this);
    RedCashValueViews::GetCash(isTop ? "get" : "rank", [self] {
        if (self) self->AddReward();
    });
}

void RedCashValuePage::AddReward() {
    // The claim is made while the argument is evaluated, so RefreshData already reads the new
    // total and gets the old one as the start of the bar.
    RefreshData(RedCashValueViews::MakeClaim());
}

void RedCashValuePage::CashButtonClick() {
    UIManager::GetInstance().ShowDialog(RedCashPacketDialog::DialogPath, {}, true);
    Usager::Record("Money_100_Cash_Click");
}

void RedCashValuePage::RuleButtonClick() {
    Lottery::GetInstance().gotoRuleActivity("building_100_amount", "RedCash");
}

void RedCashValuePage::CloseButtonClick() {
    UIManager::GetInstance().CloseDialog(DialogPath);
}

void RedCashValuePage::RedCashGet() {
    // Start and end of the bar are the same value here, so it jumps to the total without a visible
    // run.
    RefreshData(RedCashValueManager::Instance().currentModel.currentValue);
}

void RedCashValuePage::RefreshData(float from) {
    // The list comes sorted from high to low, so the index plus one is the rank.
    models = RedCashValueManager::Instance().GetCashRankList();
    for (size_t i = 0; i < _items.size(); ++i) {
        engine::SceneObject* row = _items[i].Get();
        if (!row) continue;
        // With 7 entries rows 0 to 6 are shown and 7 to 9 hidden; entries beyond the tenth row are
        // not drawn.
        row->SetActive(i < models.size());
        if (i >= models.size()) continue;
        if (auto* item = row->GetComponent<RedCashRankItem>())
            item->UpdateItem(models[i], static_cast<int>(i) + 1);
    }
    UpdateProgress(from);
    // Asking this anew at each redraw also picks up a new day, since the count behind it is
    // renewed when the local date changes.
    bool available = RedCashValueViews::Available();
    if (bottomBtnEffect) bottomBtnEffect->SetEnabled(available);
    SetShown(redPacket, available);
    SetShown(rightArrow, available);
    SetShown(bottomArrow, available);
    RedCashValueViews::StyleButton(topGetBtn.Get(), buttonText.Get(), available, "领更多现金");
    RedCashValueViews::StyleButton(bottomGetBtn.Get(), bottomBtnText.Get(), available, "领现金冲榜");
}

void RedCashValuePage::UpdateProgress(float from) {
    RedCashValueViews::UpdateProgress(progress, sliderText, cashText, from);
}

}  // namespace game
