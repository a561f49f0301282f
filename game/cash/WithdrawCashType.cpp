/*
 * Switches between the two payout channels by outlining the chosen button and reporting the choice
 * through a callback. Awake prepares the colours and click handlers, UpdatePayType stores the
 * callback and resets the mark, and a tap moves the mark before it calls back.
 */
#include "game/cash/WithdrawCashType.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIEffect.h"
#include "game/framework/UIUtils.h"

namespace game {

namespace {
constexpr int kOutlineWidth = 4;
}

void WithdrawCashType::Describe(engine::FieldVisitor& v) {
    v("aliPay", aliPay);
    v("wechatPay", wechatPay);
}

void WithdrawCashType::Awake() {
    normalColor = UIUtils::HexColor2Color("#b3a491");
    selectColor = UIUtils::HexColor2Color("#ff3705");
    BindClick(aliPay, this, &WithdrawCashType::AliPayButtonClick);
    BindClick(wechatPay, this, &WithdrawCashType::WechatPayButtonClick);
}

// Setting the mark here does not run the callback, so the caller has to bring its own current
// channel in line with WeChat and fill the lists itself.
void WithdrawCashType::UpdatePayType(bool ali, bool wechat, Callback cb) {
    callback = std::move(cb);
    if (aliPay) aliPay->Owner()->SetActive(ali);
    if (wechatPay) wechatPay->Owner()->SetActive(wechat);
    SetSelectedState(aliPay.Get(), false);
    SetSelectedState(wechatPay.Get(), true);
}

void WithdrawCashType::SetSelectedState(engine::Button* button, bool selected) {
    if (!button) return;
    engine::SceneObject* object = button->Owner();
    engine::Color color = selected ? selectColor : normalColor;
    if (auto* effect = object->GetComponent<UIEffect>()) {
        // An outline width above 0 already on the button is kept; a width of 0 falls back to 4.
        effect->SetOutline(true, color, effect->OutlineWidth > 0 ? effect->OutlineWidth : kOutlineWidth);
    } else {
        UIUtils::AddOutlineEff(object, color, kOutlineWidth);
    }
    if (engine::SceneObject* arrow = object->FindChild("arrowImage")) arrow->SetActive(selected);
}

void WithdrawCashType::AliPayButtonClick() {
    SetSelectedState(aliPay.Get(), true);
    SetSelectedState(wechatPay.Get(), false);
    if (callback) callback(PayType::ali);
}

void WithdrawCashType::WechatPayButtonClick() {
    SetSelectedState(aliPay.Get(), false);
    SetSelectedState(wechatPay.Get(), true);
    if (callback) callback(PayType::wechat);
}

}  // namespace game
