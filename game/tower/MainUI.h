#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIMoudle.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class ButtonEx;

// The main-screen button a flying icon flies to.
enum class BtnFly { autoMerge = 0, doubleIncome = 1, cashLimit = 2 };

// The main screen over the tower: finds its entries by path or name, wires the superman, sign-in,
// lottery, welfare and new-user gift entries, shows or hides entries by the guide and the A/B switches,
// refreshes the countdown and energy red-packet entries, and runs the superman button, the cloud cover and
// the flying icon for the parts that ask for them.
class MainUI : public UIMoudle {
public:
    // The one main screen, set on its first frame.
    static inline engine::Ref<MainUI> instance;

    engine::Ref<engine::SceneObject> btnSupermanAdIcon;
    engine::Ref<ButtonEx> btnSuperman;             // set in the template, else found as "btnSuperman"
    engine::Ref<engine::SceneObject> supermanBtn;  // set in the template; hidden when built
    engine::Ref<engine::SceneObject> iconAvatar;   // set in the template
    engine::Ref<ButtonEx> btnSignIn;
    engine::Ref<engine::SceneObject> countdownGo;
    engine::Ref<engine::SceneObject> energyGo;
    std::array<engine::Ref<engine::SceneObject>, 2> cloudCovers;  // left, right
    engine::Ref<engine::Animator> iconLotteryAnimator;
    engine::Ref<engine::SceneObject> topBarLeft;
    engine::Ref<engine::SceneObject> topBarRight;
    engine::Ref<engine::SceneObject> topLottery;
    engine::Ref<engine::SceneObject> cashContain;
    engine::Ref<engine::SceneObject> cashProfit;
    engine::Ref<engine::SceneObject> welfareIcon;
    engine::Ref<engine::SceneObject> newUserGiftButton;
    engine::Ref<engine::Image> flyImage;
    std::vector<engine::Ref<engine::Image>> btnFlyImages;        // set in the template, by BtnFly
    std::vector<std::shared_ptr<engine::Sprite>> btnFlySprites;  // set in the template, by BtnFly

    static constexpr float kCloudY = 310;
    static constexpr float kCloudClosedX = 150;
    static constexpr float kCloudOpenX = 700;

    // The superman button exists and its object is active.
    bool SupermanButtonShowing() const;
    // The fill of the superman button's "progress" image.
    void SetSupermanButtonProgress(float v);
    // Grows the button in (true) or shrinks it away and hides it (false).
    void ShowSupermanButton(bool v);
    // Slides the two clouds together over 1 s, then calls the action (when given).
    void CloseCloudCover(std::function<void()> closeAnimDone);
    // Slides the clouds apart and fades them out over 1 s, then calls the action (when given).
    void OpenCloudCover(std::function<void()> OpenActionDone);
    // 0.5 s later flies the icon of that button to it.
    void FlyBtnShow(BtnFly btnFly);

    // First frame: builds the screen, then sets `instance`, records "Homepage_Show" and applies the
    // guide-dependent visibility.
    void Start() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    void BtnSuperman_OnClick();
    void OnSignInClick();
    void OnLotteryClick();
    void OnWelfareClick();
    void OnNewUserGiftClick();

    void OnGotRedPacketSuccess(const EventManager::Sender& sender, const EventArgs* args);
    void OnQueryCommonInfoComplete();
    void OnGuideFinish();
    void GuideStepLevelRed();
    void OnRefreshWelfareCenterInfo();

    void ApplyGuideVisibility();
    void RefreshNewUserGift();
    void ControllerCountdownRedPacket();
    void ControllerEnergyRedPacket();
    void FlyNow(BtnFly btnFly);
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::BtnFly> {
    static constexpr std::pair<const char*, game::BtnFly> values[] = {
        {"autoMerge", game::BtnFly::autoMerge},
        {"doubleIncome", game::BtnFly::doubleIncome},
        {"cashLimit", game::BtnFly::cashLimit}};
};
}  // namespace engine
