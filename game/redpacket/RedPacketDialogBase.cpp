/*
 * Runs a red-packet dialog from showing to closing: OnShow reads the parameters, ControlPacketUI
 * picks the first or the detail page, and the buttons lead through ProcessOpenRedPacket, with or
 * without a reward ad, to a claim sent by SendClaim. The dialog object can be closed or shown
 * again while an ad or a claim is pending, so showSerial_ and activeClaim_ tell whether an answer
 * still belongs to the current showing; late answers take a path of their own. A success is
 * announced when the dialog closes or, for a late answer, when it arrives. Usage records come from
 * one table, looked up by kind and moment.
 */
#include "game/redpacket/RedPacketDialogBase.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/features/MySettingNew.h"
#include "game/features/NoticeUI.h"
#include "game/features/OffilineAlertUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SelfCall.h"
#include "game/framework/StringUtils.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/GotRedPacketSuccessEventArgs.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameBubbleManager.h"

namespace game {

namespace {

using Type = RedPacketController::RedPacketType;
using P = KeyValuePairExt;

// Minimum gap between accepted taps on the buttons that claim or lead onward, in milliseconds.
constexpr int64_t kAntiShakeMs = 1000;

int Num(Type t) {
    return static_cast<int>(t);
}

// A parameter: the value when the key holds a T; the fallback for a missing key or a null value. A value
// of another type also gives the fallback, with a warning.
template <class T>
T Param(const ParamMap& map, const std::string& key, T fallback) {
    auto it = map.find(key);
    if (it == map.end() || !it->second.has_value()) return fallback;
    // The cast matches the exact type only: a const char* in the map is not a std::string and ends
    // in the warning.
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    engine::Log::Warning("RedPacketDialog: parameter '" + key + "' has an unexpected type");
    return fallback;
}

std::optional<Type> ParamType(const ParamMap& map) {
    auto it = map.find(RedPacketController::EXTRA_TYPE);
    if (it == map.end() || !it->second.has_value()) return std::nullopt;
    // The kind may be stored as an int or as the enum itself. Anything else leaves -1, which the
    // range test rejects.
    int value = -1;
    if (const int* v = std::any_cast<int>(&it->second))
        value = *v;
    else if (const Type* t = std::any_cast<Type>(&it->second))
        value = Num(*t);
    // Valid numbers run from NewUser (0) to Energy (11), so 12 gives none. A kind added after
    // Energy must move this upper bound.
    if (value < Num(Type::NewUser) || value > Num(Type::Energy)) return std::nullopt;
    return static_cast<Type>(value);
}

EffectManager* Effects() {
    return EffectManager::instance();
}

// Turns a callback on (end, fen) into one for a typed response. The lambda keeps its own copy of
// done, so several adapters can be made from the same callback.
template <class Resp>
RedPacketApi::Result<Resp> Answer(const std::function<void(ClaimEnd, int)>& done) {
    return [done](ClaimEnd end, std::optional<Resp> resp) {
        if (end.kind == ClaimEnd::Paid && !resp)
            end = ClaimEnd::Failed;  // a success without a record pays nothing
        done(end, resp ? resp->incr_amount : 0);
    };
}

const std::string kAlreadyClaimedToast = "红包已领取";

}  // namespace

// Kinds that open straight on the detail page and are claimed from its buttons. The other kinds
// are claimed on the first page and see the detail page afterwards; IsFirstPageKind is the exact
// complement.
bool RedPacketDialogBase::IsDetailFirstKind(RedPacketType kind) {
    return kind == Type::NewUser || kind == Type::FloorLevel || kind == Type::SignIn;
}

bool RedPacketDialogBase::IsFirstPageKind(RedPacketType kind) {
    // This relies on the enum's numbering: any kind numbered above SignIn (3) counts as a
    // first-page kind, including ones added later.
    return kind == Type::Grade || Num(kind) > Num(Type::SignIn);
}

bool RedPacketDialogBase::InGuide() {
    return GuideManager::InGuide();
}

void RedPacketDialogBase::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("adArea", adArea);
    v("btnOpenSprite", btnOpenSprite);
    v("btnOpenNoViewSprite", btnOpenNoViewSprite);
    v("btnOpenBottom", btnOpenBottom);
}

// ---- Widgets ----

void RedPacketDialogBase::InitUIComponents() {
    engine::SceneObject* root = Owner();
    container = GameUtils::DeepFindChild(root, "Container");
    btnClose = FindComponent<engine::Button>(root, "BtnClose");
    btnOpenRedPacket = FindComponent<engine::Button>(root, "BtnOpen");
    btnOpenRedPacketImage = FindComponent<engine::Image>(root, "BtnOpen");
    msgOpenRedPacket = FindComponent<engine::Text>(root, "MsgView");
    msgOpenRedPacketTop = FindComponent<engine::Text>(root, "MsgViewTop");
    detailContainer = GameUtils::DeepFindChild(root, "DetailContainer");
    bgMiddle = FindComponent<engine::RectTransform>(root, "BgMiddle");
    videoAdContainer = GameUtils::DeepFindChild(root, "VideoContainer");
    noVideoContainer = GameUtils::DeepFindChild(root, "NoVideoContainer");
    rewardText = FindComponent<engine::Text>(root, "TextReward");
    sloganText = FindComponent<engine::Text>(root, "TextSlogan");
    btnPacket = FindComponent<engine::Button>(root, "BtnPacket");
    btnPacketText = FindComponent<engine::Text>(root, "BtnPacket");
    btnGot = FindComponent<engine::Button>(root, "BtnGot");
    btnVideo = FindComponent<engine::Button>(root, "BtnVideo");
    btnCancel = FindComponent<engine::Button>(root, "BtnCancel");
    btnDetailClose = FindComponent<engine::Button>(root, "BtnDetailClose");
    // The variant must fill its widgets, laterButton among them, before the click bindings below
    // use them.
    BindVariantWidgets();

    BindClick(btnClose, this, &RedPacketDialogBase::OnBtnCloseClick);
    // Buttons that can start a claim get the anti-shake listener, so a double tap does not go
    // through twice; those that just close are bound plainly. Widgets that a template lacks are
    // skipped.
    if (btnOpenRedPacket)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnOpenRedPacket->onClick, SelfCall(this, &RedPacketDialogBase::OnBtnOpenRedPacket),
            kAntiShakeMs);
    if (btnPacket)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnPacket->onClick, SelfCall(this, &RedPacketDialogBase::ProcessDetailMyPacket), kAntiShakeMs);
    BindClick(laterButton, this, &RedPacketDialogBase::ProcessClose);
    if (btnGot)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnGot->onClick, SelfCall(this, &RedPacketDialogBase::OnBtnGot), kAntiShakeMs);
    if (btnVideo)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnVideo->onClick, SelfCall(this, &RedPacketDialogBase::OnBtnVideo), kAntiShakeMs);
    if (btnCancel)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnCancel->onClick, SelfCall(this, &RedPacketDialogBase::OnBtnCancel), kAntiShakeMs);
    BindClick(btnDetailClose, this, &RedPacketDialogBase::OnBtnCloseClick);
    if (btnOpenBottom)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnOpenBottom->onClick, SelfCall(this, &RedPacketDialogBase::OnBtnOpenRedPacketBottom),
            kAntiShakeMs);

    // Puts the pages into a consistent state before any parameters are read; OnShow does it again
    // with the real values.
    ControlPacketUI(false, 0, false);
}

void RedPacketDialogBase::DestroyUIComponents() {
    // This list has to match the buttons bound in InitUIComponents: a button bound there but
    // missing here would keep its listeners.
    for (auto* button :
         {btnClose.Get(), btnOpenRedPacket.Get(), btnPacket.Get(), btnGot.Get(), btnVideo.Get(),
          btnCancel.Get(), btnDetailClose.Get(), laterButton.Get(), btnOpenBottom.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

// ---- Showing ----

void RedPacketDialogBase::ReadParams() {
    const ParamMap* map = AsParamMap(paramData);
    if (!map) return;  // shown without a map: the fields keep their values
    using C = RedPacketController;
    std::optional<Type> kind = ParamType(*map);
    // The coin kind has its own dialog and is turned away here like an unknown number.
    if (!kind || *kind == Type::SignInCoin) {
        engine::Log::Error("RedPacketDialog: no red-packet kind this dialog serves under '" + C::EXTRA_TYPE +
                           "'; closing");
        // The close waits one frame, so the running OnShow can finish first. Until then the fields
        // keep the values they had before.
        StartRoutine(CloseNextFrame());
        return;
    }
    type = *kind;
    msgContentTop = Param<std::string>(*map, C::EXTRA_MSG_TOP, "");
    msgContent = Param<std::string>(*map, C::EXTRA_MSG, "");
    grade = Param<int>(*map, C::EXTRA_GRADE, 0);
    auto dayIt = map->find(C::EXTRA_DAY);
    // An empty any or a missing key means no day, whereas a value of the wrong type becomes an
    // empty text. The difference matters to the start-day comparison and to the sign-in claim.
    day = dayIt != map->end() && dayIt->second.has_value()
              ? std::optional<std::string>(Param<std::string>(*map, C::EXTRA_DAY, ""))
              : std::nullopt;
    isResign = Param<bool>(*map, C::EXTRA_IS_RESIGN, false);
    enableDoubleView = Param<bool>(*map, C::EXTRA_ENABLE_DOUBLE_VIEW, false);
    amountConfig = Param<int>(*map, C::EXTRA_AMOUNT, 0);
    // Unlike the other flags, this one defaults to true: leaving the key out keeps the my-packet
    // button working.
    enableMyPacketClick = Param<bool>(*map, C::EXTRA_ENABLE_MY_PACKET_CLICK, true);
    btnPacketTextContent = Param<std::string>(*map, C::EXTRA_BTN_PACKET_TEXT, kDefaultBtnPacketText);
    adRewardTu = Param<int>(*map, C::EXTRA_REWARD_AD_TU, kDefaultRewardAdId);
}

engine::Routine RedPacketDialogBase::CloseNextFrame() {
    co_await engine::NextFrame();
    ProcessClose();
}

void RedPacketDialogBase::OnShow() {
    // Marks a new showing, so an ad started in an earlier one finds a different number when it
    // ends and does not claim for the packet shown now.
    ++showSerial_;
    AdsHelper::RequestNativeAd(kNativeAdId);
    // Has to come before everything below that depends on the kind, such as the page choice, the
    // reward-ad placement and the usage record.
    ReadParams();
    GotRedPacketReward = 0;
    // A leftover success would make OnClose announce a packet that was not claimed in this
    // showing.
    IsGotRedPacketSuccess = false;
    IsProcessGotRedPacketRequest = false;
    // Disowns a claim still pending from an earlier showing. If claim 4 is answered after this, 4
    // no longer equals activeClaim_ and the answer goes to OnLateClaimResult.
    activeClaim_ = 0;
    ControlPacketUI(false, 0, false);
    AdsHelper::RequestRewardAd(adRewardTu);
    GuideManager* guide = GuideManager::Instance();
    guideRed = guide && guide->IsMergeWorkerStep();
    if (guideRed) Usager::Record("BGuide4_Redbag_Show");
    // In the guide's worker step the close button is hidden, leaving the player to open the
    // packet.
    SetShown(btnClose, !guideRed);
    // Decided once per showing, so the button's picture and the later tap agree even if a daily
    // count changes in between.
    EnableOpenBtnVideoCache = EnableOpenBtnVideo();
    if (btnOpenRedPacketImage)
        btnOpenRedPacketImage->SetSprite(EnableOpenBtnVideoCache ? btnOpenSprite : btnOpenNoViewSprite);
    SetShown(btnPacket, ShowsMyPacketButton());
    // The label announces what OnBtnGot will do, and both ask NeedToCash, so they have to change
    // together.
    SetText(noVideoBtText, NeedToCash() ? "去提现" : "开心收下");
    // Kinds that start on the detail page count as opened at once. The others record the first
    // page here, and ControlPacketUI records the detail page when it is reached.
    if (IsDetailFirstPage())
        RecordPacketOpenShow();
    else
        RecordShown();
}

void RedPacketDialogBase::ControlPacketUI(bool isDetailOutside, int reward, bool /*isHalve*/) {
    // isDetailOutside is true only after a paid claim of a first-page kind; kinds that start on
    // the detail page show it without that.
    bool detail = isDetailOutside || IsDetailFirstPage();
    if (isDetailOutside) InitBackDelay();
    if (detail) ShowAd();
    SetShown(container, !detail);
    SetShown(detailContainer, detail);
    SetShown(laterButton, false);
    SetShown(btnDetailClose, NeedToCash() || IsDetailFirstPage());
    SetText(sloganText, NeedToCash() || type == Type::Energy ? SloganToCash() : SloganUnlock());
    SetText(msgOpenRedPacket, msgContent);
    SetText(msgOpenRedPacketTop, msgContentTop);
    SetText(btnPacketText, btnPacketTextContent);

    int amount = 0;
    // With a configured 30 fen and no reward yet, a floor packet without doubling shows 60, and
    // one with doubling shows 30. Once a claim has credited 88, 88 is shown; a reward of 0 falls
    // back to the configured sum.
    if (IsFirstPageKind(type) || enableDoubleView)
        amount = reward != 0 ? reward : amountConfig;
    else
        amount = reward != 0 ? reward : 2 * amountConfig;  // claimed doubled without a video
    SetText(rewardText, engine::Format::Compose(AmountFormat(), StringUtils::CashMoneyToYuan(amount)));

    ControlBtnOpenRedPacketAnimation(!detail);
    if (detail) {
        ControlVideoAdText(enableDoubleView);
        if (bgMiddle) {
            // An earlier slide is killed before the position is reset; otherwise it would go on
            // moving the panel alongside the new two-second one.
            engine::TweenManager::Kill(bgMiddle.Get());
            bgMiddle->anchoredPosition = {0, BgMiddleStartY()};
            engine::Tweens::AnchorPos(bgMiddle.Get(), {0, BgMiddleEndY()}, 2.0f);
        }
        // Limited to first-page kinds because OnShow already records the others; without the test
        // they would be counted twice.
        if (IsFirstPageKind(type)) RecordPacketOpenShow();
        if (EffectManager* e = Effects()) {
            // The star effect belongs to the detail page and the flower effect to the first page,
            // so each branch turns one on and the other off.
            e->PlayStarEffect(true);
            e->ControlFlowerEffect(false);
        }
    } else {
        ControlVideoAdText(false);
        if (EffectManager* e = Effects()) {
            e->ControlFlowerEffect(true);
            e->PlayStarEffect(false);
        }
    }
}

bool RedPacketDialogBase::EnableOpenBtnVideo() const {
    // True means that opening costs a reward ad. Kinds and levels that answer false open free.
    switch (type) {
        case Type::NewUser:
        case Type::FloorLevel:
        case Type::SignInCoin:
        case Type::Rain:
            return true;
        case Type::Grade:
            // Levels 1 to 3 open free, level 4 and up need the video.
            return grade > 3;
        case Type::SignIn: {
            std::optional<std::string> startDay;
            if (auto info = RedPacketController::GetInstance().commonInfo(); info && info->sign_in)
                startDay = info->sign_in->sign_in_start_day;
            // The first day of the sign-in period opens free. Two optionals are compared, so no
            // day and no stored start also count as equal, while a day without a stored start
            // needs the video.
            return day != startDay;
        }
        case Type::Bubble: {
            BuildGameBubbleManager* bubbles = BuildGameBubbleManager::Instance();
            // Free while today's number is 0, and also when there is no manager to ask; the
            // countdown case follows the same pattern.
            return bubbles && bubbles->BubbleRedPacketTodayNum() > 0;
        }
        case Type::Countdown: {
            ActivityManager* activity = ActivityManager::Instance();
            return activity && activity->coundownTodayNum != 0;
        }
        case Type::FloorLevelCloud:
        case Type::FloorLevelS1:
        case Type::Energy:
            return false;
        case Type::FloorLevelS2:
            return grade > 2;
    }
    // Reached only by a value outside the enum; the switch names each kind, and this return covers
    // the rest.
    return true;
}

bool RedPacketDialogBase::NeedToCash() const {
    // Holds for the packets of worker levels 3 and 5, and only until the draw-cash key exists in
    // the settings. After that these packets behave like any other level.
    return ABHelper::RedPacketToCash() && type == Type::Grade && (grade == 3 || grade == 5) &&
           !engine::Settings::HasKey(CashController::KEY_HAS_OPEN_DRAW_CASH);
}

void RedPacketDialogBase::ControlBtnOpenRedPacketAnimation(bool enable) {
    if (!btnOpenRedPacket) return;
    engine::SceneObject* button = btnOpenRedPacket->Owner();
    // The tween is paused and resumed, not restarted. Each path that pauses it for a claim must
    // resume it when the claim does not go through.
    if (enable)
        engine::TweenManager::Play(button);
    else
        engine::TweenManager::Pause(button);
}

void RedPacketDialogBase::ControlVideoAdText(bool enable) {
    // Exactly one of the two button groups is visible: the one offering the video or the plain
    // one.
    SetShown(videoAdContainer, enable);
    SetShown(noVideoContainer, !enable);
}

// ---- Native ad ----

void RedPacketDialogBase::ShowAd() {
    static constexpr Type kAdKinds[] = {Type::Grade,        Type::FloorLevel,   Type::SignIn,
                                        Type::Bubble,       Type::Rain,         Type::Countdown,
                                        Type::FloorLevelS1, Type::FloorLevelS2, Type::Energy};
    // With the switch off, only grade packets may carry a native ad. With it on, the list decides,
    // which leaves out NewUser, SignInCoin and FloorLevelCloud.
    bool kindAllowed = type == Type::Grade;
    if (ABHelper::EnableRedPacketAd()) {
        kindAllowed = false;
        for (Type k : kAdKinds) kindAllowed = kindAllowed || k == type;
    }
    // A permitted kind still needs a cached ad, no fake ads and no running guide.
    bool allowed =
        kindAllowed && AdsHelper::HasCache(kNativeAdId) && !AdsHelper::EnableFakeAds() && !InGuide();
    if (allowed) HasAdShowAd();
    // Shifts the page by 240 to make room for the ad and sets it back to 0 without one, so an
    // offset from an earlier showing does not remain.
    if (detailContainer) detailContainer->GetTransform()->SetLocalPosition({0, allowed ? 240.0f : 0.0f, 0});
}

void RedPacketDialogBase::HasAdShowAd() {
    // Some variants show the ad only while the dialog is active in the scene; the older one
    // answers false and skips this test.
    if (NativeAdNeedsActiveDialog() && !Owner()->ActiveInHierarchy()) return;
    AdsHelper::ShowNativeAdOver(kNativeAdId, adArea.Get());
}

// ---- Opening and claiming ----

void RedPacketDialogBase::OnBtnOpenRedPacket() {
    RecordOpenClick();
    switch (type) {
        case Type::SignIn:
        case Type::FloorLevelCloud:
            // These two kinds claim doubled whatever enableDoubleView says; for the rest the flag
            // decides.
            ProcessOpenRedPacket(EnableOpenBtnVideoCache, true, false, {});
            break;
        case Type::Countdown:
            // The activity hears of the claim only on success. The manager is looked up when the
            // callback runs, since it may be gone by then.
            ProcessOpenRedPacket(EnableOpenBtnVideoCache, enableDoubleView, false, [] {
                if (ActivityManager* a = ActivityManager::Instance()) a->CountdownRedPacketSuccess();
            });
            break;
        case Type::Energy:
            ProcessOpenRedPacket(EnableOpenBtnVideoCache, enableDoubleView, false, [] {
                if (ActivityManager* a = ActivityManager::Instance()) a->EnergyRedPacketSuccess();
            });
            break;
        default:
            ProcessOpenRedPacket(EnableOpenBtnVideoCache, enableDoubleView, false, {});
            break;
    }
}

void RedPacketDialogBase::OnBtnOpenRedPacketBottom() {
    // This click is recorded here and not through the table because it carries the extra "ads"
    // pair.
    if (type == Type::Grade)
        Usager::Record("RedBag_Click",
                       {P::Paired("type", "level"), P::Paired("level", grade), P::Paired("ads", "free")});
    // The free way to open: no video, but the claim is marked as halved. Only the grade claim
    // passes that mark on.
    ProcessOpenRedPacket(false, enableDoubleView, true, {});
}

void RedPacketDialogBase::ProcessOpenRedPacket(bool needVideo, bool isDouble, bool isHalve,
                                               Action onSuccess) {
    // Tested before anything changes, so without a network the button keeps its animation and no
    // ad is spent.
    if (!GameUtils::NetworkAvailable()) {
        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
        return;
    }
    ControlBtnOpenRedPacketAnimation(false);
    if (!needVideo) {
        ProcessGotRedPacketRequest(isDouble, isHalve, std::move(onSuccess));
        return;
    }
    // The dialog object is reused, so a live reference alone does not prove that the same packet
    // is showing. If serial 5 is captured and the dialog is shown again, the counter is 6 and the
    // ad's result is dropped.
    engine::Ref<RedPacketDialogBase> self(this);
    int serial = showSerial_;
    ProcessAd([self, serial, isDouble, isHalve, onSuccess = std::move(onSuccess)](bool shown) {
        // The ad ended after the dialog closed or moved on to another packet: nothing to claim here.
        if (!self || self->showSerial_ != serial || !self->windowShowing) return;
        if (!shown) {
            self->ControlBtnOpenRedPacketAnimation(true);
            return;
        }
        self->ProcessGotRedPacketRequest(isDouble, isHalve, onSuccess);
    });
}

// Despite its name, the callback runs for both outcomes: false after the notice that no ad was
// shown, true when the reward is earned.
void RedPacketDialogBase::ProcessAd(std::function<void(bool)> onSuccess) {
    AdsHelper::ShowRewardAd(
        adRewardTu, {},
        [onSuccess] {
            NoticeUI::ShowNotice(10019, 10020, nullptr, nullptr);
            if (onSuccess) onSuccess(false);
        },
        {},
        [onSuccess] {
            if (onSuccess) onSuccess(true);
        },
        {});
}

void RedPacketDialogBase::ProcessGotRedPacketRequest(bool isDouble, bool isHalve, Action onSuccess) {
    // One request at a time: a second tap during a pending claim sends nothing and only sets the
    // button moving again.
    if (IsProcessGotRedPacketRequest) {
        ControlBtnOpenRedPacketAnimation(true);
        return;
    }
    IsProcessGotRedPacketRequest = true;
    UIManager::GetInstance().ShowLoading(true);
    // The number ties the answer to this request. activeClaim_ is cleared by the answer or by a
    // new showing, while claimSerial_ keeps counting, so numbers are not reused.
    int claim = activeClaim_ = ++claimSerial_;
    // Kept by value because a later showing may change type before the answer arrives.
    Type kind = type;
    bool halve = type == Type::Grade && isHalve;
    engine::Ref<RedPacketDialogBase> self(this);
    bool sent = SendClaim(isDouble, isHalve, [self, claim, kind, halve, onSuccess](ClaimEnd end, int reward) {
        // The normal path needs all three: a living dialog, this claim still current, and the
        // window still open. Otherwise the answer counts as late.
        if (self && self->activeClaim_ == claim && self->windowShowing) {
            self->OnProcessGotRedPacketResult(end, reward, halve, onSuccess);
            return;
        }
        // The dialog was closed but not shown again, so the claim still holds the request flag and
        // releases it here. After a new showing the flag may belong to a newer claim and must be
        // left alone.
        if (self && self->activeClaim_ == claim) {
            self->activeClaim_ = 0;
            self->IsProcessGotRedPacketRequest = false;
        }
        if (self) {
            self->OnLateClaimResult(kind, end, reward, onSuccess);
        } else if (end) {
            // The dialog is gone with its scene: the paid claim is still announced.
            GotRedPacketSuccessEventArgs args;
            args.type = kind;
            args.reward = BigInteger(reward);
            EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS, nullptr,
                                                   &args);
            if (onSuccess) onSuccess();
        }
    });
    // The comparison skips this block if the answer already came inside SendClaim, because the
    // result handler has then cleared activeClaim_ and reset the widgets.
    if (!sent && activeClaim_ == claim) {
        // One of this kind is still in flight (from an earlier showing); this tap claimed nothing.
        activeClaim_ = 0;
        IsProcessGotRedPacketRequest = false;
        UIManager::GetInstance().ShowLoading(false);
        ControlBtnOpenRedPacketAnimation(true);
        UIManager::GetInstance().ShowToastBox(TextConst::RED_PACKET_OPEN_ERROR, 2);
    }
}

// Returns whether a request went out. On false the callback is not relied on, and the caller
// cleans up itself.
bool RedPacketDialogBase::SendClaim(bool isDouble, bool isHalve, std::function<void(ClaimEnd, int)> done) {
    // The answer as (how it ended, credited fen); a success without a record pays nothing.
    auto level = Answer<GotRedPacketLevelResp>(done);
    auto newUser = Answer<GotRedPacketNewUserResp>(done);
    auto signIn = Answer<GotRedPacketSignInResp>(done);
    auto bubble = Answer<GotRedPacketBubbleResp>(done);
    auto rain = Answer<GotRedPacketRainResp>(done);
    auto countdown = Answer<GotRedPacketCountdownResp>(done);
    auto energy = Answer<GotRedPacketEnergyResp>(done);
    // Bubble, countdown and energy claims are doubled only if the variant allows it; the older
    // dialog sends them undoubled even when doubling was asked for.
    bool cappedDouble = SendsDoubleForCappedKinds() && isDouble;
    switch (type) {
        case Type::NewUser:
            return RedPacketApi::GotRedPacketNewUser(isDouble, newUser);
        case Type::Grade:
            // Grade is the only claim that takes the halve mark. The field grade holds the worker
            // level here and the floor in the floor claims below.
            return RedPacketApi::GotRedPacketUnlockLevel(grade, isDouble, isHalve, level);
        case Type::FloorLevel:
        case Type::FloorLevelCloud:
            return RedPacketApi::GotRedPacketUnlockFloorLevel(grade, isDouble, level);
        case Type::SignIn:
            // The day goes along as an optional, so a showing without a day sends none rather than
            // an empty text.
            return RedPacketApi::GotRedPacketSignIn(day, isDouble, signIn);
        case Type::Bubble:
            return RedPacketApi::GotRedPacketBubble(cappedDouble, bubble);
        case Type::Rain:
            // The rain claim has no doubling parameter, so isDouble has no effect on it.
            return RedPacketApi::GotRedPacketRain(rain);
        case Type::Countdown:
            return RedPacketApi::GotRedPacketCountdown(cappedDouble, countdown);
        case Type::FloorLevelS1:
            return RedPacketApi::GotRedPacketUnlockFloorLevelV2(grade, 1, isDouble, level);
        case Type::FloorLevelS2:
            return RedPacketApi::GotRedPacketUnlockFloorLevelV2(grade, 2, isDouble, level);
        case Type::Energy:
            return RedPacketApi::GotRedPacketEnergy(cappedDouble, energy);
        case Type::SignInCoin:
            break;
    }
    // Never served here: nothing is sent, the claim fails at once.
    done(ClaimEnd::Failed, 0);
    return true;
}

void RedPacketDialogBase::ShowClaimToast(int reward) {
    UIManager::GetInstance().ShowToastBox(
        engine::Format::Compose("恭喜您的获得{0}元现金红包", StringUtils::CashMoneyToYuan(reward)), 2);
}

void RedPacketDialogBase::OnProcessGotRedPacketResult(ClaimEnd end, int reward, bool /*isHalve*/,
                                                      Action onSuccess) {
    activeClaim_ = 0;
    // Reward and success are set before any ProcessClose below, because OnClose reads both to
    // announce the packet.
    GotRedPacketReward = reward;
    IsGotRedPacketSuccess = end;
    UIManager::GetInstance().ShowLoading(false);
    ControlBtnOpenRedPacketAnimation(true);
    switch (end.kind) {
        case ClaimEnd::Paid:
            // First-page kinds turn to the detail page with the credited sum and are announced
            // when the player closes it. The others were claimed from the detail page, so they
            // close at once.
            if (IsFirstPageKind(type)) {
                ShowClaimToast(reward);
                ControlPacketUI(true, reward, false);
            } else {
                ProcessClose();
            }
            // Runs after the page change or the close, which the my-packet callback counts on when
            // it opens the settings.
            if (onSuccess) onSuccess();
            break;
        case ClaimEnd::AlreadyClaimed:
            // An earlier try was paid (its answer was lost): nothing more to open here.
            UIManager::GetInstance().ShowToastBox(kAlreadyClaimedToast, 2);
            ProcessClose();
            if (onSuccess) onSuccess();
            break;
        case ClaimEnd::Refused:
            // The guide does not wait on a packet the server will not pay: it goes on without it.
            if (InGuide()) {
                // The dialog closes before the guide is told, so the guide's next step does not
                // start underneath it.
                ProcessClose();
                if (GuideManager* guide = GuideManager::Instance()) guide->RedPacketUnavailable();
                break;
            }
            UIManager::GetInstance().ShowToastBox(TextConst::RED_PACKET_OPEN_ERROR, 2);
            break;
        // The dialog stays open with its button active, so the player can try again.
        case ClaimEnd::Failed:
            UIManager::GetInstance().ShowToastBox(TextConst::RED_PACKET_OPEN_ERROR, 2);
            break;
    }
    // Cleared last: a claim attempted while this answer is still being handled is turned away.
    IsProcessGotRedPacketRequest = false;
}

void RedPacketDialogBase::OnLateClaimResult(RedPacketType kind, ClaimEnd end, int reward,
                                            const Action& onSuccess) {
    // A late failure stays silent, since the player has already left that packet.
    if (!end) return;
    // Uses the kind captured with the claim, since type may by now describe another packet. The
    // toast requires Paid explicitly and does not go by the truth value of end.
    if (end.kind == ClaimEnd::Paid && IsFirstPageKind(kind)) ShowClaimToast(reward);
    // OnClose has already run without this success, so the announcement has to be made here.
    AnnounceSuccess(kind, reward);
    // Set only around the callback, so that it can tell a late answer from a timely one; see
    // ProcessDetailMyPacket.
    lateClaim_ = true;
    if (onSuccess) onSuccess();
    lateClaim_ = false;
}

void RedPacketDialogBase::AnnounceSuccess(RedPacketType kind, int reward) {
    // The effect is left out during the guide, but the event below is sent in any case.
    if (!InGuide())
        if (EffectManager* e = Effects()) e->PlayRedPacketEff();
    // The arguments live on the stack, so a listener must copy what it needs and not keep the
    // pointer.
    GotRedPacketSuccessEventArgs args;
    args.type = kind;
    args.reward = BigInteger(reward);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS,
                                           static_cast<UIWindow*>(this), &args);
}

// ---- Detail page ----

void RedPacketDialogBase::OnBtnGot() {
    if (IsDetailFirstPage()) {
        // Without a doubling offer, this button claims double right away. With one, it claims the
        // single amount and leaves the double to the video button.
        ProcessOpenRedPacket(false, !enableDoubleView, false, {});
        return;
    }
    // Asked before closing, so that nothing done by the close can change the answer.
    bool toCash = NeedToCash();
    ProcessClose();
    if (type == Type::Rain) Usager::Record("RedBag_DropOut_RedBagGet_Click");
    if (toCash) CashController::GetInstance().OpenDrawCach();
}

void RedPacketDialogBase::OnBtnVideo() {
    if (IsDetailFirstPage()) {
        ProcessOpenRedPacket(true, true, false, {});
        // Counts the tap on the doubling button, whatever becomes of the ad or the claim.
        RecordDouble();
        return;
    }
    ProcessClose();
}

void RedPacketDialogBase::OnBtnCancel() {
    if (IsDetailFirstPage()) {
        // Makes the same claim as OnBtnGot: single when the video was on offer, double when it was
        // not.
        ProcessOpenRedPacket(false, !enableDoubleView, false, {});
        if (type == Type::SignIn) Usager::Record("Sign_Reward_Pop_Get");
        return;
    }
    if (type == Type::Countdown) Usager::Record("RedBag_Time_Get_Click");
    ProcessClose();
}

// Serves both close buttons. The later button calls ProcessClose directly, so it leaves no
// CloseButton record.
void RedPacketDialogBase::OnBtnCloseClick() {
    ProcessClose();
    RecordCloseButton();
}

void RedPacketDialogBase::ProcessDetailMyPacket() {
    if (!enableMyPacketClick || InGuide()) return;
    auto openSettings = [] {
        // The settings page opens a tenth of a second later, giving the dialog time to close
        // first.
        DelayUtils::StartDelaySafely(
            [] {
                MySettingNew::ShowSettingPage(ParamMap{{"extra_source", std::string("redbag")}});
            },
            0.1f);
    };
    if (IsDetailFirstPage()) {
        engine::Ref<RedPacketDialogBase> self(this);
        // The paid claim already closed the dialog; a claim answered after the player left opens nothing.
        ProcessOpenRedPacket(false, !enableDoubleView, false, [self, openSettings] {
            if (self && self->lateClaim_) return;
            openSettings();
        });
        return;
    }
    ProcessClose();
    openSettings();
}

void RedPacketDialogBase::ProcessClose() {
    // The dialog is closed by its id, which each variant supplies, and OnClose does the rest of
    // the work.
    UIManager::GetInstance().CloseDialog(DialogId());
}

// ---- Closing ----

void RedPacketDialogBase::OnClose(bool back) {
    UIWindow::OnClose(back);
    if (EffectManager* e = Effects()) {
        e->ControlFlowerEffect(false);
        e->PlayStarEffect(false);
    }
    // A claim may still be pending. Its late answer does not touch the loading cover, so without
    // this line the cover would stay up.
    UIManager::GetInstance().ShowLoading(false);
    // Sent on every close of this kind, claimed or not, so the cloud moves even if the player
    // leaves the packet.
    if (type == Type::FloorLevelCloud)
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_FLOOR_CLOUD_MOVE, nullptr,
                                               nullptr);
    // Copied because the field is cleared before RecordClosing needs the answer.
    bool claimed = IsGotRedPacketSuccess;
    if (claimed) {
        IsGotRedPacketSuccess = false;  // announced once, however often the dialog is closed
        AnnounceSuccess(type, GotRedPacketReward);
    }
    RecordClosing(back, claimed);
    AdsHelper::RemoveNativeAd();
    // Undoes what ShowAd set up, the ad area and the page offset, so the next showing starts from
    // the plain layout.
    if (adArea) adArea->Owner()->SetActive(false);
    if (detailContainer) detailContainer->GetTransform()->SetLocalPosition({0, 0, 0});
    if (type == Type::Countdown || type == Type::Grade) OffilineAlertUI::ContinueTryShowByOutsideNotify();
}

// ---- Usage ----

std::string RedPacketDialogBase::BuildSource() const {
    return enableDoubleView ? "nomal" : "special";
}

// The moments of a showing that leave usage records.
enum class RedPacketDialogBase::UsageMoment {
    // The first page came up; the detail-first kinds skip this moment.
    Shown,
    // The detail page came up, either at the start or after a claim.
    OpenShown,
    OpenClick,
    Double,
    // One of the two close buttons was tapped; the closing moments are recorded separately.
    CloseButton,
    Closed,  // every close, before the claimed or unclaimed ones
    ClosedClaimed,
    ClosedUnclaimed,
};

namespace {

using Moment = RedPacketDialogBase::UsageMoment;

// Where a pair's value comes from.
enum class From {
    Text,         // the text given
    Grade,        // the packet's level or floor
    BuildSource,  // "nomal" with doubling offered, else "special"
    CloseSource,  // "sys" for the back key, else "btn"
    Resign,       // a re-sign
    SignedDays,   // the signed days of the shown week
    SignInTotal,  // the sign-ins so far
};

struct PairOf {
    const char* key;
    From from;
    // Set only with From::Text. Only the pointer is kept, so the text must outlive the static
    // table, as a literal does.
    const char* text = nullptr;
};

// One usage record of a kind at a moment. Records of one kind and moment are made in table order.
struct RecordOf {
    Type kind;
    Moment moment;
    const char* path;
    std::vector<PairOf> pairs;
    // Such a record is left out unless the guide is running.
    bool inGuideOnly = false;
};

PairOf Tag(const char* key, const char* text) {
    return {key, From::Text, text};
}

const std::vector<RecordOf>& Records() {
    using M = Moment;
    const PairOf grade{"level", From::Grade};
    const PairOf build{"build", From::Grade};
    const PairOf buildSource{"build_source", From::BuildSource};
    const PairOf btn = Tag("source", "btn");
    const PairOf source{"source", From::CloseSource};
    const std::vector<PairOf> signIn = {
        Tag("source", "red"), {"day", From::SignedDays}, {"total", From::SignInTotal}, {"add", From::Resign}};
    // Built on the first call and shared from then on, so rows may hold only values that do not
    // depend on a showing. A kind without a row for a moment leaves no record: opening a bubble
    // packet, for instance, records nothing at OpenClick.
    static const std::vector<RecordOf> records = [&] {
        std::vector<RecordOf> r = {
            {Type::NewUser, M::OpenShown, "RedBag_Open_Show", {Tag("type", "new")}},
            {Type::NewUser, M::OpenClick, "RedBag_Click", {Tag("type", "new")}},
            {Type::NewUser, M::Double, "RedBag_Open_Double", {Tag("type", "new")}},
            {Type::NewUser, M::CloseButton, "RedBag_Close", {Tag("type", "new"), btn}},
            {Type::NewUser, M::Closed, "RedBag_Open_Close", {Tag("type", "new")}},

            {Type::Grade, M::Shown, "RedBag_Show", {Tag("type", "level"), grade}},
            {Type::Grade, M::Shown, "BGuide_WorkerRed_Show", {}, true},
            {Type::Grade, M::OpenShown, "RedBag_Open_Show", {Tag("type", "level"), grade}},
            {Type::Grade, M::OpenShown, "BGuide_WorkerRed_Open_Show", {}, true},
            {Type::Grade, M::OpenClick, "RedBag_Click", {Tag("type", "level"), grade}},
            {Type::Grade, M::CloseButton, "RedBag_Close", {Tag("type", "level"), grade, btn}},
            {Type::Grade, M::ClosedClaimed, "RedBag_Open_Close", {Tag("type", "level"), grade}},

            {Type::FloorLevel, M::OpenShown, "RedBag_Open_Show", {Tag("type", "build"), build, buildSource}},
            {Type::FloorLevel, M::OpenClick, "RedBag_Click", {Tag("type", "build"), build, buildSource}},
            {Type::FloorLevel, M::Double, "RedBag_Open_Double", {Tag("type", "build"), build}},
            {Type::FloorLevel, M::CloseButton, "RedBag_Close", {Tag("type", "build"), build, btn}},
            {Type::FloorLevel, M::Closed, "RedBag_Open_Close", {Tag("type", "build"), build, buildSource}},

            {Type::SignIn, M::OpenShown, "Sign_Reward_Pop_Show", signIn},
            {Type::SignIn, M::OpenClick, "Sign_Reward_Red_Open", {}},
            {Type::SignIn, M::Double, "Sign_Reward_Pop_Double", signIn},
            {Type::SignIn,
             M::ClosedClaimed,
             "Sign_Reward_Pop_Close",
             {Tag("source", "red"), {"type", From::CloseSource}, {"add", From::Resign}}},

            {Type::Bubble, M::Shown, "RedBag_Show", {Tag("type", "bubble")}},
            {Type::Bubble, M::OpenShown, "RedBag_Open_Show", {Tag("type", "bubble")}},
            {Type::Bubble, M::ClosedClaimed, "RedBag_Open_Close", {Tag("type", "bubble")}},

            {Type::Rain, M::Shown, "RedBag_DropOut_RedBagPage_Show", {}},
            {Type::Rain, M::OpenShown, "RedBag_DropOut_RedBagGet_Show", {}},
            {Type::Rain, M::OpenClick, "RedBag_DropOut_RedBagPage_Click", {}},
            {Type::Rain, M::ClosedClaimed, "RedBag_DropOut_RedBagGet_Close", {source}},
            {Type::Rain, M::ClosedUnclaimed, "RedBag_DropOut_RedBagPage_Close", {source}},

            {Type::Countdown, M::Shown, "RedBag_Time_Show", {}},
            {Type::Countdown, M::OpenShown, "RedBag_Time_Get_Show", {}},
            {Type::Countdown, M::OpenClick, "RedBag_Time_Click", {}},
            {Type::Countdown, M::ClosedClaimed, "RedBag_Time_Get_Close", {source}},
            {Type::Countdown, M::ClosedUnclaimed, "RedBag_Time_Close", {source}},

            {Type::FloorLevelCloud, M::Shown, "RedBag_Show", {Tag("type", "build"), build}},
            {Type::FloorLevelCloud,
             M::OpenShown,
             "RedBag_Open_Show",
             {Tag("type", "build"), build, Tag("build_source", "special")}},
            {Type::FloorLevelCloud,
             M::OpenClick,
             "RedBag_Click",
             {Tag("type", "build"), build, Tag("build_source", "special")}},
            {Type::FloorLevelCloud, M::CloseButton, "RedBag_Close", {Tag("type", "build"), build, btn}},
            {Type::FloorLevelCloud, M::ClosedClaimed, "RedBag_Open_Close", {Tag("type", "build"), grade}},

            {Type::Energy, M::Shown, "RedBag_Show", {Tag("type", "energy")}},
            {Type::Energy, M::OpenShown, "RedBag_Open_Show", {Tag("type", "energy")}},
            {Type::Energy, M::OpenClick, "RedBag_Click", {Tag("type", "energy")}},
            {Type::Energy, M::ClosedClaimed, "RedBag_Open_Close", {Tag("type", "energy")}},
            {Type::Energy, M::ClosedUnclaimed, "RedBag_Close", {Tag("type", "energy"), source}},
        };
        // The two construction stages record alike, as "progress".
        for (Type stage : {Type::FloorLevelS1, Type::FloorLevelS2}) {
            r.push_back({stage, M::Shown, "RedBag_Show", {Tag("type", "progress"), build}});
            r.push_back(
                {stage, M::OpenShown, "RedBag_Open_Show", {Tag("type", "progress"), build, buildSource}});
            r.push_back({stage, M::OpenClick, "RedBag_Click", {Tag("type", "progress"), build, buildSource}});
            r.push_back({stage, M::CloseButton, "RedBag_Close", {Tag("type", "progress"), build, btn}});
            r.push_back({stage, M::ClosedClaimed, "RedBag_Open_Close", {Tag("type", "progress"), grade}});
        }
        return r;
    }();
    return records;
}

}  // namespace

void RedPacketDialogBase::Record(UsageMoment moment, bool back) const {
    int signedDays = 0;
    int signInTotal = 0;
    // Only the sign-in rows use these two numbers, so the stored information is not read for other
    // kinds. Without a stored sign-in both stay 0.
    if (type == Type::SignIn) {
        if (auto info = RedPacketController::GetInstance().commonInfo(); info && info->sign_in) {
            signedDays = info->sign_in->GetSignedDays();
            signInTotal = info->sign_in->total_num;
        }
    }
    // Every matching row is recorded, not just the first: showing a grade packet in the guide
    // writes both "RedBag_Show" and "BGuide_WorkerRed_Show".
    for (const RecordOf& r : Records()) {
        if (r.kind != type || r.moment != moment) continue;
        if (r.inGuideOnly && !InGuide()) continue;
        std::vector<KeyValuePair> pairs;
        for (const PairOf& p : r.pairs) {
            switch (p.from) {
                case From::Text:
                    pairs.push_back(P::Paired(p.key, p.text));
                    break;
                case From::Grade:
                    pairs.push_back(P::Paired(p.key, grade));
                    break;
                case From::BuildSource:
                    pairs.push_back(P::Paired(p.key, BuildSource()));
                    break;
                case From::CloseSource:
                    // The flag means something only for the closing moments, and the table uses
                    // CloseSource in no others.
                    pairs.push_back(P::Paired(p.key, back ? "sys" : "btn"));
                    break;
                case From::Resign:
                    pairs.push_back(P::Paired(p.key, isResign));
                    break;
                case From::SignedDays:
                    pairs.push_back(P::Paired(p.key, signedDays));
                    break;
                case From::SignInTotal:
                    pairs.push_back(P::Paired(p.key, signInTotal));
                    break;
            }
        }
        if (pairs.empty())
            Usager::Record(r.path);
        else
            Usager::Record(r.path, pairs);
    }
}

void RedPacketDialogBase::RecordShown() {
    Record(Moment::Shown);
}
void RedPacketDialogBase::RecordPacketOpenShow() {
    Record(Moment::OpenShown);
}
void RedPacketDialogBase::RecordOpenClick() {
    Record(Moment::OpenClick);
}
void RedPacketDialogBase::RecordDouble() {
    Record(Moment::Double);
}
void RedPacketDialogBase::RecordCloseButton() {
    Record(Moment::CloseButton);
}
void RedPacketDialogBase::RecordClosing(bool back, bool claimed) {
    // Each close passes through two moments. Back on an unclaimed countdown packet finds no Closed
    // row, then writes "RedBag_Time_Close" with source "sys"; a new-user packet has only the
    // Closed row, claimed or not.
    Record(Moment::Closed, back);
    Record(claimed ? Moment::ClosedClaimed : Moment::ClosedUnclaimed, back);
}

}  // namespace game
