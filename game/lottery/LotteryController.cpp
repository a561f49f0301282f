/*
 * Keeps the lottery's client state in stored settings and turns server results into dialogs and
 * usage records. A merge reads the page info, replaces the fields its answer carries and writes
 * the whole back, so a copy a caller read earlier does not follow the change. The Show methods put
 * the result's texts into a parameter map, open a dialog with it and record the showing. Gift
 * objects hold only names; their open flags live in settings under the task name.
 */
#include "game/lottery/LotteryController.h"

#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryConst.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/StoredJson.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

using P = KeyValuePairExt;

// The map is taken by value and moved on, so after passing std::move(param) a caller reads what it
// still needs from its own arguments, not from the map.
void Open(const std::string& path, ParamMap param) {
    UIManager::GetInstance().ShowDialog(path, std::move(param), true);
}

// The texts and prize kind of a result dialog, each none when missing.
void PutResult(ParamMap& param, const std::optional<LotteryPrize>& prize,
               const std::optional<LotteryToast>& toast) {
    // The award type is written even without a prize, as an empty string. The number goes in only
    // for a fragment prize, and the three toast keys only with a toast, so a dialog can meet a map
    // without them.
    param["award_type"] = prize ? prize->award_type : std::string();
    if (prize && prize->kind == LotteryPrize::KIND_FRAGMENT) param["award_num"] = prize->award_num;
    if (toast) {
        param["title"] = toast->title;
        param["sub_title"] = toast->sub_title;
        param["image_url"] = toast->image;
    }
}

std::string AwardType(const std::optional<LotteryPrize>& prize) {
    return prize ? prize->award_type : std::string();
}

}  // namespace

// The flag is looked up at each call, so all copies of a gift with the same taskName agree,
// including the copy a bubble holds.
bool LotteryNewUserGiftTask::enable() const {
    return LotteryController::GetInstance().isNewUserGiftEnable(taskName);
}

void LotteryNewUserGiftTask::enable(bool value) {
    LotteryController::GetInstance().setNewUserGiftEnable(taskName, value);
}

// Gifts may share a taskId, but each taskName is distinct because it keys the flag. Closing
// "new_user_welfare_1" stores 0 under "new_user_gift_new_user_welfare_1" and leaves the other two
// welfare gifts open. A renamed taskName would start out open again.
std::vector<LotteryNewUserGiftTask> LotteryConst::newUserGifts() {
    return {{"new_user_welfare", "new_user_welfare_0"},
            {"new_user_welfare", "new_user_welfare_1"},
            {"new_user_welfare", "new_user_welfare_2"},
            {"new_user_redpacket", "new_user_redpacket_0"},
            {"new_user_redpacket", "new_user_redpacket_1"}};
}

LotteryController& LotteryController::GetInstance() {
    static LotteryController instance;
    return instance;
}

// Returns a separate object parsed from the stored text; edits to it last only once it is passed
// to the setter below.
std::optional<LotteryPageInfo> LotteryController::lotteryPageInfo() const {
    return ReadStoredJson<LotteryPageInfo>(KEY_LOTTERY_PAGE_INFO, "LotteryController");
}

void LotteryController::lotteryPageInfo(const std::optional<LotteryPageInfo>& info) {
    WriteStoredJson(KEY_LOTTERY_PAGE_INFO, info);
}

// Compares date texts for equality, so the mark lapses by itself when the date changes and needs
// no clearing.
bool LotteryController::usedCardToday() const {
    return engine::Settings::GetString(KEY_LAST_USE_LOTTERY_CARD) == engine::Format::Today();
}

void LotteryController::usedCardToday(bool) {
    engine::Settings::SetString(KEY_LAST_USE_LOTTERY_CARD, engine::Format::Today());
}

// The default of 1 makes a gift with no stored flag count as open; any stored value other than 1
// reads as closed.
bool LotteryController::isNewUserGiftEnable(const std::string& taskName) const {
    return engine::Settings::GetInt(KEY_NEW_USER_GIFT_PREFIX + taskName, 1) == 1;
}

void LotteryController::setNewUserGiftEnable(const std::string& taskName, bool enable) {
    engine::Settings::SetInt(KEY_NEW_USER_GIFT_PREFIX + taskName, enable ? 1 : 0);
}

// The values replace the stored ones rather than adding to them, so merging the same answer twice
// changes nothing more. The prize and toast are not kept.
void LotteryController::UpdatePageInfo(const LotteryPlayResult& result) {
    auto info = lotteryPageInfo();
    if (!info) return;
    info->fragment = result.fragment;
    info->free_draw = result.free_draw;
    lotteryPageInfo(info);
}

void LotteryController::UpdatePageInfo(const LotterySignResult& result) {
    auto info = lotteryPageInfo();
    if (!info) return;
    info->fragment = result.fragment;
    info->free_draw = result.free_draw;
    // Without a stored sign-in block these four values are dropped, while the fragment and free
    // draw above are still saved.
    if (info->sign_in) {
        info->sign_in->enable = result.enable;
        info->sign_in->today_sign_in = result.today_sign_in;
        info->sign_in->total_sign_in_num = result.total_sign_in_num;
        info->sign_in->today_sign_in_award = result.today_sign_in_award;
    }
    lotteryPageInfo(info);
}

void LotteryController::UpdatePageInfo(const LotterySignAwardResult& result) {
    auto info = lotteryPageInfo();
    if (!info) return;
    info->fragment = result.fragment;
    info->free_draw = result.free_draw;
    // Set here instead of being copied from the answer, as the sign-in merge does: an answer to
    // the award claim itself means the award is taken.
    if (info->sign_in) info->sign_in->today_sign_in_award = true;
    lotteryPageInfo(info);
}

// Only the fragment changes; the stored free draw stays as it was.
void LotteryController::UpdatePageInfo(const LotteryRedeemResult& result) {
    auto info = lotteryPageInfo();
    if (!info) return;
    info->fragment = result.fragment;
    lotteryPageInfo(info);
}

void LotteryController::UpdatePageInfo(const LotteryTaskResult& result) {
    auto info = lotteryPageInfo();
    if (!info) return;
    info->free_draw = result.free_draw;
    // Only the progress number of the first task with the same id is updated. A task missing from
    // the stored list is not added, yet the new free draw is still written.
    if (info->tasks && result.task) {
        for (auto& t : *info->tasks) {
            if (t.task_id == result.task->task_id) {
                t.user_current_num = result.task->user_current_num;
                break;
            }
        }
    }
    lotteryPageInfo(info);
}

void LotteryController::ShowTipsDialog(const std::string& source, const std::string& type, int num,
                                       const std::string& imageUrl, bool btnBack,
                                       const std::optional<std::string>& title,
                                       const std::optional<std::string>& subtitle) {
    // The two records of this method skip different types: the thanks tip gives only the later
    // one, the two maintenance tips only this one, and a type such as TIPS_NO_CHANCE gives both.
    if (type != LotteryConst::TIPS_RESULT_THANKS)
        Usager::Record("Fragment_Luckphone_tips_pop_show",
                       {P::Paired("source", source), P::Paired("type", type)});
    ParamMap param{{"source", source},
                   {"type", type},
                   {"extra_num", num},
                   {"image_url", imageUrl},
                   {"btn_back", btnBack}};
    if (title && subtitle) {
        param["title"] = *title;
        param["sub_title"] = *subtitle;
    }
    Open(DIALOG_LOTTERY_TIP, std::move(param));
    if (type != LotteryConst::TIPS_LOTTERY_MAINTAIN && type != LotteryConst::TIPS_LOTTERY_MAINTAIN_CAN_CANCEL)
        Usager::Record("Lucky_Draw_Pop_Show", {P::Paired("status", "tips"), P::Paired("tips", type)});
}

void LotteryController::ShowNotifyDialog(const std::string& source,
                                         const std::optional<LotteryNotify>& notice) {
    if (!notice) return;
    // The count before this showing: if it is 0, the record says 0 and 1 is stored, so the next
    // showing reports 1.
    const int times = LotteryNotify::getNotifyNum(notice->notify_id, 0);
    Usager::Record("reward_announcement_show", {P::Paired("times", times), P::Paired("id", notice->notify_id),
                                                P::Paired("action", notice->action)});
    LotteryNotify::putNotifyNum(notice->notify_id, times + 1);
    // One answer picks both the tip type and the back button, which keeps the two in step.
    const bool cancel = notice->canCancel();
    ShowTipsDialog(
        source, cancel ? LotteryConst::TIPS_LOTTERY_MAINTAIN_CAN_CANCEL : LotteryConst::TIPS_LOTTERY_MAINTAIN,
        0, "", cancel, notice->title, notice->content);
}

void LotteryController::ShowCardDialog(const std::string& source) {
    Open(DIALOG_LOTTERY_DRAW_REWARD, ParamMap{{"source", source}});
    Usager::Record("reward_good_luck_show", {P::Paired("source", source)});
}

void LotteryController::ShowPlayResultDialog(const std::string& source,
                                             const std::optional<LotteryPlayResult>& playResult,
                                             bool isFromNewUserBubble, const std::string& taskId) {
    // This check must stay ahead of the reference below, which points into the caller's result. A
    // prize without a kind gives neither dialog nor record.
    if (!playResult || !playResult->prize || playResult->prize->kind.empty()) return;
    const LotteryPrize& prize = *playResult->prize;
    // ShowRewardDialog makes its own usage record, so an amount prize yields two events, that one
    // and one of those below, while a prize of another kind yields only the latter.
    if (prize.kind == LotteryPrize::KIND_FRAGMENT || prize.kind == LotteryPrize::KIND_AMOUNT ||
        prize.kind == LotteryPrize::KIND_THANKS)
        ShowRewardDialog(source, playResult);
    if (isFromNewUserBubble) {
        // Any task id other than NEW_USER_WELFARE is reported as "redbag".
        Usager::Record("Lucky_New_Reward_Pop_Show",
                       {P::Paired("type", prize.award_type), P::Paired("source", prize.award_num),
                        P::Paired("from", taskId == LotteryTask::NEW_USER_WELFARE ? "reward" : "redbag")});
    } else {
        Usager::Record(
            "Fragment_Luckphone_result_pop_show",
            {P::Paired("source", source), P::Paired("kind", prize.award_type), P::Paired("action", "click")});
    }
}

void LotteryController::ShowRewardDialog(const std::string& source,
                                         const std::optional<LotteryPlayResult>& playResult) {
    if (!playResult) return;
    ParamMap param{{"source", source}};
    PutResult(param, playResult->prize, playResult->toast);
    Open(DIALOG_LOTTERY_GET_REWARD, std::move(param));
    // Read from the result because the map has been moved away by now. Without a prize the type is
    // empty and is recorded so.
    const std::string type = AwardType(playResult->prize);
    Usager::Record("Lucky_Draw_Pop_Show",
                   {P::Paired("status", "reward"),
                    P::Paired("reward", type == LotteryPrize::KIND_THANKS ? "coin" : type)});
}

void LotteryController::ShowSignInResultDialog(const std::string& source,
                                               const std::optional<LotterySignResult>& signResult) {
    if (!signResult) return;
    // Decides the dialog's video flag, button text and type together. With the award not yet
    // taken, need_video is true, the button says "去领取" (go and claim) and the type is the one that
    // leads on to the award.
    const bool taken = signResult->today_sign_in_award;
    ParamMap param{{"source", source}};
    PutResult(param, signResult->prize, signResult->toast);
    param["need_video"] = !taken;
    // The std::string wrapper puts a string into the map rather than a bare character pointer.
    param["btn_text"] = std::string(taken ? "我知道了" : "去领取");
    param["type"] = taken ? LotteryConst::REWARD_DIALOG_SIGN_RESULT
                          : LotteryConst::REWARD_DIALOG_SIGN_RESULT_TO_GET_AWARD;
    Open(DIALOG_LOTTERY_GET_REWARD, std::move(param));
    const std::string type = AwardType(signResult->prize);
    // In this event "source" carries the number of sign-ins; in the next one it carries the
    // caller's source.
    Usager::Record("Lucky_Check_Pop_Show",
                   {P::Paired("source", signResult->total_sign_in_num), P::Paired("reward", type)});
    Usager::Record("Fragment_Luckphone_check_pop_no", {P::Paired("source", source), P::Paired("kind", type)});
}

void LotteryController::ShowSignAwardResultDialog(
    const std::string& source, const std::optional<LotterySignAwardResult>& signAwardResult) {
    if (!signAwardResult) return;
    ParamMap param{{"source", source}};
    PutResult(param, signAwardResult->prize, signAwardResult->toast);
    // The award has already been granted at this point, so these three values are fixed, unlike in
    // the sign-in result.
    param["need_video"] = false;
    param["btn_text"] = std::string("我知道了");
    param["type"] = LotteryConst::REWARD_DIALOG_SIGN_AWARD;
    Open(DIALOG_LOTTERY_GET_REWARD, std::move(param));
    Usager::Record("Fragment_Luckphone_check_pop_yes",
                   {P::Paired("source", source), P::Paired("kind", AwardType(signAwardResult->prize))});
}

void LotteryController::ShowLotteryRedeemPage(const std::string& source,
                                              const std::optional<LotteryFragment>& fragment) {
    if (!fragment || fragment->claim_prize_num > 0) return;
    // Holding exactly the minimum is enough. With a minimum of 10, a count of 10 opens the
    // exchange form, while 9.5 falls through to the tip, which receives 10, the amount needed and
    // not the shortfall.
    if (fragment->user_get_num >= static_cast<float>(fragment->min_claim_num)) {
        Open(DIALOG_LOTTERY_EXCHANGE, ParamMap{{"source", source}, {"award_type", fragment->award_type}});
        return;
    }
    ShowTipsDialog(source, LotteryConst::TIPS_FRAGMENT_LACK, fragment->min_claim_num, fragment->image, true);
}

}  // namespace game
