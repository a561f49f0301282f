#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/TEventDispatcher.h"
#include "game/framework/UIWindow.h"

namespace engine {
class SceneObject;
}

namespace game {

class EventArgs;
class LotteryMoreInfoView;
class LotteryMyRewardView;
class LotteryNewRewardView;
class LotteryPlayView;
struct LotteryPageInfo;

// The lucky-draw page: a scrolling stack of the draw, the fragments, the new-user bubbles and the task
// and sign-in panel, with a back button, a rule button and an icon ad. It asks the server for the state
// and a possible notice at each showing, hands each refreshed state to its views, and turns the outcome
// of every lottery dialog into the next step. Results that come with a dialog (a draw, a redeem, a gift,
// a sign-in) reach the views only when that dialog is dismissed. Cached: it keeps hearing the refresh,
// card and dismissal events while hidden.
class LotteryView : public UIWindow {
public:
    static constexpr int kErrorOff = 2048;
    static constexpr int kErrorSuspend = 2047;
    static constexpr float kScrollSeconds = 0.5f;

    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> playObject;
    engine::Ref<engine::SceneObject> myRewardObject;
    engine::Ref<engine::SceneObject> newRewardObject;
    engine::Ref<engine::SceneObject> moreInfoObject;
    engine::Ref<LotteryPlayView> playScript;
    engine::Ref<LotteryMyRewardView> myRewardScript;
    engine::Ref<LotteryNewRewardView> newRewardScript;
    engine::Ref<LotteryMoreInfoView> moreInfoScript;
    engine::Ref<engine::SceneObject> pemloIcon;
    std::string source;
    std::optional<std::string> lotteryRefreshAction;  // waits for the next dialog dismissal
    bool hasPVRecorded = false;

    // Stamps the lottery click time, then opens "Lottery/LotteryView" (cached) with {"extra_source": source}.
    static void ShowPage(const std::string& source);
    // Closes "Lottery/LotteryView".
    static void ClosePage();

    void BackButtonClick();
    void OnRuleBtnClick();
    void ClosePemloIcon();
    void ScrollToBottom();

    void OnLotteryInfoRefresh(const EventArgs* args);
    void OnLotteryCardBtnClick(const EventArgs* args);
    void OnLotteryDialogDismiss();
    void OnLotteryTipBtnClick(const EventArgs* args);

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    void GetLotteryNotify();
    void GetLotteryInfo();
    void UpdatePlay(const LotteryPageInfo& info);
    void UpdateMyReward(const LotteryPageInfo& info);
    void UpdateNewReward();
    void UpdateMoreInfo(const LotteryPageInfo& info);

    ListenerId tipListener_{};
};

}  // namespace game
