#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UICornerImage;

// The active-value page: the player's active value and five ways to raise it. The rewarded video is
// played here (a daily cap, 30 s between videos); sign-in, merge, build and achievements close the pages
// and send the player where the action happens. The value itself comes from the server's answers.
class WithdrawCashActivePage : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WITHDRAW_CASH_ACTIVE_PAGE;
    static inline const std::string EVENT_CASH_ACTIVE_CHANGE = "Event:CashActiveChange";
    static constexpr int kVideoCoolDownSeconds = 30;

    // Set in the template.
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> signButton;
    engine::Ref<engine::Button> mergeButton;
    engine::Ref<engine::Button> buildButton;
    engine::Ref<engine::Button> achiButton;
    engine::Ref<engine::Text> activeValueText;
    engine::Ref<engine::Text> adActiveTitle;
    engine::Ref<engine::Text> adActiveContent;
    engine::Ref<engine::Text> adActiveButtonText;
    engine::Ref<engine::Text> signActiveButtonText;
    engine::Ref<engine::Button> backButton;  // calls BackButtonClick

    engine::Ref<UICornerImage> adButtonBg;  // the rounded image of adButton
    float deltaTime = 0;                    // since the last refresh of the video button

    // Records "Cash_Ticket_Page_Show" {source, num: the active value}, then opens the page (cached).
    static void ShowPage(const std::string& source);
    static void ClosePage();
    void BackButtonClick();

    void RefreshActiveValue();
    // Title, content and the button's state from today's count, the cap and the last video's time.
    void RefreshAdActiveButton();
    void RefreshSignActiveButton();
    // The button text and the background colour: normal or muted.
    void UpdateAdActiveButtonText(const std::string& text, bool muted);

    void AdActiveClick();
    void SignActiveAlick();
    void MergeWokerActiveAlick();
    void BuildFloorActiveAlick();
    void AchievementActiveAlick();

    void Awake() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    // Closes this page, the withdraw page and the settings page; records "Cash_Ticket_Page_Back".
    void CloseByItemClick();
};

}  // namespace game
