/*
 * Shows the sign-in week and turns taps into claims. Each showing fills the items from the data
 * RedPacketController holds, asks the server side for fresh common info, and fills them again when
 * the completion event arrives. A claim goes through ProcessSignIn to the controller's claim
 * dialog, and the success event of a sign-in red packet then closes this one. Beside that runs the
 * calendar reminder: the toggle mirrors CalendarController, and switching it may first pass
 * through a permission request. InitUIComponents must run before OnShow, since it finds the items
 * and buttons that LoadData fills.
 */
#include "game/welfare/SignInListDialog.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/CalendarController.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/platform/PermissionManager.h"
#include "game/platform/Usager.h"
#include "game/redpacket/GotRedPacketSuccessEventArgs.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/GameLifeCycle.h"
#include "game/welfare/ISignInItem.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;
constexpr float kAutoOfferDelaySeconds = 1.0f;
// The two rows together give 4 + 3 = 7 items, matched by position with the days of the week list.
constexpr int kTopItems = 4;
constexpr int kBottomItems = 3;
const std::string kEventGotRedPacketSuccess = "Event:GotRedPacketSuccess";

std::string RewardKind(const SignInfoDetail& day) {
    return day.isCoin() ? "coin" : "red";
}

// "day" and "total" of the usage records: 0 without sign-in data.
std::pair<int, int> SignedAndTotal() {
    std::optional<CommonInfo> info = RedPacketController::GetInstance().commonInfo();
    if (!info || !info->sign_in) return {0, 0};
    return {info->sign_in->GetSignedDays(), info->sign_in->total_num};
}

std::vector<KeyValuePair> DayPairs(const std::string& kind) {
    auto [signedDays, total] = SignedAndTotal();
    return {KeyValuePairExt::Paired("source", kind), KeyValuePairExt::Paired("day", signedDays),
            KeyValuePairExt::Paired("total", total)};
}

// A partial grant counts as a refusal: one calendar permission missing from the granted list is
// enough for false.
bool AllCalendarPermissions(const std::vector<std::string>& granted) {
    for (const std::string& p : PermissionManager::CalendarPermissions())
        if (std::find(granted.begin(), granted.end(), p) == granted.end()) return false;
    return true;
}

// At or after midnight of the day after the install day; false without a readable install time.
bool PastInstallDay() {
    std::string installed = engine::Settings::GetString(GameLifeCycle::INSTALL_TIME, "");
    std::optional<engine::DateTime> at =
        engine::Format::ParseDate(installed, GameLifeCycle::INSTALL_TIME_FORMAT);
    if (!at) return false;
    // Just the date of the install counts, not its hour: an install at 23:50 on the 10th passes
    // ten minutes later, at 00:00 on the 11th.
    engine::DateTime nextMidnight{at->year, at->month, at->day + 1, 0, 0, 0, 0, 0, 0};
    return engine::Clock::UnixSeconds() >= engine::Clock::FromLocal(nextMidnight);
}

// Appends in child order, which later decides which day an item shows. Children without an
// ISignInItem are skipped, and a container with fewer children than `count` gives fewer items.
void CollectItems(engine::SceneObject* container, int count, std::vector<ISignInItem*>& items) {
    if (!container) return;
    engine::Transform* t = container->GetTransform();
    for (int i = 0; i < count && i < t->ChildCount(); ++i)
        if (auto* item = t->GetChild(i)->Owner()->GetComponent<ISignInItem>()) items.push_back(item);
}

}  // namespace

void SignInListDialog::Show(const std::string& source) {
    ParamMap param{{"extra_source", source}};
    // The last argument asks for the cached dialog, so one instance can serve several showings and
    // OnShow has to reset what belongs to a single one.
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW, param, true);
}

void SignInListDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    auto find = [root](std::string_view name) { return GameUtils::DeepFindChild(root, name); };
    // The button and toggle callbacks capture this Ref and test it before each call, instead of
    // relying on a raw pointer.
    engine::Ref<SignInListDialog> self(this);
    if (engine::SceneObject* o = find("ToggleRemind")) {
        toggleRemind = engine::Ref<engine::Toggle>(o->GetComponent<engine::Toggle>());
        if (toggleRemind)
            toggleRemind->onValueChanged.AddListener([self](bool on) {
                if (self) self->OnRemindChanged(on);
            });
    }
    if (engine::SceneObject* o = find("BtnClose"))
        btnClose = engine::Ref<engine::Button>(o->GetComponent<engine::Button>());
    if (engine::SceneObject* o = find("BtnOk")) {
        btnOkObject = engine::Ref<engine::SceneObject>(o);
        btnOk = engine::Ref<engine::Button>(o->GetComponent<engine::Button>());
    }
    if (engine::SceneObject* o = find("BtnOkDisable")) {
        btnOkDisableObject = engine::Ref<engine::SceneObject>(o);
        btnOkDisable = engine::Ref<engine::Button>(o->GetComponent<engine::Button>());
    }
    // Emptied first, so that building the components again does not append the same items twice.
    signInItemList.clear();
    // Top before bottom: the list order is the day order, so the first top item takes week[0] and,
    // with full rows, the first bottom item takes week[4].
    CollectItems(find("TopContainer"), kTopItems, signInItemList);
    CollectItems(find("BottomContainer"), kBottomItems, signInItemList);

    BindClick(btnClose, [] { UIManager::GetInstance().CloseDialog(DialogId); });
    if (btnOk)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnOk->onClick,
            [self] {
                if (self) self->OnBtnOk();
            },
            kAntiShakeMs);
    // The disabled twin of the OK button gets an empty handler: a tap on it claims nothing.
    if (btnOkDisable)
        OnAntiShakeClickListener::AddAntiShakeListener(
            btnOkDisable->onClick, [] {}, kAntiShakeMs);

    EventManager& events = EventManager::Instance();
    // The listeners are registered with `this` as their owner, which is the key
    // DestroyUIComponents uses to remove them.
    events.AddEventListener(
        RedPacketApi::EVENT_QUERY_COMMON_INFO_COMPLETE,
        [this] {
            // Ends the loading state that OnShow began, then rebinds the items with the fresh
            // data.
            UIManager::GetInstance().ShowLoading(false);
            LoadData();
        },
        this);
    events.AddEventListener(
        kEventGotRedPacketSuccess, [this](const EventArgs* args) { OnGotRedPacketSuccess(args); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_REFRESH_SIGN_IN_CALENDAR_TOGGLE, [this] { RefreshToggle(); }, this);
}

void SignInListDialog::DestroyUIComponents() {
    // The event listeners capture a raw `this`. Left registered, they would be called on a
    // destroyed dialog at the next dispatch.
    EventManager::Instance().RemoveEventListeners(this);
    for (engine::Button* b : {btnClose.Get(), btnOk.Get(), btnOkDisable.Get()})
        if (b) b->onClick.RemoveAllListeners();
    if (toggleRemind) toggleRemind->onValueChanged.RemoveAllListeners();
}

void SignInListDialog::OnShow() {
    // Clears the source of the previous showing, so that a showing without parameters does not
    // report the old one.
    source.reset();
    if (const ParamMap* map = AsParamMap(paramData)) source = ParamGet<std::string>(*map, "extra_source");
    // Lets the next LoadData send one usage record for this showing.
    hasRecordShow = false;
    RefreshCalendar();
    // Fills the dialog from the data already held, so the player sees it before the query is
    // answered. The completion event calls LoadData a second time.
    LoadData();
    // Loading is shown before the query starts, because the completion event hides it. In the
    // reverse order an immediate answer would leave it on screen.
    UIManager::GetInstance().ShowLoading(true);
    RedPacketApi::QueryCommonInfo();
    AdsHelper::RequestNativeAd(NativeAdPlacement);
}

void SignInListDialog::LoadData() {
    RedPacketController& packets = RedPacketController::GetInstance();
    // Missing data is treated like an empty week, which hides the items.
    std::vector<SignInfoDetail> week =
        packets.QuerySignRedPacketDetailList().value_or(std::vector<SignInfoDetail>{});
    engine::Ref<SignInListDialog> self(this);
    if (week.empty()) {
        // The size test comes before the loop below, which indexes `week` by item position. Days
        // beyond the number of items are ignored.
        for (ISignInItem* item : signInItemList) item->SetVisible(false);
    } else if (week.size() >= signInItemList.size()) {
        for (size_t k = 0; k < signInItemList.size(); ++k) {
            signInItemList[k]->BindData(week[k], [self](const SignInfoDetail& day) {
                // A tap signs only a make-up day; today is signed with the OK button.
                if (self && day.isResign()) self->ProcessSignIn(day);
            });
            signInItemList[k]->SetVisible(true);
        }
    }
    todayDetail = packets.QuerySignRedPacketTodayDetail();
    // Without a detail for today nothing can be signed, and the disabled button takes the place of
    // OK.
    bool canSign = todayDetail && todayDetail->enableSign();
    if (btnOkObject) btnOkObject->SetActive(canSign);
    if (btnOkDisableObject) btnOkDisableObject->SetActive(!canSign);
    // LoadData runs again after the query, so the flag keeps the show record to one per showing.
    // The record therefore carries the values known at the first load, before the fresh info
    // arrives.
    if (!hasRecordShow) {
        hasRecordShow = true;
        auto [signedDays, total] = SignedAndTotal();
        Usager::Record(
            "Sign_Pop_Show",
            {KeyValuePairExt::Paired("type", !canSign),
             KeyValuePairExt::Paired("source", todayDetail && todayDetail->isCoin() ? "coin" : "red"),
             KeyValuePairExt::Paired("day", signedDays), KeyValuePairExt::Paired("total", total),
             KeyValuePairExt::Paired("remind", CalendarController::GetInstance().IsOn()),
             KeyValuePairExt::Paired("from", source.value_or(""))});
    }
}

// Make-up days are tested first and go through a rewarded video, while a day open for signing goes
// straight to the claim dialog. A day that is neither is ignored.
void SignInListDialog::ProcessSignIn(const SignInfoDetail& detail) {
    if (detail.isResign()) {
        // `detail` is captured by value, since the claim runs after the video, when the caller's
        // object may be gone.
        auto claim = [detail] { RedPacketController::GetInstance().TryShowSignInRedPacketDialog(detail); };
        // The failure notice comes first, then the claim opens all the same.
        AdsHelper::ShowSimpleRewardAd(ResignAdPlacement, claim, claim);
        // Recorded when the video is requested, so the record counts taps and not finished claims.
        Usager::Record("Sign_Pop_Add_Click", DayPairs(RewardKind(detail)));
    } else if (detail.enableSign()) {
        RedPacketController::GetInstance().TryShowSignInRedPacketDialog(detail);
    }
}

void SignInListDialog::OnBtnOk() {
    if (!todayDetail) return;
    // Works on a copy, because a LoadData during the claim would replace todayDetail. The record
    // then still describes the day that was tapped.
    SignInfoDetail today = *todayDetail;
    ProcessSignIn(today);
    Usager::Record("Sign_Pop_Get", DayPairs(RewardKind(today)));
}

void SignInListDialog::OnGotRedPacketSuccess(const EventArgs* args) {
    const auto* got = EventArgs::As<GotRedPacketSuccessEventArgs>(args);
    // Arguments of another type are ignored, as are red packets other than the two sign-in kinds
    // tested below. Winning one of those leaves the dialog open.
    if (!got) return;
    using Type = RedPacketController::RedPacketType;
    if (got->type == Type::SignIn || got->type == Type::SignInCoin)
        UIManager::GetInstance().CloseDialog(DialogId);
}

void SignInListDialog::RefreshToggle() {
    // Set without notifying. A plain set would fire onValueChanged and run OnRemindChanged as if
    // the player had tapped.
    if (toggleRemind) toggleRemind->SetIsOnWithoutNotify(CalendarController::GetInstance().IsOn());
}

// Offers the reminder unasked, at most once as long as the stored flag is kept. On the install
// day, or while the reminder is on, it returns before setting the flag, so a later showing can
// still make the offer.
void SignInListDialog::RefreshCalendar() {
    RefreshToggle();
    if (PermissionManager::HasAutoCheckCalendarPermission()) return;
    if (!PastInstallDay() || CalendarController::GetInstance().IsOn()) return;
    // Set before the delay starts, so that reopening the dialog within that second does not
    // schedule a second offer.
    PermissionManager::SetHasAutoCheckCalendarPermission(true);
    engine::Ref<SignInListDialog> self(this);
    DelayUtils::StartDelaySafely(
        [self] {
            if (self) self->CheckCalendarPermission([] { CalendarController::GetInstance().SetIsOn(true); });
        },
        kAutoOfferDelaySeconds);
}

// Acts on a tap of the toggle. With the permission held the change applies at once, otherwise it
// waits for the grant.
void SignInListDialog::OnRemindChanged(bool isOn) {
    CalendarController& calendar = CalendarController::GetInstance();
    // A value equal to the controller's state needs no work and is not recorded as a click.
    if (isOn == calendar.IsOn()) return;
    // "status" is the state before the tap: switching the reminder on sends false.
    Usager::Record("Sign_Remind_Click", {KeyValuePairExt::Paired("status", !isOn)});
    if (PermissionManager::HasCalendarPermission()) {
        ApplyRemind(isOn);
        return;
    }
    engine::Ref<SignInListDialog> self(this);
    CheckCalendarPermission([self, isOn] {
        if (self) self->ApplyRemind(isOn);
    });
}

void SignInListDialog::ApplyRemind(bool isOn) {
    CalendarController& calendar = CalendarController::GetInstance();
    // Compared again because time may have passed in the permission request and the state may
    // already match. The refresh follows in both cases, so the toggle shows what the controller
    // really holds.
    if (isOn != calendar.IsOn()) calendar.SetIsOn(isOn);
    RefreshToggle();
}

void SignInListDialog::CheckCalendarPermission(std::function<void()> onGranted) {
    // Goes through the event instead of calling RefreshToggle, so the callbacks need not hold this
    // dialog, and other listeners of the event are told as well.
    auto refresh = [] {
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REFRESH_SIGN_IN_CALENDAR_TOGGLE,
                                               nullptr, nullptr);
    };
    PermissionManager::StartCheckCalendarPermission(
        [refresh, onGranted](const std::vector<std::string>& granted) {
            // The toggle first returns to the controller's state, undoing the player's tap. If the
            // permissions are complete, onGranted then makes the change.
            refresh();
            if (AllCalendarPermissions(granted) && onGranted) onGranted();
        },
        [refresh](const std::vector<std::string>&) { refresh(); },
        [] { PermissionDeniedDialog::Show(DENIED_TITLE, DENIED_MSG); });
}

}  // namespace game
