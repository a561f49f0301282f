/*
 * Keeps the latest welfare answers in stored settings and works out from them what the page and
 * its panels ask for. The getters read the store on every call and return a copy, so a change
 * counts only once the record is passed back to the setter. The UpdateInfo overloads follow that
 * read, change, write order. They patch only a record that already exists, so a claim answered
 * before the first full query creates none.
 */
#include "game/welfare/WelfareCenterController.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/net/JsonMapper.h"
#include "game/net/StoredJson.h"

namespace game {

// The order of the tests matters: an earlier claim outranks the piece count, except for Prop,
// which can be redeemed again. With min_claim_num 5, user_get_num 5 and claim_prize_num 1, a Prop
// gives WAIT_REDEEM and another type HAS_REDEEM; a Prop with 4 pieces gives NOT_REDEEM.
REDEEM_STATUS WelfareCenterFragment::getRedeemStatus() const {
    if (claim_prize_num > 0 && award_type != WelfareCenterAwardType::Prop) return REDEEM_STATUS::HAS_REDEEM;
    if (user_get_num >= min_claim_num) return REDEEM_STATUS::WAIT_REDEEM;
    return REDEEM_STATUS::NOT_REDEEM;
}

std::string WelfareCenterPrize::GetImageUrl() const {
    return WelfareCenterAwardType::GetPrizeImageUrl(kind);
}

// Adds up the pieces of every award type, so 3 of one and 2 of another give 5. A missing list
// gives 0, the same as a list without pieces.
int32_t WelfareCenterInfo::GetTotalFragmentNum() const {
    int32_t total = 0;
    if (fragment)
        for (const auto& f : *fragment) total += f.user_get_num;
    return total;
}

// A missing map and an unknown key both give 0, so callers cannot tell them apart.
int32_t WelfareCenterInfo::GetTotalCount(const std::string& key) const {
    if (!todayPrize) return 0;
    auto it = todayPrize->find(key);
    return it == todayPrize->end() ? 0 : it->second;
}

// Returns a copy of the first task with this id; changing it does not change the info or the
// store.
std::optional<WelfareCenterTask> WelfareCenterInfo::QueryWelfareCenterTask(const std::string& taskId) const {
    if (tasks)
        for (const auto& t : *tasks)
            if (t.task_id == taskId) return t;
    return std::nullopt;
}

// The type text becomes the file name unchanged, so each award type needs an image of exactly that
// name. Prize and fragment pictures lie in separate folders.
std::string WelfareCenterAwardType::GetPrizeImageUrl(const std::string& type) {
    return "https://" + CDN_HOST + "/Jolvo/stackora/fuli/prize/" + type + ".png";
}

std::string WelfareCenterAwardType::GetFragmentImageUrl(const std::string& type) {
    return "https://" + CDN_HOST + "/Jolvo/stackora/fuli/fragment/" + type + ".png";
}

// The name comes from the stored info, so it is empty until a first info answer is stored, and
// also for a type that is not in the list. Each call reads the store again, which counts when
// naming many awards in a loop.
std::string WelfareCenterAwardType::GetAwardName(const std::string& type) {
    auto info = WelfareCenterController::GetInstance().welfareCenterInfo();
    if (info && info->fragment)
        for (const auto& f : *info->fragment)
            if (f.award_type == type) return f.intro;
    return {};
}

WelfareCenterController& WelfareCenterController::GetInstance() {
    static WelfareCenterController instance;
    return instance;
}

std::optional<WelfareCenterInfo> WelfareCenterController::welfareCenterInfo() const {
    return ReadStoredJson<WelfareCenterInfo>(KEY_WELFARE_CENTER_INFO, "WelfareCenterController");
}

void WelfareCenterController::welfareCenterInfo(const std::optional<WelfareCenterInfo>& info) {
    WriteStoredJson(KEY_WELFARE_CENTER_INFO, info);
}

std::optional<WelfareCenterHotTaskInfo> WelfareCenterController::welfareCenterHotTaskInfo() const {
    return ReadStoredJson<WelfareCenterHotTaskInfo>(KEY_WELFARE_CENTER_HOT_TASK_INFO,
                                                    "WelfareCenterController");
}

void WelfareCenterController::welfareCenterHotTaskInfo(const std::optional<WelfareCenterHotTaskInfo>& info) {
    WriteStoredJson(KEY_WELFARE_CENTER_HOT_TASK_INFO, info);
}

void WelfareCenterController::UpdateInfo(const WelfareCenterSignInResp& resp) {
    auto info = welfareCenterInfo();
    if (!info) return;
    info->fragment = resp.fragment;
    // Starts from the stored sign-in part, or a default one, and copies just three fields over it,
    // so whatever else that part holds survives. An answer without a sign-in part leaves the
    // stored one as it was.
    WelfareCenterSignInInfo signIn = info->sign_in.value_or(WelfareCenterSignInInfo{});
    if (resp.sign_in) {
        signIn.max_sign_in_num = resp.sign_in->max_sign_in_num;
        signIn.today_sign_in = resp.sign_in->today_sign_in;
        signIn.total_sign_in_num = resp.sign_in->total_sign_in_num;
        info->sign_in = signIn;
    }
    welfareCenterInfo(info);
}

// The four parts are replaced whole, not merged entry by entry; the sign-in part stays, as this
// answer does not bring one.
void WelfareCenterController::UpdateInfo(const WelfareCenterTaskResp& resp) {
    auto info = welfareCenterInfo();
    if (!info) return;
    info->fragment = resp.fragment;
    info->hour = resp.hour;
    info->tasks = resp.tasks;
    info->todayPrize = resp.todayPrize;
    welfareCenterInfo(info);
}

// The two records are patched independently. An early return on missing info, as in the other
// overloads, would lose the hot-task update.
void WelfareCenterController::UpdateInfo(const WelfareCenterHotTaskResp& resp) {
    if (auto info = welfareCenterInfo()) {
        info->fragment = resp.fragment;
        welfareCenterInfo(info);
    }
    if (auto hot = welfareCenterHotTaskInfo()) {
        hot->hot_fragment = resp.hot_fragment;
        hot->max_do_count = resp.max_do_count;
        hot->today_do_cnt = resp.today_do_cnt;
        welfareCenterHotTaskInfo(hot);
    }
}

// Replacing the list is enough to move an award's redeem status, since getRedeemStatus computes it
// from the entry's numbers.
void WelfareCenterController::UpdateInfo(const WelfareCenterClaimPropResp& resp) {
    auto info = welfareCenterInfo();
    if (!info) return;
    info->fragment = resp.fragment;
    welfareCenterInfo(info);
}

// Also false before any info is stored, so a false answer does not prove that the task is done.
bool WelfareCenterController::HasNewUserTask() const {
    auto info = welfareCenterInfo();
    if (!info) return false;
    auto task = info->QueryWelfareCenterTask(WelfareCenterTask::NEWBIE);
    return task && task->EnableDo();
}

}  // namespace game
