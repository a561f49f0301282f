/*
 * Runs an exit tip from a Kind record that the derived class supplies. OnShow picks the title and
 * stores the day, each button closes the dialog through CloseTip and then records its own usage
 * event, and only the get button goes on to the derived Go().
 */
#include "game/tower/ExitTipWindow.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

void ExitTipWindow::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("titleText", titleText);
    v("closeButton", closeButton);
    v("getButton", getButton);
    v("nextButton", nextButton);
}

void ExitTipWindow::InitUIComponents() {
    titleArray = kind_.titles;
    BindClick(closeButton, this, &ExitTipWindow::CloseButtonClick);
    BindClick(getButton, this, &ExitTipWindow::GetButtonClick);
    BindClick(nextButton, this, &ExitTipWindow::NextCloseClick);
}

void ExitTipWindow::OnShow() {
    // The size is passed as the upper bound, which relies on Range leaving that bound out.
    if (titleText && !titleArray.empty())
        titleText->SetText(titleArray[engine::Random::Range(0, static_cast<int>(titleArray.size()))]);
    engine::Settings::SetString(kind_.tipedKey, engine::Format::Today());
    Usager::Record("Quit_Pop_Show", {KeyValuePairExt::Paired("type", kind_.usageType)});
}

// Only a close by the back key is recorded here; the button handlers record theirs with their own
// source.
void ExitTipWindow::OnClose(bool back) {
    if (back) RecordClose("sys");
}

void ExitTipWindow::CloseButtonClick() {
    CloseTip();
    RecordClose("close");
}

void ExitTipWindow::NextCloseClick() {
    CloseTip();
    RecordClose("next");
}

void ExitTipWindow::GetButtonClick() {
    // Closing comes first so that whatever Go() opens is not put up while the tip is still
    // showing.
    CloseTip();
    Go();
    Usager::Record("Quit_Get_Click", {KeyValuePairExt::Paired("type", kind_.usageType)});
}

void ExitTipWindow::CloseTip() const {
    UIManager::GetInstance().CloseDialog(kind_.dialogId);
}

void ExitTipWindow::RecordClose(const char* source) const {
    Usager::Record("Quit_Close_Click", {KeyValuePairExt::Paired("source", source),
                                        KeyValuePairExt::Paired("type", kind_.usageType)});
}

}  // namespace game
