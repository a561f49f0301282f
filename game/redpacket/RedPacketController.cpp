/*
 * Decides whether a red packet of a given kind can be offered now and opens the matching dialog.
 * The stored common information is the single source: the Query methods read it through
 * CachedCommonInfo, which parses the text again once it has changed, and hand out copies of the
 * claimable record or row. A launch runs such a test first, except the sign-in one, which is given
 * its day, and then packs type, texts, amount and ad placement into a ParamMap for UIManager. The
 * claim itself is not sent from here. With nothing stored, some tests start a RedPacketApi query
 * and answer none for the time being.
 */
#include "game/redpacket/RedPacketController.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/net/JsonMapper.h"
#include "game/platform/ABHelper.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/welfare/TaskHelper.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

// Reward-ad placements, passed to the dialog under EXTRA_REWARD_AD_TU; the dialog requests and
// plays its ad by this number. kAdGeneral serves the new-user, grade, floor, stage and rain
// packets, while the others each go with a single launch method.
constexpr int kAdGeneral = 1000126;
constexpr int kAdFloorCloud = 1000035;
constexpr int kAdBubble = 1000152;
constexpr int kAdSignIn = 1000153;
constexpr int kAdCountdown = 1000189;
constexpr int kAdEnergy = 1000336;

// Top lines of the dialogs (EXTRA_MSG_TOP). kTopFound is shared by the stage, bubble, countdown
// and rain packets, so changing it changes all of them.
const char* kTopGrade = "解锁新工人，大红包奉上";
const char* kTopFloorCloud = "解锁新楼层，奖励一个大红包";
const char* kTopFound = "发现一个大红包";
const char* kTopEnergy = "领到一个大红包";
const char* kTopSignIn = "每日签到得红包";

// Copies `update` into `stored`: nested objects member by member, so members of the stored text that
// the record does not list survive; a null of the record does not add a member the text lacks.
void MergeInto(nlohmann::ordered_json& stored, const nlohmann::ordered_json& update) {
    // Stored {a:{x:1,y:2}} updated with {a:{x:5}} becomes {a:{x:5,y:2}}. Arrays are not merged:
    // unless both sides are objects, the new value replaces the stored one whole.
    for (auto it = update.begin(); it != update.end(); ++it) {
        auto found = stored.find(it.key());
        if (found == stored.end()) {
            // The null test applies to missing members only; a member the text already has is
            // overwritten with null in the last branch.
            if (!it->is_null()) stored[it.key()] = *it;
        } else if (found->is_object() && it->is_object()) {
            MergeInto(*found, *it);
        } else {
            *found = *it;
        }
    }
}

ParamMap DialogParams(RedPacketController::RedPacketType type, const std::string& msgTop,
                      const std::string& msg, int level, const std::optional<std::string>& day, bool isResign,
                      bool enableDoubleView, int amount, bool enableMyPacketClick,
                      const std::optional<std::string>& btnPacketText, int adRewardTu) {
    using C = RedPacketController;
    // The dialog reads these values back with std::any_cast, which needs the exact type. Texts
    // must go in as std::string and numbers as int, or the reader falls back to its default.
    ParamMap param;
    param[C::EXTRA_TYPE] = static_cast<int>(type);
    param[C::EXTRA_MSG_TOP] = msgTop;
    param[C::EXTRA_MSG] = msg;
    param[C::EXTRA_GRADE] = level;
    // A missing day is stored as an empty any under its key, so the reader can tell "no day" from
    // an empty text. The button text further down follows the same rule.
    param[C::EXTRA_DAY] = day ? std::any(*day) : std::any();
    param[C::EXTRA_IS_RESIGN] = isResign;
    param[C::EXTRA_ENABLE_DOUBLE_VIEW] = enableDoubleView;
    param[C::EXTRA_AMOUNT] = amount;
    param[C::EXTRA_ENABLE_MY_PACKET_CLICK] = enableMyPacketClick;
    param[C::EXTRA_BTN_PACKET_TEXT] = btnPacketText ? std::any(*btnPacketText) : std::any();
    param[C::EXTRA_REWARD_AD_TU] = adRewardTu;
    return param;
}

// The unclaimed row of `key` while the activity is on.
std::optional<ActRewardInfo> OpenRow(const std::optional<ActInfo>& activity, int key) {
    // A disabled activity hides all its rows, and a row already claimed counts as no row, so
    // callers need only test for none.
    if (!activity || !activity->enable) return std::nullopt;
    auto row = activity->FindActRewardInfo(key);
    if (!row || row->HasGot()) return std::nullopt;
    return row;
}

// Shared by the records that carry their own CanGet(). An absent record and one not claimable now
// give the same answer, none.
template <class Info>
std::optional<Info> IfCanGet(const std::optional<Info>& record) {
    if (!record || !record->CanGet()) return std::nullopt;
    return record;
}

}  // namespace

// The instance is built on the first call and lives until the program ends, so callbacks may fetch
// it again instead of capturing a pointer.
RedPacketController& RedPacketController::GetInstance() {
    static RedPacketController instance;
    return instance;
}

// The store.

const std::optional<CommonInfo>& RedPacketController::CachedCommonInfo() const {
    // The cache is keyed by the text itself, so no writer has to invalidate it: after
    // SetCommonInfo the comparison fails and the record is parsed anew, while rewriting an
    // identical text keeps the parsed one.
    if (parsedText_ && engine::Settings::StringIs(KEY_RED_PACKET_COMMON_INFO, *parsedText_))
        return parsedInfo_;
    // The text is remembered before parsing, even when it is empty or unreadable. A bad record is
    // therefore parsed and warned about once, not on each call, until the text changes.
    parsedText_ = engine::Settings::GetString(KEY_RED_PACKET_COMMON_INFO);
    // Clearing first keeps the record of the previous text from being returned for an empty one.
    parsedInfo_.reset();
    if (parsedText_->empty()) return parsedInfo_;
    JsonErrors errors;
    parsedInfo_ = JsonMapper::Parse<CommonInfo>(*parsedText_, errors);
    if (!parsedInfo_)
        engine::Log::Warning("RedPacketController.commonInfo: unreadable record, " + errors.lastMessage);
    return parsedInfo_;
}

void RedPacketController::SetCommonInfo(const std::optional<CommonInfo>& info) {
    if (!info) return;
    nlohmann::ordered_json record = JsonMapper::Write(*info);
    JsonErrors errors;
    // Merging is done on the raw JSON, not on a parsed CommonInfo, because converting to the
    // struct and back would lose members it does not know. If the stored text is missing,
    // unreadable or not an object, the new record is written alone.
    auto stored = JsonMapper::ParseText(engine::Settings::GetString(KEY_RED_PACKET_COMMON_INFO), errors);
    if (stored && stored->is_object()) {
        MergeInto(*stored, record);
        record = std::move(*stored);
    }
    engine::Settings::SetString(KEY_RED_PACKET_COMMON_INFO, record.dump());
}

std::string RedPacketController::userId() const {
    return engine::Settings::GetString(KEY_USER_ID);
}

void RedPacketController::SetUserId(const std::string& id) {
    engine::Settings::SetString(KEY_USER_ID, id);
}

int RedPacketController::signInContinuousNum() const {
    const auto& info = CachedCommonInfo();
    return info && info->sign_in ? info->sign_in->continuous_num : 0;
}

// Availability tests.

std::optional<NewUserRewardInfo> RedPacketController::QueryNewUserRedPacket() {
    const auto& info = CachedCommonInfo();
    if (!info) {
        // Each call without a stored record asks for the query, so a caller that polls this test
        // also triggers it again.
        RedPacketApi::QueryCommonInfo();
        return std::nullopt;
    }
    if (!info->new_user_award || info->new_user_award->HasGot()) return std::nullopt;
    return info->new_user_award;
}

std::optional<ActRewardInfo> RedPacketController::QueryGradeRedPacket(int level, bool forceUpdate) {
    const auto& info = CachedCommonInfo();
    if (!info) {
        // The answer is none even when a query is started; the caller has to ask again once the
        // record is stored. The floor and stage tests below work the same way.
        if (forceUpdate) RedPacketApi::QueryCommonInfo();
        return std::nullopt;
    }
    return OpenRow(info->unlock_worker, level);
}

std::optional<ActRewardInfo> RedPacketController::QueryFloorLevelRedPacket(int level, bool needQuery) {
    const auto& info = CachedCommonInfo();
    if (!info) {
        if (needQuery) RedPacketApi::QueryCommonInfo();
        return std::nullopt;
    }
    return OpenRow(info->unlock_floor, level);
}

std::optional<ActRewardInfo> RedPacketController::QueryFloorLevelSXRedPacket(int level, int sX,
                                                                             bool needQuery) {
    const auto& info = CachedCommonInfo();
    if (!info) {
        if (needQuery) RedPacketApi::QueryCommonInfo();
        return std::nullopt;
    }
    // The stage rows have a table of their own, keyed by floor and stage together: floor 3, stage
    // 2 is looked up under 32.
    return OpenRow(info->unlock_floor_v2, ActInfo::ToUnlockNumV2(level, sX));
}

std::optional<BubbleRewardInfo> RedPacketController::QueryBubbleRedPacket() const {
    const auto& info = CachedCommonInfo();
    // The record is returned by value, so the result stays valid when the cache is later parsed
    // again. The four tests after this one do the same with their own records.
    return info ? IfCanGet(info->bubble_award) : std::nullopt;
}

std::optional<CountdownInfo> RedPacketController::QueryCountdownRedPacket() const {
    const auto& info = CachedCommonInfo();
    return info ? IfCanGet(info->gift_rain_s1) : std::nullopt;
}

std::optional<EnergyInfo> RedPacketController::QueryEnergyRedPacket() const {
    const auto& info = CachedCommonInfo();
    return info ? IfCanGet(info->gift_rain_s2) : std::nullopt;
}

std::optional<GiftInfo> RedPacketController::QueryGiftRedPacket() const {
    const auto& info = CachedCommonInfo();
    return info ? IfCanGet(info->gift_rain_s3) : std::nullopt;
}

std::optional<FreeBoxInfo> RedPacketController::QueryFreeBoxRedPacket() const {
    const auto& info = CachedCommonInfo();
    return info ? IfCanGet(info->gift_rain_s4) : std::nullopt;
}

std::optional<RainInfo> RedPacketController::QueryRainRedPacket() const {
    // The daily limit is tested here but counted in TryShowRainRedPacketDialog, so asking does not
    // use up an offer.
    if (!ABHelper::EnableRainRedPacket()) return std::nullopt;
    const auto& info = CachedCommonInfo();
    if (!info || !info->gift_rain || !info->gift_rain->EnableGot()) return std::nullopt;
    if (!TaskHelper::EnableDoTask(TaskHelper::KEY_RED_PACKET_RAIN)) return std::nullopt;
    return info->gift_rain;
}

std::optional<std::vector<SignInfoDetail>> RedPacketController::QuerySignRedPacketDetailList() const {
    const auto& info = CachedCommonInfo();
    if (!info || !info->sign_in) return std::nullopt;
    return info->sign_in->GetWeekOfDetail();
}

std::optional<SignInfoDetail> RedPacketController::QuerySignRedPacketTodayDetail() const {
    const auto& info = CachedCommonInfo();
    if (!info || !info->sign_in) return std::nullopt;
    return info->sign_in->GetTodayDetail();
}

// Texts and dialogs.

std::string RedPacketController::FormatA(int yuan) {
    // {0} takes the whole yuan, so FormatA(100) puts 100 between the size and bold tags. The three
    // variants differ in wording, colour, size and line break, and the markup must stay balanced
    // around {0}.
    return engine::Format::Compose("最高领<color=#ffe84d><size=100><b>{0}</b></size></color>元\n可提现",
                                   yuan);
}

std::string RedPacketController::FormatB(int yuan) {
    return engine::Format::Compose("最高领 <color=#fcff17><size=48><b>{0}</b></size></color> 元，可提现",
                                   yuan);
}

std::string RedPacketController::FormatC(int yuan) {
    return engine::Format::Compose("最高可领取<color=#ffe84d><size=100><b>{0}</b></size></color>元\n可提现",
                                   yuan);
}

void RedPacketController::ShowRedPacketDialog(RedPacketType type, const std::string& msgTop,
                                              const std::string& msg, int level,
                                              const std::optional<std::string>& day, bool isResign,
                                              bool enableDoubleView, int amount, bool enableMyPacketClick,
                                              const std::optional<std::string>& btnPacketText,
                                              int adRewardTu) {
    // Both show methods build the same map and differ only in the dialog they name, so a new
    // parameter belongs in DialogParams.
    UIManager::GetInstance().ShowDialog(
        BuildGameDefine::DIALOG_RED_PACKET,
        DialogParams(type, msgTop, msg, level, day, isResign, enableDoubleView, amount, enableMyPacketClick,
                     btnPacketText, adRewardTu),
        true);
}

void RedPacketController::ShowRedPacketNewDialog(RedPacketType type, const std::string& msgTop,
                                                 const std::string& msg, int level,
                                                 const std::optional<std::string>& day, bool isResign,
                                                 bool enableDoubleView, int amount, bool enableMyPacketClick,
                                                 const std::optional<std::string>& btnPacketText,
                                                 int adRewardTu) {
    UIManager::GetInstance().ShowDialog(
        BuildGameDefine::DIALOG_RED_PACKET_NEW,
        DialogParams(type, msgTop, msg, level, day, isResign, enableDoubleView, amount, enableMyPacketClick,
                     btnPacketText, adRewardTu),
        true);
}

// Launches.

bool RedPacketController::TryShowNewUserRedPacketDialog() {
    auto award = QueryNewUserRedPacket();
    if (!award) return false;
    // The texts are empty and the level 0 because this packet has neither; doubling is not
    // offered.
    ShowRedPacketDialog(RedPacketType::NewUser, "", "", 0, std::nullopt, false, false, award->amount, true,
                        std::nullopt, kAdGeneral);
    return true;
}

bool RedPacketController::TryShowGradeRedPacketDialog(int level, std::function<void()> onUnavailable) {
    if (!commonInfo()) {
        // Level and callback are captured by value because the answer may come after this call has
        // returned. onUnavailable runs if the information never arrived or the level has nothing
        // to claim; an empty one is skipped.
        RedPacketApi::QueryCommonInfoForPlayer([level, onUnavailable](bool arrived) {
            if (!(arrived && GetInstance().ShowGradeRedPacketDialog(level)) && onUnavailable) onUnavailable();
        });
        // False is returned on this path even if the dialog opens from the callback later, so a
        // caller must not take it as final.
        return false;
    }
    if (ShowGradeRedPacketDialog(level)) return true;
    if (onUnavailable) onUnavailable();
    return false;
}

bool RedPacketController::ShowGradeRedPacketDialog(int level) {
    // Passing false avoids a second query: this runs only after the caller has found or awaited
    // the information.
    auto row = QueryGradeRedPacket(level, false);
    if (!row) return false;
    ShowRedPacketNewDialog(RedPacketType::Grade, kTopGrade, FormatA(100), level, std::nullopt, false,
                           row->enable_double, row->amount, true, std::nullopt, kAdGeneral);
    return true;
}

bool RedPacketController::TryShowGradeRedPacketDialogByNotify() {
    // The search goes upward and stops at the first open row. With levels 1 and 2 claimed and 3
    // and 4 open, level 3 is shown and 4 waits for a later call.
    for (int level = 1; level <= MergeGameLogic::Instance().DiscoverLevel(); ++level) {
        auto row = QueryGradeRedPacket(level, false);
        if (!row) continue;
        ShowRedPacketNewDialog(RedPacketType::Grade, kTopGrade, FormatA(100), level, std::nullopt, false,
                               row->enable_double, row->amount, true, std::nullopt, kAdGeneral);
        return true;
    }
    return false;
}

bool RedPacketController::TryShowFloorLevelRedPacketDialog(int level, bool isDouble) {
    auto row = QueryFloorLevelRedPacket(level, true);
    if (!row) return false;
    // Doubling needs both the row's permission and the caller's wish. When it is off, the dialog
    // shows twice the configured amount and claims it doubled without a video.
    ShowRedPacketDialog(RedPacketType::FloorLevel, kTopGrade, FormatB(100), level, std::nullopt, false,
                        row->enable_double && isDouble, row->amount, true, std::nullopt, kAdGeneral);
    return true;
}

bool RedPacketController::TryShowFloorLevelCloudRedPacketDialog(int level) {
    auto row = QueryFloorLevelRedPacket(level, true);
    if (!row) return false;
    // Doubling is passed as false whatever the row says; the dialog's open button asks for the
    // doubled claim of this kind by itself.
    ShowRedPacketDialog(RedPacketType::FloorLevelCloud, kTopFloorCloud, FormatB(100), level, std::nullopt,
                        false, false, row->amount, true, std::nullopt, kAdFloorCloud);
    return true;
}

bool RedPacketController::TryShowFloorLevelSXRedPacketDialog(int level, int sX) {
    auto row = QueryFloorLevelSXRedPacket(level, sX, false);
    if (!row) return false;
    // Any stage other than 1 would be shown as stage 2; the two wrappers below pass only 1 and 2.
    ShowRedPacketNewDialog(sX == 1 ? RedPacketType::FloorLevelS1 : RedPacketType::FloorLevelS2, kTopFound,
                           FormatA(30), level, std::nullopt, false, row->enable_double, row->amount, true,
                           std::nullopt, kAdGeneral);
    return true;
}

bool RedPacketController::TryShowFloorLevelS1RedPacketDialog(int level) {
    return TryShowFloorLevelSXRedPacketDialog(level, 1);
}

bool RedPacketController::TryShowFloorLevelS2RedPacketDialog(int level) {
    return TryShowFloorLevelSXRedPacketDialog(level, 2);
}

bool RedPacketController::TryShowBubbleRedPacketDialog() {
    if (!QueryBubbleRedPacket()) return false;
    // The amount is 0 because it is not known before the claim; the dialog then shows what the
    // claim's answer credited. The countdown, rain and energy launches rely on the same rule.
    ShowRedPacketNewDialog(RedPacketType::Bubble, kTopFound, FormatC(50), 0, std::nullopt, false, false, 0,
                           true, std::nullopt, kAdBubble);
    return true;
}

bool RedPacketController::TryShowCountdownRedPacketDialog() {
    if (!QueryCountdownRedPacket()) return false;
    ShowRedPacketNewDialog(RedPacketType::Countdown, kTopFound, FormatC(50), 0, std::nullopt, false, false, 0,
                           true, std::nullopt, kAdCountdown);
    return true;
}

bool RedPacketController::TryShowRainRedPacketDialog() {
    if (!QueryRainRedPacket()) return false;
    ShowRedPacketNewDialog(RedPacketType::Rain, kTopFound, FormatA(30), 0, std::nullopt, false, false, 0,
                           true, std::nullopt, kAdGeneral);
    // Offers are counted, not claims.
    TaskHelper::ToggleTaskProgress(TaskHelper::KEY_RED_PACKET_RAIN);
    return true;
}

bool RedPacketController::TryShowEnergyRedPacketDialog() {
    if (!QueryEnergyRedPacket()) return false;
    ShowRedPacketNewDialog(RedPacketType::Energy, kTopEnergy, FormatA(30), 0, std::nullopt, false, false, 0,
                           true, std::nullopt, kAdEnergy);
    return true;
}

bool RedPacketController::TryShowSignInRedPacketDialog(const std::optional<SignInfoDetail>& detail) {
    if (!detail) return false;
    if (detail->isCoin()) {
        // The coin dialog gets a shorter map of its own, with the amount as text rather than an
        // int of fen.
        ParamMap param;
        param[EXTRA_TYPE] = static_cast<int>(RedPacketType::SignInCoin);
        param[EXTRA_DAY] = detail->day;
        param[EXTRA_IS_RESIGN] = detail->isResign();
        param[EXTRA_AMOUNT] = detail->coinAmountConfig.ToString();
        param[EXTRA_REWARD_AD_TU] = kAdSignIn;
        UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_RED_PACKET_COIN, std::move(param), true);
        return true;
    }
    // Only a re-signed day offers the doubling video. The button text names the doubled sum, so 30
    // fen is worded as the yuan value of 60, and the my-packet click is switched off.
    ShowRedPacketNewDialog(RedPacketType::SignIn, kTopSignIn, FormatA(30), 0, detail->day, detail->isResign(),
                           detail->isResign(), detail->amount, false,
                           "翻倍后可得" + StringUtils::CashMoneyToYuan(detail->amount * 2) + "元", kAdSignIn);
    return true;
}

}  // namespace game
