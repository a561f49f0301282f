/*
 * Runs two dialogs over the models held by InvestmentManager: a list with one row per investment,
 * and a dialog that pays a single return. They share the same InvestmentModel objects, so a change
 * made through the manager shows wherever the model is next drawn. A click on a row starts an
 * investment through the manager or opens the return dialog with the row's model. The return
 * dialog credits the coins, has the manager mark and store the collection, then dispatches
 * EVENT_INVESTMENT_GET_REWARD, which makes the rows redraw. Between events a row refreshes itself
 * on a timer.
 */
#include "game/features/InvestmentAlertUI.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/InvestmentManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIUtils.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

// Applies to each paying button of the return dialog separately; a press on one and then the other
// is caught by taken_.
constexpr int64_t kAntiShakeMs = 1000;

// The id goes into icon names, row object names and usage records alike: id 10001 gives
// "inves_10001" and "Item_10001".
std::string RowId(const InvestmentModel& m) {
    return std::to_string(m.data.id);
}

}  // namespace

// ---- row

void InvestmentAlertItem::Describe(engine::FieldVisitor& v) {
    // adGet and adGeted are not listed, because Awake finds them under adButton.
    v("leftImage", leftImage);
    v("invesButton", invesButton);
    v("adButton", adButton);
    v("getCountText", getCountText);
    v("butonText", butonText);
    v("titleText", titleText);
    v("spendText", spendText);
    v("rewardText", rewardText);
    v("spriteGreen", spriteGreen);
    v("spriteBlue", spriteBlue);
    v("spriteOrange", spriteOrange);
    v("spriteSilver", spriteSilver);
}

// Both buttons lead to one handler, which decides by the model's state; UpdateItem shows just one
// of the two.
void InvestmentAlertItem::Awake() {
    BindClick(invesButton, this, &InvestmentAlertItem::InvesButtonClick);
    BindClick(adButton, this, &InvestmentAlertItem::InvesButtonClick);
    if (adButton) {
        adGet = adButton->Owner()->FindChild("Get");
        adGeted = adButton->Owner()->FindChild("Geted");
    }
    // The callback holds a Ref and tests it, since the listener is kept outside the row. It tests
    // the model too, because the row listens from here on but gets its investment only in
    // UpdateItem.
    engine::Ref<InvestmentAlertItem> self(this);
    rewardListener_ = EventManager::Instance().AddEventListener(BuildGameDefine::EVENT_INVESTMENT_GET_REWARD,
                                                                std::function<void()>([self] {
                                                                    if (self && self->model)
                                                                        self->UpdateItem(self->model);
                                                                }));
}

void InvestmentAlertItem::OnDestroy() {
    if (rewardListener_)
        EventManager::Instance().RemoveEventListener(BuildGameDefine::EVENT_INVESTMENT_GET_REWARD,
                                                     rewardListener_);
    // Zero stands for "not registered", so a second call removes nothing.
    rewardListener_ = 0;
}

// Adds up frame time until the interval in `time` is reached. UpdateTimeState then zeroes the
// timer and may choose another interval for the state it finds.
void InvestmentAlertItem::Update(float dt) {
    if (!model) return;
    timer += dt;
    if (timer >= static_cast<float>(time)) UpdateTimeState();
}

// Draws what stays fixed between events, then leaves the button and countdown to UpdateTimeState.
// A null model empties the row's state but leaves its old texts, and Update then does nothing.
void InvestmentAlertItem::UpdateItem(const std::shared_ptr<InvestmentModel>& m) {
    model = m;
    if (!model) return;
    SetText(titleText, model->data.name);
    if (leftImage)
        if (GameManager* game = GameManager::Instance())
            leftImage->SetSprite(game->GetAchiIcon("inves_" + RowId(*model)));
    if (model->IsBreakfast()) {
        SetShown(adButton, true);
        SetShown(invesButton, false);
        SetText(spendText, "<color=#f83712>免费</color>入股");
        SetText(rewardText,
                engine::Format::Compose("<color=#f83712>立即获得</color>回报<color=#f83712>{0}</color>",
                                        CurrencyManager::GetSuffix(BigInteger(model->data.money))));
    } else {
        // A started investment shows the coins really paid, because GetSpend follows the shop and
        // may have moved since. After collection the row quotes the current price again.
        const BigInteger spend = model->investmenting ? model->GetOriginSpend() : model->GetSpend();
        SetText(spendText,
                engine::Format::Compose("投资<color=#f83712>{0}</color>", CurrencyManager::GetSuffix(spend)));
        SetShown(adButton, false);
        SetShown(invesButton, true);
        // The time here is the investment's whole duration, not what remains; the countdown is on
        // the button.
        SetText(rewardText, engine::Format::Compose(
                                "<color=#f83712>{0}</color>后回报<color=#f83712>{1}</color>",
                                model->GetTimeString(), CurrencyManager::GetSuffix(model->GetReward())));
    }
    UpdateTimeState();
}

// A null sprite keeps the image's present one and changes only the tint.
void InvestmentAlertItem::SetButton(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite,
                                    std::string_view tint) const {
    if (!button) return;
    if (auto* image = button->Owner()->GetComponent<engine::Image>()) {
        if (sprite) image->SetSprite(sprite);
        image->SetColor(UIUtils::HexColor2Color(tint));
    }
}

// Picks the row's state in a fixed order: breakfast, still running, ready to collect, free to
// invest. Running is judged by endTime alone and ready by the flag after that, so at now ==
// endTime a started investment already offers collection.
void InvestmentAlertItem::UpdateTimeState() {
    timer = 0;
    if (!model) return;
    const int64_t now = engine::Clock::UnixSeconds();
    if (model->IsBreakfast()) {
        time = 100;
        // Must come before the count is compared: a list left open past midnight then offers the
        // new day's claims. With count 3, a getCount of 3 shows the closed state, and after the
        // reset the text reads "(0/3)".
        InvestmentManager::Instance().ResetBreakfastOnNewDay();
        if (adGet) adGet->SetActive(true);
        if (adGeted) adGeted->SetActive(false);
        if (model->getCount >= model->data.count) {
            SetText(getCountText, "明日再来");
            SetButton(adButton.Get(), spriteSilver, "ffffff");
        } else {
            SetButton(adButton.Get(), spriteOrange, "ffffff");
            SetText(getCountText, engine::Format::Compose("({0}/{1})", model->getCount, model->data.count));
        }
    } else if (now < model->endTime) {
        UpdateTime();
        SetButton(invesButton.Get(), spriteOrange, "ffffff80");
    } else if (model->investmenting) {
        SetText(butonText, "领取");
        SetButton(invesButton.Get(), spriteOrange, "ffffff");
    } else {
        SetButton(invesButton.Get(), spriteGreen, "ffffff");
        SetText(butonText, "投资");
    }
}

void InvestmentAlertItem::UpdateTime() {
    if (!model) return;
    // Clamped at zero because the clock is read again here and may have passed endTime since the
    // caller's check.
    const int64_t remaining = std::max<int64_t>(0, model->endTime - engine::Clock::UnixSeconds());
    // Each unit is what the larger ones leave over. For 5025 seconds: hours 1, minutes 1425 / 60 =
    // 23, seconds 45, shown as "01:23:45".
    const int64_t hours = remaining % 86400 / 3600, minutes = remaining % 3600 / 60, seconds = remaining % 60;
    switch (model->GetDateStyle()) {
        case DateStyle::Msecond:
            time = 1;
            SetText(butonText, engine::Format::Compose("剩余\n<size=18>{0}</size>",
                                                       engine::Format::Padded(minutes, 2) + ":" +
                                                           engine::Format::Padded(seconds, 2)));
            break;
        case DateStyle::HMsecond:
            time = 1;
            SetText(butonText, engine::Format::Compose("剩余\n<size=18>{0}</size>",
                                                       engine::Format::Padded(hours, 2) + ":" +
                                                           engine::Format::Padded(minutes, 2) + ":" +
                                                           engine::Format::Padded(seconds, 2)));
            break;
        case DateStyle::Day:
            // Days round down, so 172799 seconds still read as 1 day. The text changes rarely, and
            // a refresh every 10 seconds is enough to switch to the hour countdown soon after the
            // last full day ends.
            time = 10;
            SetText(butonText, engine::Format::Compose("剩余\n<size=18>{0}天</size>", remaining / 86400));
            break;
        default:
            time = 100;
            break;
    }
}

// Works out the state afresh instead of relying on what the button shows, which can be up to
// `time` seconds old. A used-up breakfast or a running investment returns before anything is
// recorded.
void InvestmentAlertItem::InvesButtonClick() {
    if (!model) return;
    std::string action;
    if (model->IsBreakfast()) {
        InvestmentManager::Instance().ResetBreakfastOnNewDay();
        if (model->getCount >= model->data.count) return;
        BreakfastAd();
        action = "get";
    } else if (engine::Clock::UnixSeconds() < model->endTime) {
        return;
    } else if (model->investmenting) {
        UIManager::GetInstance().ShowDialog(InvestmentRewardAlertUI::DialogId, model, true);
        action = "get";
    } else {
        InvestmentManager::Instance().StartInvestment(*model);
        // StartInvestment tells its outcome only by toast, so the redraw and the "invest" record
        // follow whether or not it went through.
        UpdateItem(model);
        action = "invest";
    }
    Usager::Record("Invest_Pop_Click", {KeyValuePairExt::Paired("type", action),
                                        KeyValuePairExt::Paired("source", RowId(*model))});
}

// The breakfast's claim is not counted here but in GetedInvestmentReward, once the return is
// taken; closing the return dialog leaves the claim unused.
void InvestmentAlertItem::BreakfastAd() {
    // The callback keeps the model itself and not the row, so the return dialog can open even if
    // the row is gone or shows another investment by then.
    std::shared_ptr<InvestmentModel> m = model;
    AdsHelper::ShowRewardAd(InvestmentRewardAlertUI::AdPlacement, {}, NoticeUI::ShowVideoNotReady, {}, [m] {
        UIManager::GetInstance().ShowDialog(InvestmentRewardAlertUI::DialogId, m, true);
    });
}

// ---- list

void InvestmentAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("investmentItem", investmentItem);
    v("contentParent", contentParent);
    v("closeButton", closeButton);
}

void InvestmentAlertUI::InitUIComponents() {
    BindClick(closeButton, this, &InvestmentAlertUI::ClosePage);
    if (GameManager* game = GameManager::Instance()) game->LoadAchiAtlas();
    // Copies the list of pointers, not the models: the manager's changes to an investment are seen
    // here, while a later change to its list is not.
    models = InvestmentManager::Instance().investmentModels;
    if (!investmentItem || !contentParent) return;
    for (size_t i = 0; i < models.size(); ++i) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(investmentItem.Get(), contentParent.Get());
        if (!copy) continue;
        copy->SetName("Item_" + RowId(*models[i]));
        copy->GetTransform()->SetLocalScale(1.0f);
        copy->SetActive(true);
        // Rows are appended in the order of `models`, because OnShow pairs the two by position.
        // The component may be missing from a copy, so OnShow tests each entry.
        _items.emplace_back(copy->GetComponent<InvestmentAlertItem>());
    }
}

void InvestmentAlertUI::OnShow() {
    // Runs before the rows are drawn, so that a breakfast claimed yesterday opens with its full
    // count.
    InvestmentManager::Instance().ResetBreakfastOnNewDay();
    for (size_t i = 0; i < _items.size() && i < models.size(); ++i)
        if (_items[i]) _items[i]->UpdateItem(models[i]);
    Usager::Record("Invest_Pop_Show",
                   {KeyValuePairExt::Paired("type", InvestmentManager::Instance().HasInvestingOrGet())});
}

void InvestmentAlertUI::OnClose(bool) {
    Usager::Record("Invest_Pop_Close");
}

void InvestmentAlertUI::ClosePage() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

// ---- return dialog

void InvestmentRewardAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("contentText", contentText);
    v("adImage", adImage);
    v("buttonText", buttonText);
    v("getButton", getButton);
    v("rewardButton", rewardButton);
    v("closeButton", closeButton);
}

// Only the two paying buttons get the anti-shake listener; closing pays nothing and is bound
// plainly.
void InvestmentRewardAlertUI::InitUIComponents() {
    BindClick(closeButton, this, &InvestmentRewardAlertUI::CloseButtonClick);
    engine::Ref<InvestmentRewardAlertUI> self(this);
    if (rewardButton)
        OnAntiShakeClickListener::AddAntiShakeListener(
            rewardButton->onClick,
            [self] {
                if (self) self->GetRewardButtonClick();
            },
            kAntiShakeMs);
    if (getButton)
        OnAntiShakeClickListener::AddAntiShakeListener(
            getButton->onClick,
            [self] {
                if (self) self->GetReward();
            },
            kAntiShakeMs);
}

void InvestmentRewardAlertUI::OnShow() {
    // The pointer form of any_cast gives null for an empty parameter or another type instead of
    // throwing. Callers must therefore pass exactly a std::shared_ptr<InvestmentModel>, not a raw
    // pointer or a reference.
    const auto* param = std::any_cast<std::shared_ptr<InvestmentModel>>(&paramData);
    model = param ? *param : nullptr;
    // Cleared on each showing, otherwise a window shown again could not pay its next return.
    taken_ = false;
    if (!model) {
        engine::Log::Error("InvestmentRewardAlertUI: opened without an investment");
        return;
    }
    BigInteger amount;
    // The breakfast has a single choice, so the plain collect button is hidden and the main button
    // pays. Other investments offer both: plain collection, or double after a video.
    if (model->IsBreakfast()) {
        if (adImage) adImage->Owner()->SetActive(false);
        if (buttonText) buttonText->SetAlignment(engine::TextAnchor::MiddleLeft);
        SetText(buttonText, "开心收下");
        SetShown(getButton, false);
        amount = BigInteger(model->data.money);
    } else {
        if (adImage) adImage->Owner()->SetActive(true);
        if (buttonText) buttonText->SetAlignment(engine::TextAnchor::MiddleCenter);
        SetText(buttonText, "翻倍领取");
        SetShown(getButton, true);
        amount = model->GetReward();
    }
    SetText(contentText, engine::Format::Compose("投资回报<color=#f83712>{0}</color>",
                                                 CurrencyManager::GetSuffix(amount)));
    Usager::Record("Invest_Pop_Show", {KeyValuePairExt::Paired("source", RowId(*model))});
}

void InvestmentRewardAlertUI::GetRewardButtonClick() {
    if (!model) return;
    // The breakfast's video was already watched before this dialog opened (see BreakfastAd), so
    // its return is paid at once and undoubled.
    if (model->IsBreakfast()) {
        AddReward(false);
        return;
    }
    engine::Ref<InvestmentRewardAlertUI> self(this);
    // The video ends later, when the window may be gone, hence the tested Ref. Nothing is paid or
    // marked until then.
    AdsHelper::ShowRewardAd(AdPlacement, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
        if (self) self->AddReward(true);
    });
}

void InvestmentRewardAlertUI::GetReward() {
    AddReward(false);
}

void InvestmentRewardAlertUI::CloseButtonClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

// Pays at most once per showing: taken_ is set before anything else happens, so a late video
// callback after a plain collection does nothing.
void InvestmentRewardAlertUI::AddReward(bool doub) {
    if (!model || taken_) return;
    taken_ = true;
    std::shared_ptr<InvestmentModel> m = model;
    // Must be read before GetedInvestmentReward, which clears the paid amount and would leave a
    // return based on the current price. With 6000 paid and a multiplier of 3 this is 18000, or
    // 36000 doubled.
    BigInteger amount = m->GetReward();
    if (doub) amount = amount * 2;
    BuildGameLogic::Instance().currency.AddCoins(amount);
    if (EffectManager* effects = EffectManager::instance())
        effects->PlayCoinEff(doub ? DoubledCoinEffectDelay : 0);
    InvestmentManager::Instance().GetedInvestmentReward(*m);
    UIManager::GetInstance().CloseDialog(DialogId);
    // Sent only after the manager has updated the model, since the rows redraw from it straight
    // from this event's listener.
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_INVESTMENT_GET_REWARD);
    Usager::Record("Invest_Get_Pop_Btn", {KeyValuePairExt::Paired("source", RowId(*m)),
                                          KeyValuePairExt::Paired("btn", doub ? "double" : "get")});
}

void InvestmentRewardAlertUI::OnClose(bool) {
    Usager::Record("Invest_Get_Pop_Close");
}

}  // namespace game
