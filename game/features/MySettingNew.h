#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/ParamMap.h"
#include "game/framework/TEventDispatcher.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The player's "my" page: id, title, cash balance, profit-cat progress, version, and the entries to
// certification, feedback, the policies, the cash history, withdrawal, sharing, the switch settings, the
// profit cat and the welfare center or lucky draw. Cached by the dialog manager, refreshed at each
// showing.
class MySettingNew : public UIWindow {
public:
    // Set in the template.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtId;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Button> btnRealname;
    engine::Ref<engine::Button> btnFeedback;
    engine::Ref<engine::Button> btnAgreement;
    engine::Ref<engine::Button> btnAreement_b;
    engine::Ref<engine::Text> version;
    engine::Ref<engine::Slider> cashSlider;
    engine::Ref<engine::Text> txtCashAmount;
    engine::Ref<engine::Text> phoneText;
    engine::Ref<engine::Text> tvText;
    engine::Ref<engine::Text> myReward1;
    engine::Ref<engine::Text> myReward2;
    engine::Ref<engine::Button> btnCashHistory;
    engine::Ref<engine::Button> btnDrawCash;
    engine::Ref<engine::Button> btnShare;
    engine::Ref<engine::Text> progressText;
    // The template's entries to SettingButtonClick, CashProfitClick, ToLotteryView and the feedback form.
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnCashProfit;
    engine::Ref<engine::Button> btnLottery;
    engine::Ref<engine::Button> btnFeedbackForm;

    std::string source;  // who opened the page
    std::string _agreeMent;
    std::string _policy;

    // Opens "SettingUI/MySettingDialogNew" (cached) with the map; "extra_source" names the opener.
    static void ShowSettingPage(const ParamMap& param);
    // Closes "SettingUI/MySettingDialogNew"; nothing when it is not open.
    static void CloseSettingPage();

    void SettingButtonClick();
    void CashProfitClick();
    void ToLotteryView();
    void OnShareToWX();

    void RefreshRealnameButton();
    // Balance and id from the cached withdraw information and the red-packet user id.
    void RefreshCashInfo();
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    ListenerId certifiedListener_ = 0;
    ListenerId withdrawInfoListener_ = 0;
};

}  // namespace game
