#include "game/tower/ExitTipAlertUI.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

void RecordClose(const char* source) {
    Usager::Record("Quit_Close_Click",
                   {KeyValuePairExt::Paired("source", source), KeyValuePairExt::Paired("type", "luck")});
}

void CloseTip() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_EXIT_TIP);
}

}  // namespace

void ExitTipAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("titleText", titleText);
    v("closeButton", closeButton);
    v("getButton", getButton);
    v("nextButton", nextButton);
}

void ExitTipAlertUI::InitUIComponents() {
    titleArray = {"今天的华为P40碎片还没有领", "免费领华为手机", "不要忘了领手机哦"};
    if (closeButton) closeButton->onClick.AddListener([this] { CloseButtonClick(); });
    if (getButton) getButton->onClick.AddListener([this] { GetButtonClick(); });
    if (nextButton) nextButton->onClick.AddListener([this] { NextCloseClick(); });
}

void ExitTipAlertUI::OnShow() {
    if (titleText && !titleArray.empty())
        titleText->SetText(titleArray[engine::Random::Range(0, static_cast<int>(titleArray.size()))]);
    engine::Settings::SetString(ExitTipedKey, engine::Format::Today());
    Usager::Record("Quit_Pop_Show", {KeyValuePairExt::Paired("type", "luck")});
}

void ExitTipAlertUI::OnClose(bool back) {
    if (back) RecordClose("sys");
}

void ExitTipAlertUI::CloseButtonClick() {
    CloseTip();
    RecordClose("close");
}

void ExitTipAlertUI::NextCloseClick() {
    CloseTip();
    RecordClose("next");
}

void ExitTipAlertUI::GetButtonClick() {
    CloseTip();
    Lottery::GetInstance().startLotteryActivity("exit");
    Usager::Record("Quit_Get_Click", {KeyValuePairExt::Paired("type", "luck")});
}

}  // namespace game
