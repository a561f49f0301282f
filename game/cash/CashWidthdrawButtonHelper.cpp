#include "game/cash/CashWidthdrawButtonHelper.h"

#include <charconv>
#include <functional>

#include "engine/text/Format.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWithdrawInfoDialog.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/cash/WithdrawCashActivePage.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/features/MySettingNew.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"
#include "game/welfare/TaskHelper.h"

namespace game {

namespace {

constexpr float kSignInActiveValueNeeded = 30.0f;

const std::function<void()>& EarnActiveValue() {
    static const std::function<void()> action = [] {
        WithdrawCashActivePage::ShowPage("cash_widthdraw_button");
    };
    return action;
}

const std::function<void()>& GoPlay() {
    static const std::function<void()> action = [] {
        WithdrawCashPage::CloseWithdrawCashPage();
        MySettingNew::CloseSettingPage();
    };
    return action;
}

const std::function<void()>& DoNothing() {
    static const std::function<void()> action = [] {};
    return action;
}

void Tip(const std::string& title, const std::string& tip, const std::string& button,
         const std::function<void()>& action) {
    CashWithdrawTipDialog::ShowDialog(title, tip, button, action);
}

}  // namespace

std::string CashWidthdrawButtonHelper::GeneralFloat(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

void CashWidthdrawButtonHelper::WithdrawCashClickRecord(int num, const std::string& text, bool state) {
    Usager::Record(
        "APP/Me/withdraw_cashout_click",
        {KeyValuePairExt::Paired("item", std::to_string(num)), KeyValuePairExt::Paired("source", text),
         KeyValuePairExt::Paired("type", state ? "True" : "False")});
}

void CashWidthdrawButtonHelper::OnClick(const std::optional<CashWithdrawGood>& selected) {
    if (!selected) return;
    CashWithdrawGood good = *selected;

    if (good.HasCashTimePeriod() && !good.EnableTodayWithdrawByTimePeriod()) {
        std::string text = StringUtils::CashMoneyNoneZero(good.amount) +
                           "元提现名额当前时段已满，距离名额增加还有" + good.GetTimeHmString();
        Tip("提示", text, "好的", DoNothing());
        CashController::GetInstance().QueryCashWithdrawInfo();
        WithdrawCashClickRecord(good.amount, "general", false);
        return;
    }

    CashController& cash = CashController::GetInstance();
    switch (good.barter) {
        case CashWithdrawGood::BARTER_SIGN_IN: {
            int days = RedPacketController::GetInstance().signInContinuousNum();
            if (good.ticket_num > static_cast<float>(days)) {
                UIManager::GetInstance().ShowToastBox(
                    engine::Format::Compose("连续签到满{0}天就能提现啦", GeneralFloat(good.ticket_num)), 2);
                WithdrawCashClickRecord(good.amount, "sign", false);
                return;
            }
            WithdrawCashClickRecord(good.amount, "sign", true);
            if (cash.ticketNumCache() < kSignInActiveValueNeeded) {
                Tip("提示", "活力值满30就可以提现啦，快去领取活力值吧！", "领取活力值", EarnActiveValue());
                return;
            }
            ProcessGoodClick(good);
            return;
        }
        case CashWithdrawGood::BARTER_VIDEO: {
            int videos = TaskHelper::GetTaskProgress(TaskHelper::KEY_APP_ALL_VIDEO);
            if (good.ticket_num > static_cast<float>(videos)) {
                UIManager::GetInstance().ShowToastBox(
                    engine::Format::Compose("看满{0}个视频就能提现啦", GeneralFloat(good.ticket_num)), 2);
                WithdrawCashClickRecord(good.amount, "video", false);
                return;
            }
            WithdrawCashClickRecord(good.amount, "video", true);
            ProcessGoodClick(good);
            return;
        }
        case CashWithdrawGood::BARTER_TICKET: {
            float active = cash.ticketNumCache();
            if (active < good.ticket_num) {
                Tip("活力值不足",
                    engine::Format::Compose("本次提现还差{0}活力值，快去积累活力值吧！",
                                            GeneralFloat(good.ticket_num - active)),
                    "领取活力值", EarnActiveValue());
                WithdrawCashClickRecord(good.amount, "general", false);
                return;
            }
            if (good.ticket_num == 0) {
                int variant = ABHelper::GetCash03Opt();
                if (variant == 2) {
                    auto top = BuildGameLogic::Instance().TopFloorInBusiness();
                    if (!top || top->floorIndex < 2) {
                        Tip("提示", "盖好第2层楼就可以提现啦！", "去盖楼", GoPlay());
                        WithdrawCashClickRecord(good.amount, "general", false);
                        return;
                    }
                } else if (variant == 1) {
                    if (MergeGameLogic::Instance().DiscoverLevel() <= 4) {
                        Tip("提示", "合成5级工人就可以提现啦！", "去合成", GoPlay());
                        WithdrawCashClickRecord(good.amount, "general", false);
                        return;
                    }
                }
            }
            WithdrawCashClickRecord(good.amount, "general", true);
            ProcessGoodClick(good);
            return;
        }
        default:
            return;
    }
}

void CashWidthdrawButtonHelper::ProcessGoodClick(const CashWithdrawGood& good) {
    CashController& cash = CashController::GetInstance();
    if (good.bank == CashWithdrawGood::BANK_ORIGIN_WXPAY) {
        cash.DealCashWithdrawGood(good, std::nullopt);
    } else if (good.bank == CashWithdrawGood::BANK_YUN_WECHAT) {
        if (cash.wxOpenId().empty()) {
            cash.GetWXOpenIdByWXAuth(
                [good](const std::string&) { CashWithdrawInfoDialog::ShowDialog(good); });
        } else {
            CashWithdrawInfoDialog::ShowDialog(good);
        }
    } else if (good.bank == CashWithdrawGood::BANK_YUN_ALIPAY) {
        CashWithdrawInfoDialog::ShowDialog(good);
    }
}

}  // namespace game
