/*
 * Shows one withdraw option and decides whether it can be tapped. SetItemData stores the option,
 * clears the old mark, lets SetEndDate prepare the badge text, and then picks the content line and
 * badge by barter and goods type. Update refreshes a running countdown about once a second. A tap
 * passes the checks in ItemDidSelect, marks the item and reports the option to the list's
 * callback.
 */
#include "game/cash/WithdrawValueItem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWidthdrawButtonHelper.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIEffect.h"
#include "game/framework/UIUtils.h"
#include "game/platform/ABHelper.h"
#include "game/redpacket/RedPacketController.h"
#include "game/welfare/TaskHelper.h"

namespace game {

namespace {

constexpr int kOutlineWidth = 4;
const std::string kQuotaFull = "今日名额已满";
const std::string kNewPlayer = "新人专享";

std::string G(float v) {
    return CashWidthdrawButtonHelper::GeneralFloat(v);
}

}  // namespace

void WithdrawValueItem::Describe(engine::FieldVisitor& v) {
    v("content", content);
    v("newIcon", newIcon);
    v("rightArrow", rightArrow);
    v("moneyText", moneyText);
    v("contentText", contentText);
    v("itemButton", itemButton);
}

void WithdrawValueItem::Awake() {
    normalColor = UIUtils::HexColor2Color("#b3a491");
    selectColor = UIUtils::HexColor2Color("#ff3705");
    // Without a badge object both references stay empty, and the badge code skips them.
    if (newIcon) {
        newText = newIcon->GetComponentInChildren<engine::Text>(true);
        newIconImage = newIcon->GetComponent<engine::Image>();
    }
    BindClick(itemButton, this, &WithdrawValueItem::ItemDidSelect);
}

std::string WithdrawValueItem::GetFreeActiveCashText() {
    switch (ABHelper::GetCash03Opt()) {
        case 1:
            return "合成5级工人";
        case 2:
            return "盖好第2层楼";
        default:
            return "免活力值";
    }
}

// False until an option is set, and for options without hourly steps, so Update does nothing for
// those.
bool WithdrawValueItem::CountingDown() const {
    return good && good->HasCashTimePeriod() && !good->EnableTodayWithdrawByTimePeriod();
}

// For sign-in options ticket_num is the number of days needed. With 7 needed, a streak of 7 and an
// active value of 30 this is true; an active value of 29 makes it false. A true result turns the
// badge grey and blocks the tap.
bool WithdrawValueItem::SignInReached() const {
    return good && good->barter == CashWithdrawGood::BARTER_SIGN_IN &&
           good->ticket_num <= static_cast<float>(RedPacketController::GetInstance().signInContinuousNum()) &&
           CashController::GetInstance().ticketNumCache() >= kSignInActiveValueNeeded;
}

bool WithdrawValueItem::BadgeShown() const {
    return newIcon && newIcon->ActiveSelf();
}

std::string WithdrawValueItem::BadgeText() const {
    return newText ? newText->GetText() : std::string();
}

// An empty text leaves the badge's current words in place, which is how a countdown written by
// SetEndDate survives. The colour is applied even when the badge is hidden.
void WithdrawValueItem::SetBadge(bool shown, const std::optional<std::string>& text,
                                 const std::string& color) {
    if (newIcon) newIcon->SetActive(shown);
    if (text && newText) newText->SetText(*text);
    if (newIconImage) newIconImage->SetColor(UIUtils::HexColor2Color(color));
}

void WithdrawValueItem::SetItemData(const CashWithdrawGood& option, Callback cb) {
    good = option;
    callback = std::move(cb);
    // Items are reused for other options, so a mark left from the last use is cleared first.
    SetSelectedState(false);
    // This must run before the badge is chosen below, because it writes to the same text and would
    // overwrite that choice.
    SetEndDate();
    if (moneyText) moneyText->SetText(StringUtils::CashMoneyNoneZero(good->amount) + "元");
    auto setContent = [this](const std::string& text) {
        if (contentText) contentText->SetText(text);
    };
    auto activeValueText = [this] {
        return good->ticket_num > 0 ? engine::Format::Compose("{0}活力值", G(good->ticket_num))
                                    : GetFreeActiveCashText();
    };

    std::string color = BadgeActive;
    if (good->barter == CashWithdrawGood::BARTER_SIGN_IN) {
        int days = RedPacketController::GetInstance().signInContinuousNum();
        if (good->ticket_num > 0) {
            // The streak is capped at the target: 10 days against 7 needed count as 7.
            float reached = std::min(static_cast<float>(days), good->ticket_num);
            setContent(engine::Format::Compose("连续签到{0}天({1}/{2})", G(good->ticket_num), G(reached),
                                               G(good->ticket_num)));
        }
        if (SignInReached()) {
            color = BadgeGrey;
            SetBadge(true, kQuotaFull, color);
        } else {
            SetBadge(false, std::nullopt, color);
        }
    } else if (good->goods_type == CashWithdrawGood::GOODS_TYPE_ONCE) {
        std::optional<std::string> badge;
        // For video options ticket_num is the number of videos, and progress is capped at it: 5
        // watched of 3 shows (3/3).
        if (good->barter == CashWithdrawGood::BARTER_VIDEO) {
            int videos = static_cast<int>(good->ticket_num);
            badge = engine::Format::Compose("看{0}个视频", videos);
            setContent(engine::Format::Compose(
                "今日看{0}个视频\n({1}/{2})", videos,
                std::min(TaskHelper::GetTaskProgress(TaskHelper::KEY_APP_ALL_VIDEO), videos), videos));
        } else {
            badge = kNewPlayer;
            setContent(activeValueText());
        }
        // The daily quota decides for options without hourly steps. CountingDown needs hourly
        // steps, so at most one of this check and the next applies.
        if (!good->HasCashTimePeriod() && !good->EnableTodayWithdraw()) {
            badge = kQuotaFull;
            color = BadgeGrey;
        }
        // A full hourly step keeps its countdown in the badge.
        if (CountingDown()) badge = std::nullopt;
        SetBadge(true, badge, color);
    } else {
        setContent(activeValueText());
        // An option with hourly steps gets no badge in this branch, even while its current step is
        // full.
        if (good->HasCashTimePeriod() || good->EnableTodayWithdraw()) {
            SetBadge(false, std::nullopt, color);
        } else {
            color = BadgeGrey;
            SetBadge(true, kQuotaFull, color);
        }
    }
    // The layout is rebuilt last, once the badge has its final text and visibility.
    if (newIcon) {
        if (auto* rect = newIcon->GetRectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

// Writes the countdown if the hourly step is full, and otherwise the new-player text as a default
// that SetItemData may replace.
void WithdrawValueItem::SetEndDate() {
    if (!good) return;
    if (!good->HasCashTimePeriod() || good->EnableTodayWithdrawByTimePeriod()) {
        if (newText) newText->SetText(kNewPlayer);
        return;
    }
    // Starting at 1 makes the next Update refresh the text at once instead of waiting a second.
    _timer = 1;
    good->UpdateEndDate();
    if (newText) newText->SetText(good->GetTimeString());
}

void WithdrawValueItem::Update(float dt) {
    if (!CountingDown()) return;
    _timer += dt;
    if (_timer < 1) return;
    // endDate is in seconds and the clock in milliseconds, hence the factor: 1700000000 becomes
    // 1700000000000. Once that moment is reached, a new end date is worked out.
    if (good->endDate && *good->endDate * 1000 <= engine::Clock::UnixMillis()) SetEndDate();
    if (newText) newText->SetText(good->GetTimeString());
    // The reset comes last because SetEndDate above sets _timer to 1; resetting earlier would
    // cause another refresh on the next frame.
    _timer = 0;
}

void WithdrawValueItem::SetSelectedState(bool select) {
    selected_ = select;
    if (content) {
        engine::Color color = select ? selectColor : normalColor;
        if (auto* effect = content->GetComponent<UIEffect>()) {
            // Keeps a positive outline width already set on the content and uses 4 otherwise.
            effect->SetOutline(true, color, effect->OutlineWidth > 0 ? effect->OutlineWidth : kOutlineWidth);
        } else {
            UIUtils::AddOutlineEff(content.Get(), color, kOutlineWidth);
        }
    }
    if (rightArrow) rightArrow->SetActive(select);
}

// Refused taps change nothing and do not reach the callback. An option with hourly steps passes
// even when its step is full, so the receiver of the callback has to allow for that.
void WithdrawValueItem::ItemDidSelect() {
    if (!good) return;
    if (SignInReached()) return;
    if (!good->HasCashTimePeriod() && !good->EnableTodayWithdraw()) return;
    // The item marks itself before the callback, and the list then clears the previously selected
    // one.
    SetSelectedState(true);
    if (callback) callback(*good);
}

}  // namespace game
