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
#include "game/features/GuideManager.h"
#include "game/features/MySettingNew.h"
#include "game/features/OffilineAlertUI.h"
#include "game/features/NoticeUI.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StringUtils.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/GotRedPacketSuccessEventArgs.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

namespace {

using Type = RedPacketController::RedPacketType;
using P = KeyValuePairExt;

constexpr int64_t kAntiShakeMs = 1000;
const std::string kHasOpenDrawCash = "HasOpenDrawCash";

int Num(Type t) {
    return static_cast<int>(t);
}

template <class C>
engine::Ref<C> Find(engine::SceneObject* root, std::string_view name) {
    engine::SceneObject* o = GameUtils::DeepFindChild(root, name);
    return o ? engine::Ref<C>(o->GetComponent<C>()) : engine::Ref<C>();
}

engine::Ref<engine::SceneObject> FindObject(engine::SceneObject* root, std::string_view name) {
    return engine::Ref<engine::SceneObject>(GameUtils::DeepFindChild(root, name));
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}

template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
    if (c) c->Owner()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

// A parameter: the value when the key holds a T; the fallback for a missing key or a null value. A value
// of another type also gives the fallback, with a warning.
template <class T>
T Param(const ParamMap& map, const std::string& key, T fallback) {
    auto it = map.find(key);
    if (it == map.end() || !it->second.has_value()) return fallback;
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    engine::Log::Warning("RedPacketDialog: parameter '" + key + "' has an unexpected type");
    return fallback;
}

std::optional<Type> ParamType(const ParamMap& map) {
    auto it = map.find(RedPacketController::EXTRA_TYPE);
    if (it == map.end() || !it->second.has_value()) return std::nullopt;
    int value = -1;
    if (const int* v = std::any_cast<int>(&it->second))
        value = *v;
    else if (const Type* t = std::any_cast<Type>(&it->second))
        value = Num(*t);
    if (value < Num(Type::NewUser) || value > Num(Type::Energy)) return std::nullopt;
    return static_cast<Type>(value);
}

EffectManager* Effects() {
    return EffectManager::instance();
}

template <class Resp>
RedPacketApi::Result<Resp> Answer(const std::function<void(bool, int)>& done) {
    return [done](bool success, std::optional<Resp> resp) {
        done(success && resp.has_value(), resp ? resp->incr_amount : 0);
    };
}

}  // namespace

bool RedPacketDialogBase::IsDetailFirstKind(RedPacketType kind) {
    return kind == Type::NewUser || kind == Type::FloorLevel || kind == Type::SignIn;
}

bool RedPacketDialogBase::IsFirstPageKind(RedPacketType kind) {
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
    container = FindObject(root, "Container");
    btnClose = Find<engine::Button>(root, "BtnClose");
    btnOpenRedPacket = Find<engine::Button>(root, "BtnOpen");
    btnOpenRedPacketImage = Find<engine::Image>(root, "BtnOpen");
    msgOpenRedPacket = Find<engine::Text>(root, "MsgView");
    msgOpenRedPacketTop = Find<engine::Text>(root, "MsgViewTop");
    detailContainer = FindObject(root, "DetailContainer");
    bgMiddle = Find<engine::RectTransform>(root, "BgMiddle");
    videoAdContainer = FindObject(root, "VideoContainer");
    noVideoContainer = FindObject(root, "NoVideoContainer");
    rewardText = Find<engine::Text>(root, "TextReward");
    sloganText = Find<engine::Text>(root, "TextSlogan");
    btnPacket = Find<engine::Button>(root, "BtnPacket");
    btnPacketText = Find<engine::Text>(root, "BtnPacket");
    btnGot = Find<engine::Button>(root, "BtnGot");
    btnVideo = Find<engine::Button>(root, "BtnVideo");
    btnCancel = Find<engine::Button>(root, "BtnCancel");
    btnDetailClose = Find<engine::Button>(root, "BtnDetailClose");
    BindVariantWidgets();

    engine::Ref<RedPacketDialogBase> self(this);
    auto call = [self](void (RedPacketDialogBase::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    if (btnClose) btnClose->onClick.AddListener(call(&RedPacketDialogBase::OnBtnCloseClick));
    if (btnOpenRedPacket)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnOpenRedPacket->onClick, call(&RedPacketDialogBase::OnBtnOpenRedPacket), kAntiShakeMs);
    if (btnPacket)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnPacket->onClick, call(&RedPacketDialogBase::ProcessDetailMyPacket), kAntiShakeMs);
    if (laterButton) laterButton->onClick.AddListener(call(&RedPacketDialogBase::ProcessClose));
    if (btnGot)
        OnAntiShakeClickListener::AddAntiShakeListener(btnGot->onClick, call(&RedPacketDialogBase::OnBtnGot),
                                                       kAntiShakeMs);
    if (btnVideo)
        OnAntiShakeClickListener::AddAntiShakeListener(btnVideo->onClick,
                                                       call(&RedPacketDialogBase::OnBtnVideo), kAntiShakeMs);
    if (btnCancel)
        OnAntiShakeClickListener::AddAntiShakeListener(btnCancel->onClick,
                                                       call(&RedPacketDialogBase::OnBtnCancel), kAntiShakeMs);
    if (btnDetailClose) btnDetailClose->onClick.AddListener(call(&RedPacketDialogBase::OnBtnCloseClick));
    if (btnOpenBottom)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnOpenBottom->onClick, call(&RedPacketDialogBase::OnBtnOpenRedPacketBottom), kAntiShakeMs);

    ControlPacketUI(false, 0, false);
}

void RedPacketDialogBase::DestroyUIComponents() {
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
    if (!kind || *kind == Type::SignInCoin) {
        engine::Log::Error("RedPacketDialog: no red-packet kind this dialog serves under '" + C::EXTRA_TYPE +
                           "'; closing");
        StartRoutine(CloseNextFrame());
        return;
    }
    type = *kind;
    msgContentTop = Param<std::string>(*map, C::EXTRA_MSG_TOP, "");
    msgContent = Param<std::string>(*map, C::EXTRA_MSG, "");
    grade = Param<int>(*map, C::EXTRA_GRADE, 0);
    auto dayIt = map->find(C::EXTRA_DAY);
    day = dayIt != map->end() && dayIt->second.has_value()
              ? std::optional<std::string>(Param<std::string>(*map, C::EXTRA_DAY, ""))
              : std::nullopt;
    isResign = Param<bool>(*map, C::EXTRA_IS_RESIGN, false);
    enableDoubleView = Param<bool>(*map, C::EXTRA_ENABLE_DOUBLE_VIEW, false);
    amountConfig = Param<int>(*map, C::EXTRA_AMOUNT, 0);
    enableMyPacketClick = Param<bool>(*map, C::EXTRA_ENABLE_MY_PACKET_CLICK, true);
    btnPacketTextContent = Param<std::string>(*map, C::EXTRA_BTN_PACKET_TEXT, kDefaultBtnPacketText);
    adRewardTu = Param<int>(*map, C::EXTRA_REWARD_AD_TU, kDefaultRewardAdId);
}

engine::Routine RedPacketDialogBase::CloseNextFrame() {
    co_await engine::NextFrame();
    ProcessClose();
}

void RedPacketDialogBase::OnShow() {
    ++showSerial_;
    AdsHelper::RequestNativeAd(kNativeAdId);
    ReadParams();
    GotRedPacketReward = 0;
    IsGotRedPacketSuccess = false;
    IsProcessGotRedPacketRequest = false;
    activeClaim_ = 0;
    ControlPacketUI(false, 0, false);
    AdsHelper::RequestRewardAd(adRewardTu);
    GuideManager* guide = GuideManager::Instance();
    guideRed = guide && guide->IsMergeWorkerStep();
    if (guideRed) Usager::Record("BGuide4_Redbag_Show");
    SetShown(btnClose, !guideRed);
    EnableOpenBtnVideoCache = EnableOpenBtnVideo();
    if (btnOpenRedPacketImage)
        btnOpenRedPacketImage->SetSprite(EnableOpenBtnVideoCache ? btnOpenSprite : btnOpenNoViewSprite);
    SetShown(btnPacket, ShowsMyPacketButton());
    SetText(noVideoBtText, NeedToCash() ? "去提现" : "开心收下");
    if (IsDetailFirstPage())
        RecordPacketOpenShow();
    else
        RecordShown();
}

void RedPacketDialogBase::ControlPacketUI(bool isDetailOutside, int reward, bool /*isHalve*/) {
    bool detail = isDetailOutside || IsDetailFirstPage();
    if (isDetailOutside) InitBackDelay();
    if (detail) ShowAd();
    SetActive(container, !detail);
    SetActive(detailContainer, detail);
    SetShown(laterButton, false);
    SetShown(btnDetailClose, NeedToCash() || IsDetailFirstPage());
    SetText(sloganText, NeedToCash() || type == Type::Energy ? SloganToCash() : SloganUnlock());
    SetText(msgOpenRedPacket, msgContent);
    SetText(msgOpenRedPacketTop, msgContentTop);
    SetText(btnPacketText, btnPacketTextContent);

    int amount = 0;
    if (IsFirstPageKind(type) || enableDoubleView)
        amount = reward != 0 ? reward : amountConfig;
    else
        amount = reward != 0 ? reward : 2 * amountConfig;  // claimed doubled without a video
    SetText(rewardText, engine::Format::Compose(AmountFormat(), StringUtils::CashMoneyToYuan(amount)));

    ControlBtnOpenRedPacketAnimation(!detail);
    if (detail) {
        ControlVideoAdText(enableDoubleView);
        if (bgMiddle) {
            engine::TweenManager::Kill(bgMiddle.Get());
            bgMiddle->anchoredPosition = {0, BgMiddleStartY()};
            engine::Tweens::AnchorPos(bgMiddle.Get(), {0, BgMiddleEndY()}, 2.0f);
        }
        if (IsFirstPageKind(type)) RecordPacketOpenShow();
        if (EffectManager* e = Effects()) {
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
    switch (type) {
        case Type::NewUser:
        case Type::FloorLevel:
        case Type::SignInCoin:
        case Type::Rain:
            return true;
        case Type::Grade:
            return grade > 3;
        case Type::SignIn: {
            std::optional<std::string> startDay;
            if (auto info = RedPacketController::GetInstance().commonInfo(); info && info->sign_in)
                startDay = info->sign_in->sign_in_start_day;
            return day != startDay;
        }
        case Type::Bubble: {
            BuildGameBubbleManager* bubbles = BuildGameBubbleManager::Instance();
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
    return true;
}

bool RedPacketDialogBase::NeedToCash() const {
    return ABHelper::RedPacketToCash() && type == Type::Grade && (grade == 3 || grade == 5) &&
           !engine::Settings::HasKey(kHasOpenDrawCash);
}

void RedPacketDialogBase::ControlBtnOpenRedPacketAnimation(bool enable) {
    if (!btnOpenRedPacket) return;
    engine::SceneObject* button = btnOpenRedPacket->Owner();
    if (enable)
        engine::TweenManager::Play(button);
    else
        engine::TweenManager::Pause(button);
}

void RedPacketDialogBase::ControlVideoAdText(bool enable) {
    SetActive(videoAdContainer, enable);
    SetActive(noVideoContainer, !enable);
}

// ---- Native ad ----

void RedPacketDialogBase::ShowAd() {
    static constexpr Type kAdKinds[] = {Type::Grade,        Type::FloorLevel,   Type::SignIn,
                                        Type::Bubble,       Type::Rain,         Type::Countdown,
                                        Type::FloorLevelS1, Type::FloorLevelS2, Type::Energy};
    bool kindAllowed = type == Type::Grade;
    if (ABHelper::EnableRedPacketAd()) {
        kindAllowed = false;
        for (Type k : kAdKinds) kindAllowed = kindAllowed || k == type;
    }
    bool allowed =
        kindAllowed && AdsHelper::HasCache(kNativeAdId) && !AdsHelper::EnableFakeAds() && !InGuide();
    if (allowed) HasAdShowAd();
    if (detailContainer) detailContainer->GetTransform()->SetLocalPosition({0, allowed ? 240.0f : 0.0f, 0});
}

void RedPacketDialogBase::HasAdShowAd() {
    if (NativeAdNeedsActiveDialog() && !Owner()->ActiveInHierarchy()) return;
    AdsHelper::ShowNativeAdOver(kNativeAdId, adArea.Get());
}

// ---- Opening and claiming ----

void RedPacketDialogBase::OnBtnOpenRedPacket() {
    RecordOpenClick();
    switch (type) {
        case Type::SignIn:
        case Type::FloorLevelCloud:
            ProcessOpenRedPacket(EnableOpenBtnVideoCache, true, false, {});
            break;
        case Type::Countdown:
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
    if (type == Type::Grade)
        Usager::Record("RedBag_Click",
                       {P::Paired("type", "level"), P::Paired("level", grade), P::Paired("ads", "free")});
    ProcessOpenRedPacket(false, enableDoubleView, true, {});
}

void RedPacketDialogBase::ProcessOpenRedPacket(bool needVideo, bool isDouble, bool isHalve,
                                               Action onSuccess) {
    if (!GameUtils::NetworkAvailable()) {
        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
        return;
    }
    ControlBtnOpenRedPacketAnimation(false);
    if (!needVideo) {
        ProcessGotRedPacketRequest(isDouble, isHalve, std::move(onSuccess));
        return;
    }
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
    if (IsProcessGotRedPacketRequest) {
        ControlBtnOpenRedPacketAnimation(true);
        return;
    }
    IsProcessGotRedPacketRequest = true;
    UIManager::GetInstance().ShowLoading(true);
    int claim = activeClaim_ = ++claimSerial_;
    Type kind = type;
    bool halve = type == Type::Grade && isHalve;
    engine::Ref<RedPacketDialogBase> self(this);
    bool sent = SendClaim(isDouble, isHalve, [self, claim, kind, halve, onSuccess](bool success, int reward) {
        if (self && self->activeClaim_ == claim && self->windowShowing) {
            self->OnProcessGotRedPacketResult(success, reward, halve, onSuccess);
            return;
        }
        if (self && self->activeClaim_ == claim) {
            self->activeClaim_ = 0;
            self->IsProcessGotRedPacketRequest = false;
        }
        if (self) {
            self->OnLateClaimResult(kind, success, reward, onSuccess);
        } else if (success) {
            // The dialog is gone with its scene: the paid claim is still announced.
            GotRedPacketSuccessEventArgs args;
            args.type = kind;
            args.reward = BigInteger(reward);
            EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS, nullptr,
                                                   &args);
            if (onSuccess) onSuccess();
        }
    });
    if (!sent && activeClaim_ == claim) {
        // One of this kind is still in flight (from an earlier showing); this tap claimed nothing.
        activeClaim_ = 0;
        IsProcessGotRedPacketRequest = false;
        UIManager::GetInstance().ShowLoading(false);
        ControlBtnOpenRedPacketAnimation(true);
        UIManager::GetInstance().ShowToastBox(TextConst::RED_PACKET_OPEN_ERROR, 2);
    }
}

bool RedPacketDialogBase::SendClaim(bool isDouble, bool isHalve, std::function<void(bool, int)> done) {
    // The answer as (paid, credited fen); a success without a record pays nothing.
    auto level = Answer<GotRedPacketLevelResp>(done);
    auto newUser = Answer<GotRedPacketNewUserResp>(done);
    auto signIn = Answer<GotRedPacketSignInResp>(done);
    auto bubble = Answer<GotRedPacketBubbleResp>(done);
    auto rain = Answer<GotRedPacketRainResp>(done);
    auto countdown = Answer<GotRedPacketCountdownResp>(done);
    auto energy = Answer<GotRedPacketEnergyResp>(done);
    bool cappedDouble = SendsDoubleForCappedKinds() && isDouble;
    switch (type) {
        case Type::NewUser:
            return RedPacketApi::GotRedPacketNewUser(isDouble, newUser);
        case Type::Grade:
            return RedPacketApi::GotRedPacketUnlockLevel(grade, isDouble, isHalve, level);
        case Type::FloorLevel:
        case Type::FloorLevelCloud:
            return RedPacketApi::GotRedPacketUnlockFloorLevel(grade, isDouble, level);
        case Type::SignIn:
            return RedPacketApi::GotRedPacketSignIn(day, isDouble, signIn);
        case Type::Bubble:
            return RedPacketApi::GotRedPacketBubble(cappedDouble, bubble);
        case Type::Rain:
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
    done(false, 0);
    return true;
}

void RedPacketDialogBase::OnProcessGotRedPacketResult(bool success, int reward, bool /*isHalve*/,
                                                      Action onSuccess) {
    activeClaim_ = 0;
    GotRedPacketReward = reward;
    IsGotRedPacketSuccess = success;
    UIManager::GetInstance().ShowLoading(false);
    ControlBtnOpenRedPacketAnimation(true);
    if (success) {
        if (IsFirstPageKind(type)) {
            UIManager::GetInstance().ShowToastBox(
                engine::Format::Compose("恭喜您的获得{0}元现金红包",
                                        engine::Format::Fixed(reward / 100.0, 2)),
                2);
            ControlPacketUI(true, reward, false);
        } else {
            ProcessClose();
        }
        if (onSuccess) onSuccess();
    } else {
        UIManager::GetInstance().ShowToastBox(TextConst::RED_PACKET_OPEN_ERROR, 2);
    }
    IsProcessGotRedPacketRequest = false;
}

void RedPacketDialogBase::OnLateClaimResult(RedPacketType kind, bool success, int reward,
                                            const Action& onSuccess) {
    if (!success) return;
    if (IsFirstPageKind(kind))
        UIManager::GetInstance().ShowToastBox(
            engine::Format::Compose("恭喜您的获得{0}元现金红包", engine::Format::Fixed(reward / 100.0, 2)),
            2);
    AnnounceSuccess(kind, reward);
    lateClaim_ = true;
    if (onSuccess) onSuccess();
    lateClaim_ = false;
}

void RedPacketDialogBase::AnnounceSuccess(RedPacketType kind, int reward) {
    if (!InGuide())
        if (EffectManager* e = Effects()) e->PlayRedPacketEff();
    GotRedPacketSuccessEventArgs args;
    args.type = kind;
    args.reward = BigInteger(reward);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS,
                                           static_cast<UIWindow*>(this), &args);
}

// ---- Detail page ----

void RedPacketDialogBase::OnBtnGot() {
    if (IsDetailFirstPage()) {
        ProcessOpenRedPacket(false, !enableDoubleView, false, {});
        return;
    }
    bool toCash = NeedToCash();
    ProcessClose();
    if (type == Type::Rain) Usager::Record("RedBag_DropOut_RedBagGet_Click");
    if (toCash) CashController::GetInstance().OpenDrawCach();
}

void RedPacketDialogBase::OnBtnVideo() {
    if (IsDetailFirstPage()) {
        ProcessOpenRedPacket(true, true, false, {});
        RecordDouble();
        return;
    }
    ProcessClose();
}

void RedPacketDialogBase::OnBtnCancel() {
    if (IsDetailFirstPage()) {
        ProcessOpenRedPacket(false, !enableDoubleView, false, {});
        if (type == Type::SignIn) Usager::Record("Sign_Reward_Pop_Get");
        return;
    }
    if (type == Type::Countdown) Usager::Record("RedBag_Time_Get_Click");
    ProcessClose();
}

void RedPacketDialogBase::OnBtnCloseClick() {
    ProcessClose();
    RecordCloseButton();
}

void RedPacketDialogBase::ProcessDetailMyPacket() {
    if (!enableMyPacketClick || InGuide()) return;
    auto openSettings = [] {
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
    UIManager::GetInstance().CloseDialog(DialogId());
}

// ---- Closing ----

void RedPacketDialogBase::OnClose(bool back) {
    UIWindow::OnClose(back);
    if (EffectManager* e = Effects()) {
        e->ControlFlowerEffect(false);
        e->PlayStarEffect(false);
    }
    UIManager::GetInstance().ShowLoading(false);
    if (type == Type::FloorLevelCloud)
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_FLOOR_CLOUD_MOVE, nullptr,
                                               nullptr);
    bool claimed = IsGotRedPacketSuccess;
    if (claimed) {
        IsGotRedPacketSuccess = false;  // announced once, however often the dialog is closed
        AnnounceSuccess(type, GotRedPacketReward);
    }
    RecordClosing(back, claimed);
    AdsHelper::RemoveNativeAd();
    if (adArea) adArea->Owner()->SetActive(false);
    if (detailContainer) detailContainer->GetTransform()->SetLocalPosition({0, 0, 0});
    if (type == Type::Countdown || type == Type::Grade) OffilineAlertUI::ContinueTryShowByOutsideNotify();
}

// ---- Usage ----

std::string RedPacketDialogBase::BuildSource() const {
    return enableDoubleView ? "nomal" : "special";
}

void RedPacketDialogBase::RecordShown() {
    switch (type) {
        case Type::Grade:
            Usager::Record("RedBag_Show", {P::Paired("type", "level"), P::Paired("level", grade)});
            if (InGuide()) Usager::Record("BGuide_WorkerRed_Show");
            break;
        case Type::Bubble:
            Usager::Record("RedBag_Show", {P::Paired("type", "bubble")});
            break;
        case Type::Rain:
            Usager::Record("RedBag_DropOut_RedBagPage_Show");
            break;
        case Type::Countdown:
            Usager::Record("RedBag_Time_Show");
            break;
        case Type::FloorLevelCloud:
            Usager::Record("RedBag_Show", {P::Paired("type", "build"), P::Paired("build", grade)});
            break;
        case Type::FloorLevelS1:
        case Type::FloorLevelS2:
            Usager::Record("RedBag_Show", {P::Paired("type", "progress"), P::Paired("build", grade)});
            break;
        case Type::Energy:
            Usager::Record("RedBag_Show", {P::Paired("type", "energy")});
            break;
        default:
            break;
    }
}

namespace {

// day (signed days of the shown week), total and add of the sign-in records.
std::vector<KeyValuePair> SignInPairs(bool isResign) {
    int signedDays = 0;
    int total = 0;
    if (auto info = RedPacketController::GetInstance().commonInfo(); info && info->sign_in) {
        signedDays = info->sign_in->GetSignedDays();
        total = info->sign_in->total_num;
    }
    return {P::Paired("source", "red"), P::Paired("day", signedDays), P::Paired("total", total),
            P::Paired("add", isResign)};
}

}  // namespace

void RedPacketDialogBase::RecordPacketOpenShow() {
    switch (type) {
        case Type::NewUser:
            Usager::Record("RedBag_Open_Show", {P::Paired("type", "new")});
            break;
        case Type::Grade:
            Usager::Record("RedBag_Open_Show", {P::Paired("type", "level"), P::Paired("level", grade)});
            if (InGuide()) Usager::Record("BGuide_WorkerRed_Open_Show");
            break;
        case Type::FloorLevel:
            Usager::Record("RedBag_Open_Show", {P::Paired("type", "build"), P::Paired("build", grade),
                                                P::Paired("build_source", BuildSource())});
            break;
        case Type::SignIn:
            Usager::Record("Sign_Reward_Pop_Show", SignInPairs(isResign));
            break;
        case Type::Bubble:
            Usager::Record("RedBag_Open_Show", {P::Paired("type", "bubble")});
            break;
        case Type::Rain:
            Usager::Record("RedBag_DropOut_RedBagGet_Show");
            break;
        case Type::Countdown:
            Usager::Record("RedBag_Time_Get_Show");
            break;
        case Type::FloorLevelCloud:
            Usager::Record("RedBag_Open_Show", {P::Paired("type", "build"), P::Paired("build", grade),
                                                P::Paired("build_source", "special")});
            break;
        case Type::FloorLevelS1:
        case Type::FloorLevelS2:
            Usager::Record("RedBag_Open_Show", {P::Paired("type", "progress"), P::Paired("build", grade),
                                                P::Paired("build_source", BuildSource())});
            break;
        case Type::Energy:
            Usager::Record("RedBag_Open_Show", {P::Paired("type", "energy")});
            break;
        case Type::SignInCoin:
            break;
    }
}

void RedPacketDialogBase::RecordOpenClick() {
    switch (type) {
        case Type::NewUser:
            Usager::Record("RedBag_Click", {P::Paired("type", "new")});
            break;
        case Type::Grade:
            Usager::Record("RedBag_Click", {P::Paired("type", "level"), P::Paired("level", grade)});
            break;
        case Type::FloorLevel:
            Usager::Record("RedBag_Click", {P::Paired("type", "build"), P::Paired("build", grade),
                                            P::Paired("build_source", BuildSource())});
            break;
        case Type::SignIn:
            Usager::Record("Sign_Reward_Red_Open");
            break;
        case Type::Rain:
            Usager::Record("RedBag_DropOut_RedBagPage_Click");
            break;
        case Type::Countdown:
            Usager::Record("RedBag_Time_Click");
            break;
        case Type::FloorLevelCloud:
            Usager::Record("RedBag_Click", {P::Paired("type", "build"), P::Paired("build", grade),
                                            P::Paired("build_source", "special")});
            break;
        case Type::FloorLevelS1:
        case Type::FloorLevelS2:
            Usager::Record("RedBag_Click", {P::Paired("type", "progress"), P::Paired("build", grade),
                                            P::Paired("build_source", BuildSource())});
            break;
        case Type::Energy:
            Usager::Record("RedBag_Click", {P::Paired("type", "energy")});
            break;
        default:
            break;  // Bubble records nothing
    }
}

void RedPacketDialogBase::RecordDouble() {
    switch (type) {
        case Type::NewUser:
            Usager::Record("RedBag_Open_Double", {P::Paired("type", "new")});
            break;
        case Type::FloorLevel:
            Usager::Record("RedBag_Open_Double", {P::Paired("type", "build"), P::Paired("build", grade)});
            break;
        case Type::SignIn:
            Usager::Record("Sign_Reward_Pop_Double", SignInPairs(isResign));
            break;
        default:
            break;
    }
}

void RedPacketDialogBase::RecordCloseButton() {
    switch (type) {
        case Type::NewUser:
            Usager::Record("RedBag_Close", {P::Paired("type", "new"), P::Paired("source", "btn")});
            break;
        case Type::Grade:
            Usager::Record("RedBag_Close", {P::Paired("type", "level"), P::Paired("level", grade),
                                            P::Paired("source", "btn")});
            break;
        case Type::FloorLevel:
        case Type::FloorLevelCloud:
            Usager::Record("RedBag_Close", {P::Paired("type", "build"), P::Paired("build", grade),
                                            P::Paired("source", "btn")});
            break;
        case Type::FloorLevelS1:
        case Type::FloorLevelS2:
            Usager::Record("RedBag_Close", {P::Paired("type", "progress"), P::Paired("build", grade),
                                            P::Paired("source", "btn")});
            break;
        default:
            break;
    }
}

void RedPacketDialogBase::RecordClosing(bool back, bool claimed) {
    std::string source = back ? "sys" : "btn";
    // Every close.
    if (type == Type::NewUser) Usager::Record("RedBag_Open_Close", {P::Paired("type", "new")});
    if (type == Type::FloorLevel)
        Usager::Record("RedBag_Open_Close", {P::Paired("type", "build"), P::Paired("build", grade),
                                             P::Paired("build_source", BuildSource())});
    if (claimed) {
        switch (type) {
            case Type::SignIn:
                Usager::Record(
                    "Sign_Reward_Pop_Close",
                    {P::Paired("source", "red"), P::Paired("type", source), P::Paired("add", isResign)});
                break;
            case Type::Grade:
                Usager::Record("RedBag_Open_Close", {P::Paired("type", "level"), P::Paired("level", grade)});
                break;
            case Type::Bubble:
                Usager::Record("RedBag_Open_Close", {P::Paired("type", "bubble")});
                break;
            case Type::Rain:
                Usager::Record("RedBag_DropOut_RedBagGet_Close", {P::Paired("source", source)});
                break;
            case Type::Countdown:
                Usager::Record("RedBag_Time_Get_Close", {P::Paired("source", source)});
                break;
            case Type::FloorLevelCloud:
                Usager::Record("RedBag_Open_Close", {P::Paired("type", "build"), P::Paired("level", grade)});
                break;
            case Type::FloorLevelS1:
            case Type::FloorLevelS2:
                Usager::Record("RedBag_Open_Close",
                               {P::Paired("type", "progress"), P::Paired("level", grade)});
                break;
            case Type::Energy:
                Usager::Record("RedBag_Open_Close", {P::Paired("type", "energy")});
                break;
            default:
                break;
        }
        return;
    }
    switch (type) {
        case Type::Rain:
            Usager::Record("RedBag_DropOut_RedBagPage_Close", {P::Paired("source", source)});
            break;
        case Type::Countdown:
            Usager::Record("RedBag_Time_Close", {P::Paired("source", source)});
            break;
        case Type::Energy:
            Usager::Record("RedBag_Close", {P::Paired("type", "energy"), P::Paired("source", source)});
            break;
        default:
            break;
    }
}

}  // namespace game
