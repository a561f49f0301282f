/*
 * Drives the main screen: finds its buttons and panels in the object tree, wires their clicks, and
 * shows or hides them. Visibility is worked out afresh from the guide state, the feature switches
 * and the red-packet activity when an event reports a change. The rest is tween work: the superman
 * button, the two clouds that cover the screen, and an icon that flies to a button.
 * InitUIComponents must have found the objects before the other methods can act on them, and
 * DestroyUIComponents removes the listeners.
 */
#include "game/tower/MainUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/Animator.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/features/Superman.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/WidgetUtils.h"
#include "game/lottery/Lottery.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/GotRedPacketSuccessEventArgs.h"
#include "game/redpacket/RedPacketController.h"
#include "game/welfare/SignInListDialog.h"
#include "game/welfare/WelfareCenter.h"
#include "game/welfare/WelfareCenterController.h"
#include "game/welfare/WelfareNewerRewardDialog.h"

namespace game {

namespace {

constexpr int kAntiShakeMs = 1000;

engine::RectTransform* RectOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetRectTransform() : nullptr;
}

engine::Image* ImageOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void MainUI::Describe(engine::FieldVisitor& v) {
    v("btnSupermanAdIcon", btnSupermanAdIcon);
    v("btnSuperman", btnSuperman);
    v("supermanBtn", supermanBtn);
    v("iconAvatar", iconAvatar);
    v("btnFlyImages", btnFlyImages);
    v("btnFlySprites", btnFlySprites);
}

void MainUI::InitUIComponents() {
    // Each listener is registered with this as its owner, which lets DestroyUIComponents remove
    // all of them in one call without keeping ids.
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS,
        [this](const EventManager::Sender& sender, const EventArgs* args) {
            OnGotRedPacketSuccess(sender, args);
        },
        this);
    events.AddEventListener(
        BuildGameDefine::EVENT_QUERY_COMMON_INFO_COMPLETE, [this] { OnQueryCommonInfoComplete(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_GUIDE_FINISH, [this] { OnGuideFinish(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_GUIDE_STEP_LEVEL_RED, [this] { GuideStepLevelRed(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_INFO, [this] { OnRefreshWelfareCenterInfo(); }, this);

    engine::SceneObject* root = Owner();
    // Index 0 is Cloud1, the left cloud, and index 1 is Cloud2, the right one; the cover methods
    // rely on this order.
    for (int i = 0; i < 2; ++i)
        cloudCovers[i] = root->FindChild(std::string("CloudCover/Cloud").append(std::to_string(i + 1)));

    SetShown(supermanBtn, false);

    // A button set in the scene wins. Only without one is the tree searched, and then the ad icon
    // is taken from inside the found button.
    if (!btnSuperman) {
        if (engine::SceneObject* found = GameUtils::DeepFindChild(root, "btnSuperman")) {
            btnSuperman = found->GetComponent<ButtonEx>();
            btnSupermanAdIcon = GameUtils::DeepFindChild(found, "icon_ad");
        }
    }
    BindClick(btnSuperman, this, &MainUI::BtnSuperman_OnClick);

    topBarLeft = root->FindChild("TopbarLeft");
    topBarRight = root->FindChild("TopbarRight");
    topLottery = GameUtils::DeepFindChild(root, "TopbarLottery");
    welfareIcon = GameUtils::DeepFindChild(root, "WelfareIcon");
    newUserGiftButton = GameUtils::DeepFindChild(root, "NewUserGiftButton");
    cashContain = root->FindChild("TopBar/headImage/CashTextContainer");
    cashProfit = root->FindChild("CashProfit");

    // Shown by the sign-in switch alone; ApplyGuideVisibility does not touch it, so OnSignInClick
    // itself refuses taps during the guide.
    if (engine::SceneObject* signIn = GameUtils::DeepFindChild(root, "BtnSignIn")) {
        btnSignIn = signIn->GetComponent<ButtonEx>();
        signIn->SetActive(ABHelper::EnableSignInRedPacket());
    }
    BindClick(btnSignIn, this, &MainUI::OnSignInClick);

    if (engine::SceneObject* lottery = GameUtils::DeepFindChild(root, "BtnLottery")) {
        if (auto* button = lottery->GetComponent<engine::Button>())
            BindClick(button, this, &MainUI::OnLotteryClick);
    }
    // The top bar's lucky-draw entry enters the draw as the button does.
    if (topLottery)
        if (auto* button = topLottery->GetComponent<engine::Button>())
            BindClick(button, this, &MainUI::OnLotteryClick);
    if (engine::SceneObject* icon = GameUtils::DeepFindChild(root, "BtnLottery/IconLottery"))
        iconLotteryAnimator = icon->GetComponent<engine::Animator>();

    // Replaces what the button was bound to, so wiring twice does not run the handler twice. The
    // debounce drops repeated taps within 1000 ms, such as a double tap that would open the page
    // twice.
    auto wireDebounced = [](const engine::Ref<engine::SceneObject>& entry, std::function<void()> handler) {
        if (!entry) return;
        auto* button = entry->GetComponentInChildren<engine::Button>(true);
        if (!button) return;
        button->onClick.RemoveAllListeners();
        OnAntiShakeClickListener::AddAntiShakeListener(button->onClick, std::move(handler), kAntiShakeMs);
    };
    wireDebounced(welfareIcon, [this] { OnWelfareClick(); });
    wireDebounced(newUserGiftButton, [this] { OnNewUserGiftClick(); });

    countdownGo = root->FindChild("TopbarRight/Countdown");
    energyGo = root->FindChild("BottomBar/EnergyRedPacket");
    ControllerCountdownRedPacket();
    ControllerEnergyRedPacket();

    if (engine::SceneObject* fly = root->FindChild("FlyRoot/Image")) {
        flyImage = fly->GetComponent<engine::Image>();
        fly->SetActive(false);
    }
}

void MainUI::DestroyUIComponents() {
    // The listeners' lambdas hold a raw this, so they must be gone before the object is.
    EventManager::Instance().RemoveEventListeners(this);
}

void MainUI::Start() {
    UIMoudle::Start();
    instance = this;
    Usager::Record("Homepage_Show");
    ApplyGuideVisibility();
    SetShown(btnSupermanAdIcon, false);
}

// ---- Entries ----

void MainUI::BtnSuperman_OnClick() {
    Superman::Instance().SupermanClick();
}

void MainUI::OnSignInClick() {
    if (GuideManager::InGuide()) return;
    SignInListDialog::Show("main_entry");
    auto today = RedPacketController::GetInstance().QuerySignRedPacketTodayDetail();
    // True when today's detail is missing or its enableSign() is false.
    bool type = !today || !today->enableSign();
    Usager::Record("Sign_Enter_Click", {KeyValuePairExt::Paired("type", type)});
}

void MainUI::OnLotteryClick() {
    if (GuideManager::InGuide()) return;
    Lottery& lottery = Lottery::GetInstance();
    // Both lottery entries end here, so the top bar's also passes "card" or "main_entry" according
    // to overCard alone.
    lottery.startLotteryActivity(lottery.overCard ? "card" : "main_entry");
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_LOTTERY_CLICK);
}

void MainUI::OnWelfareClick() {
    Usager::Record("Benefit_Enter_Click");
    WelfareCenter::ShowWelfareCenter();
}

void MainUI::OnNewUserGiftClick() {
    Usager::Record("NewGift_Enter_Click");
    WelfareNewerRewardDialog::ShowDialog();
}

// ---- Events ----

void MainUI::OnGotRedPacketSuccess(const EventManager::Sender&, const EventArgs* args) {
    // The avatar waits 2.5 s, then grows to 1.2 and shrinks back, 0.15 s each way, so the pulse
    // ends after 2.8 s. It runs for any packet type, even when the arguments below are not of the
    // expected class.
    if (iconAvatar) {
        engine::Tweens::Scale(iconAvatar->GetTransform(), 1.2f, 0.15f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetDelay(2.5f);
    }
    const auto* got = EventArgs::As<GotRedPacketSuccessEventArgs>(args);
    if (!got) return;
    if (got->type == RedPacketController::RedPacketType::Countdown) ControllerCountdownRedPacket();
    if (got->type == RedPacketController::RedPacketType::Energy) ControllerEnergyRedPacket();
}

void MainUI::OnQueryCommonInfoComplete() {
    ControllerCountdownRedPacket();
    ControllerEnergyRedPacket();
}

void MainUI::OnGuideFinish() {
    ControllerCountdownRedPacket();
    ControllerEnergyRedPacket();
    if (iconLotteryAnimator) iconLotteryAnimator->SetEnabled(true);
    ApplyGuideVisibility();
}

void MainUI::GuideStepLevelRed() {
    // Shows the cash display while the guide still runs; ApplyGuideVisibility would keep it hidden
    // until the guide ends.
    SetShown(cashContain, true);
}

void MainUI::OnRefreshWelfareCenterInfo() {
    RefreshNewUserGift();
}

// ---- Visibility ----

void MainUI::ApplyGuideVisibility() {
    // During the guide all of these are hidden. Afterwards the welfare switch chooses between two
    // entries: on shows welfareIcon and hides topLottery, off does the reverse.
    bool guide = GuideManager::InGuide();
    bool welfare = ABHelper::EnableWelfareCenter();
    SetShown(topBarLeft, !guide);
    SetShown(topBarRight, !guide);
    SetShown(topLottery, !guide && !welfare);
    SetShown(cashContain, !guide);
    SetShown(cashProfit, !guide && !ABHelper::ShareLocationChange());
    SetShown(welfareIcon, !guide && welfare);
    RefreshNewUserGift();
}

void MainUI::RefreshNewUserGift() {
    if (!newUserGiftButton) return;
    // Has its own method because HasNewUserTask can change without the guide changing, so the
    // welfare refresh event can update this button alone.
    newUserGiftButton->SetActive(!GuideManager::InGuide() && ABHelper::EnableWelfareCenter() &&
                                 WelfareCenterController::GetInstance().HasNewUserTask());
}

void MainUI::ControllerCountdownRedPacket() {
    if (!countdownGo) return;
    ActivityManager* activity = ActivityManager::Instance();
    // Without an ActivityManager the countdown red packet counts as not available and is hidden.
    bool shown = activity && activity->CheckCanRedPacketCountdown();
    countdownGo->SetActive(shown);
    Usager::Record(shown ? "RedBag_Time_Home_Show" : "RedBag_Time_Home_Disappear");
}

void MainUI::ControllerEnergyRedPacket() {
    if (!energyGo) return;
    ActivityManager* activity = ActivityManager::Instance();
    energyGo->SetActive(activity && activity->CheckCanRedPacketEnergy());
}

// ---- Superman button ----

bool MainUI::SupermanButtonShowing() const {
    // Stays true while the button shrinks, since ShowSupermanButton(false) deactivates it only
    // when the 0.5 s tween ends.
    return btnSuperman && btnSuperman->Owner()->ActiveSelf();
}

void MainUI::SetSupermanButtonProgress(float v) {
    if (!btnSuperman) return;
    engine::SceneObject* progress = GameUtils::DeepFindChild(btnSuperman->Owner(), "progress");
    if (auto* image = progress ? progress->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(v);
}

void MainUI::ShowSupermanButton(bool v) {
    if (!btnSuperman) return;
    engine::SceneObject* button = btnSuperman->Owner();
    engine::Transform* node = button->GetTransform();
    if (v) {
        Usager::Record("Super_Enter_Show");
        // Scaled to zero before it becomes active, so it is not drawn at full size for a moment
        // before growing.
        node->SetLocalScale(0.0f);
        button->SetActive(true);
        // Stops a shrink still running; it would pull the scale back down and switch the button
        // off at its end.
        engine::TweenManager::Kill(node);
        engine::Ref<engine::SceneObject> ref(button);
        engine::Tweens::Scale(node, 1.0f, 0.25f).SetEase(engine::Ease::Linear).OnComplete([ref] {
            if (!ref) return;
            // Endless spin: each 2 s loop adds -180 degrees to the last, giving 0, -180, -360, so
            // one full turn takes 4 s. A spin left from an earlier show is killed and the angle
            // reset first, or the two would work against each other.
            if (engine::SceneObject* background = GameUtils::DeepFindChild(ref.Get(), "background")) {
                engine::Transform* t = background->GetTransform();
                engine::TweenManager::Kill(t);
                t->SetLocalEulerAngles({0, 0, 0});
                engine::Tweens::LocalRotate(t, {0, 0, -180}, 2.0f, engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental);
            }
            // The first child pulses between 1.0 and 1.1, 0.75 s each way. Resetting to 1.0
            // matters because a killed pulse may have stopped at, say, 1.06, which would become
            // the new lower end.
            if (ref->ChildCount() > 0) {
                engine::Transform* first = ref->Child(0)->GetTransform();
                engine::TweenManager::Kill(first);
                first->SetLocalScale(1.0f);
                engine::Tweens::Scale(first, 1.1f, 0.75f)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
        });
    } else {
        // Shrinks from full size even if the button was still growing. Killing the growth also
        // drops its callback, so the spin and pulse do not start on a button that is going away.
        node->SetLocalScale(1.0f);
        engine::TweenManager::Kill(node);
        engine::Ref<engine::SceneObject> ref(button);
        engine::Tweens::Scale(node, 0.0f, 0.5f).SetEase(engine::Ease::Linear).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

// ---- Cloud cover ----

void MainUI::CloseCloudCover(std::function<void()> closeAnimDone) {
    engine::RectTransform* left = RectOf(cloudCovers[0]);
    engine::RectTransform* right = RectOf(cloudCovers[1]);
    // The callback runs even when the clouds are missing, so whatever waits for the cover goes on.
    if (!left || !right) {
        engine::Log::Error("MainUI.CloseCloudCover: the cloud cover needs CloudCover/Cloud1 and Cloud2");
        if (closeAnimDone) closeAnimDone();
        return;
    }
    engine::TweenManager::Kill(cloudCovers[0].Get());
    engine::TweenManager::Kill(cloudCovers[1].Get());
    // Both clouds are put at their open places first, so the slide covers the same distance
    // wherever an earlier one stopped.
    left->anchoredPosition = {-kCloudOpenX, kCloudY};
    right->anchoredPosition = {kCloudOpenX, kCloudY};
    // OpenCloudCover fades the images to alpha 0; without this reset the clouds would close
    // unseen.
    for (int i = 0; i < 2; ++i)
        if (engine::Image* image = ImageOf(cloudCovers[i])) image->SetColor(engine::Color::White());
    engine::Tweens::AnchorPos(left, {-kCloudClosedX, kCloudY}, 1.0f).SetEase(engine::Ease::OutCubic);
    // Both slides last 1 s, so the callback sits on one of them only and runs once.
    engine::Tweens::AnchorPos(right, {kCloudClosedX, kCloudY}, 1.0f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([done = std::move(closeAnimDone)] {
            if (done) done();
        });
}

void MainUI::OpenCloudCover(std::function<void()> OpenActionDone) {
    engine::RectTransform* left = RectOf(cloudCovers[0]);
    engine::RectTransform* right = RectOf(cloudCovers[1]);
    engine::Image* leftImage = ImageOf(cloudCovers[0]);
    engine::Image* rightImage = ImageOf(cloudCovers[1]);
    // Stricter than CloseCloudCover: the images are needed here, as both clouds fade and the
    // callback hangs on the right one's fade.
    if (!left || !right || !leftImage || !rightImage) {
        engine::Log::Error(
            "MainUI.OpenCloudCover: the cloud cover needs CloudCover/Cloud1 and Cloud2 images");
        if (OpenActionDone) OpenActionDone();
        return;
    }
    engine::TweenManager::Kill(cloudCovers[0].Get());
    engine::TweenManager::Kill(cloudCovers[1].Get());
    left->anchoredPosition = {-kCloudClosedX, kCloudY};
    right->anchoredPosition = {kCloudClosedX, kCloudY};
    // Slides and fades run together for 1 s, so the clouds are fully transparent as they arrive.
    engine::Tweens::AnchorPos(right, {kCloudOpenX, kCloudY}, 1.0f);
    engine::Tweens::AnchorPos(left, {-kCloudOpenX, kCloudY}, 1.0f);
    engine::UiTweens::Fade(leftImage, 0.0f, 1.0f);
    engine::UiTweens::Fade(rightImage, 0.0f, 1.0f).OnComplete([done = std::move(OpenActionDone)] {
        if (done) done();
    });
}

// ---- Flying icon ----

void MainUI::FlyBtnShow(BtnFly btnFly) {
    // The delay may outlast this screen, hence the Ref.
    engine::Ref<MainUI> self(this);
    DelayUtils::StartDelaySafely(
        [self, btnFly] {
            if (self) self->FlyNow(btnFly);
        },
        0.5f);
}

void MainUI::FlyNow(BtnFly btnFly) {
    size_t index = static_cast<size_t>(btnFly);
    // btnFlyImages holds the targets and btnFlySprites the pictures, both indexed by the value of
    // BtnFly, so the two lists must keep the same order and cover the same buttons. A negative
    // value turns into a huge size_t and fails the range test too.
    if (!flyImage || index >= btnFlyImages.size() || index >= btnFlySprites.size() || !btnFlyImages[index]) {
        engine::Log::Error("MainUI.FlyBtnShow: no fly image or no target for button " +
                           std::to_string(static_cast<int>(btnFly)));
        return;
    }
    engine::SceneObject* fly = flyImage->Owner();
    engine::Transform* node = fly->GetTransform();
    engine::TweenManager::Kill(node);
    node->SetLocalPosition({0, 150, 0});
    flyImage->SetSprite(btnFlySprites[index]);
    node->SetLocalScale(2.0f);
    fly->SetActive(true);
    // World position, read once: a target that moves during the flight is not followed.
    engine::Vector3 target = btnFlyImages[index]->GetTransform()->Position();
    engine::Ref<engine::SceneObject> ref(fly);
    // Both tweens are linear and joined, so they run side by side for 2 s, and the ease on the
    // sequence shapes them together. With the 0.5 s delay of FlyBtnShow the icon is gone about 2.5
    // s after that call.
    engine::Tweens::NewSequence()
        .Join(engine::Tweens::Scale(node, 0.7f, 2.0f).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Move(node, target, 2.0f).SetEase(engine::Ease::Linear))
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

}  // namespace game
