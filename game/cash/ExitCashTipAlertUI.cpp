#include "game/cash/ExitCashTipAlertUI.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

void RecordClose(const char* source) {
    Usager::Record("Quit_Close_Click",
                   {KeyValuePairExt::Paired("source", source), KeyValuePairExt::Paired("type", "cash")});
}

void CloseTip() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_EXIT_CASH_TIP);
}

}  // namespace

void ExitCashTipAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("titleText", titleText);
    v("closeButton", closeButton);
    v("nextButton", nextButton);
    v("getButton", getButton);
}

void ExitCashTipAlertUI::InitUIComponents() {
    titleArray = {"满0.3元就可以提现", "每天提现赚个早餐钱"};
    BindClick(closeButton, this, &ExitCashTipAlertUI::CloseButtonClick);
    BindClick(nextButton, this, &ExitCashTipAlertUI::NextCloseClick);
    BindClick(getButton, this, &ExitCashTipAlertUI::GetButtonClick);
}

void ExitCashTipAlertUI::OnShow() {
    if (titleText && !titleArray.empty())
        titleText->SetText(titleArray[engine::Random::Range(0, static_cast<int>(titleArray.size()))]);
    engine::Settings::SetString(ExitCashTipedKey,
                                engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd"));
    Usager::Record("Quit_Pop_Show", {KeyValuePairExt::Paired("type", "cash")});
}

void ExitCashTipAlertUI::OnClose(bool back) {
    if (back) RecordClose("sys");
}

void ExitCashTipAlertUI::CloseButtonClick() {
    CloseTip();
    RecordClose("close");
}

void ExitCashTipAlertUI::NextCloseClick() {
    CloseTip();
    RecordClose("next");
}

void ExitCashTipAlertUI::GetButtonClick() {
    CloseTip();
    CashController::GetInstance().OpenDrawCach();
    Usager::Record("Quit_Get_Click", {KeyValuePairExt::Paired("type", "cash")});
}

}  // namespace game
