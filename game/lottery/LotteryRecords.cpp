/*
 * Holds the rules that turn the lottery's server records into states, texts and actions.
 * LotteryPageInfo ranks the ways to get a draw, using its task list; LotteryTask checks game
 * progress before it claims a reward; LotteryNotify counts reminders in the settings;
 * LotteryHelper maps a drawn item to its place in the ring. Most functions only read their record,
 * but some also consult live state such as the tower, the merge count or the controller's card
 * flag, so their answers can change while the record stays the same.
 */
#include "game/lottery/LotteryRecords.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryController.h"
#include "game/lottery/LotteryView.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/TaskHelper.h"

namespace game {

namespace {

// The title text in TaskTitle spells out 20 as well, so the two have to change together.
constexpr int kMergeTarget = 20;

// The floor a floor task asks for, or 0 for other ids.
int FloorTarget(const std::string& taskId) {
    if (taskId == LotteryTask::UNLOCK_FLOOR_LEVEL_2) return 2;
    if (taskId == LotteryTask::UNLOCK_FLOOR_LEVEL_5) return 5;
    if (taskId == LotteryTask::UNLOCK_FLOOR_LEVEL_8) return 8;
    return 0;
}

bool IsGameTask(const std::string& taskId) {
    return FloorTarget(taskId) > 0 || taskId == LotteryTask::COMPOUND_20;
}

// Every task of the list passing `pick` that is shown is complete; true without a list.
template <class Pick>
bool AllShownComplete(const std::optional<std::vector<LotteryTask>>& tasks, Pick pick) {
    // An absent list counts as complete, and so does one in which nothing passes the filter. For
    // getDrawStatus this means NO_CHANCE rather than a pointer to tasks that do not exist.
    if (!tasks) return true;
    return std::all_of(tasks->begin(), tasks->end(),
                       [&](const LotteryTask& t) { return !pick(t) || !t.show || t.isTaskComplete(); });
}

}  // namespace

std::string LotteryFragment::NumText(float num) {
    // Groups thousands and keeps at most one decimal: 12.5 stays 12.5, and 30 is written without a
    // decimal point.
    return engine::Format::Compose("{0:#,##0.#}", num);
}

REDEEM_STATUS LotteryFragment::getRedeemStatus() const {
    // A claimed prize wins over the count, so further fragments do not reopen it. Unclaimed, 30 of
    // 30 waits for redemption and 29.5 of 30 does not.
    if (claim_prize_num > 0) return REDEEM_STATUS::HAS_REDEEM;
    if (user_get_num >= static_cast<float>(min_claim_num)) return REDEEM_STATUS::WAIT_REDEEM;
    return REDEEM_STATUS::NOT_REDEEM;
}

SIGN_STATUS LotterySign::getSignStatus() const {
    if (enable && !today_sign_in) return SIGN_STATUS::NOT_SIGN;
    return today_sign_in_award ? SIGN_STATUS::HAS_SIGN : SIGN_STATUS::WAIT_AWARD;
}

bool LotteryTask::IsTaskReadyToComplete(const std::string& taskId) {
    // Without a running tower, or without a floor in business, the index is -1 and no floor task
    // is ready.
    auto top = BuildGameLogic::HasInstance() ? BuildGameLogic::Instance().TopFloorInBusiness() : nullptr;
    return IsTaskReadyToComplete(taskId, top ? top->floorIndex : -1,
                                 TaskHelper::GetTaskProgress(TaskHelper::KEY_MERGE_WORKER));
}

bool LotteryTask::IsTaskReadyToComplete(const std::string& taskId, int topFloorIndex, int todayMergeCount) {
    // For the level 5 task a top index of 5 is enough and 4 is not.
    if (int floor = FloorTarget(taskId); floor > 0) return topFloorIndex >= 0 && topFloorIndex >= floor;
    if (taskId == COMPOUND_20) return todayMergeCount >= kMergeTarget;
    // Ids without a game condition, the video among them, count as ready; doTask therefore filters
    // out unknown ids before it asks.
    return true;
}

std::string LotteryTask::TaskTitle(const std::string& taskId, int todayMergeCount) {
    if (int floor = FloorTarget(taskId); floor > 0) return engine::Format::Compose("修建{0}层建筑", floor);
    if (taskId == COMPOUND_20)
        return engine::Format::Compose("合成工人20次({0}/20)",
                                       std::min(std::max(todayMergeCount, 0), kMergeTarget));
    if (taskId == WATCH_AD) return "观看视频";
    return "";
}

std::string LotteryTask::TaskAction(const std::string& taskId, bool ready) {
    if (FloorTarget(taskId) > 0) return ready ? "领取" : "去修建";
    if (taskId == COMPOUND_20) return ready ? "领取" : "去合成";
    if (taskId == WATCH_AD) return "领取";
    return "去领取";
}

std::string LotteryTask::getTaskTitle() const {
    return TaskTitle(task_id, TaskHelper::GetTaskProgress(TaskHelper::KEY_MERGE_WORKER));
}

std::string LotteryTask::getTaskAction() const {
    return TaskAction(task_id, IsTaskReadyToComplete(task_id));
}

std::string LotteryTask::getTaskCompleteAction() const {
    return task_id == WATCH_AD ? "明日再来" : "已领取";
}

void LotteryTask::doTask() const {
    engine::Log::Info("Lottery.LotteryTaskHandler.doTask, taskId=" + task_id);
    // Unknown ids stop here; otherwise they would count as ready and be sent to the server.
    if (task_id != WATCH_AD && !IsGameTask(task_id)) return;
    if (IsTaskReadyToComplete(task_id)) {
        LotteryApi::TryDoTask(task_id, [](bool ok, const std::optional<LotteryTaskResult>&) {
            if (!ok) return LotteryApi::ShowFailure();
            UIManager::GetInstance().ShowToastBox("已领取，抽奖机会+1", 2);
        });
    } else {
        // The task is still to be done in the game, so the page gets out of the way.
        LotteryView::ClosePage();
    }
}

float LotteryPageInfo::GetTotalFragmentNum() const {
    float total = 0;
    if (fragment)
        for (const auto& f : *fragment) total += f.user_get_num;
    return total;
}

bool LotteryPageInfo::couldShowCard() const {
    return show_win_prize_card && show_win_prize_card->enable && show_win_prize_card->probability == 100;
}

DRAW_STATUS LotteryPageInfo::getDrawStatus() const {
    // The order is the priority: an unused card comes before free draws, those before the video,
    // and the video before other tasks. With no card, free_draw at 0 and the video watched, one
    // open daily task gives OTHER_TASK.
    if (couldShowCard() && !LotteryController::GetInstance().usedCardToday()) return DRAW_STATUS::USE_CARD;
    if (free_draw > 0) return DRAW_STATUS::HAS_CHANCE;
    if (!isVideoTaskComplete()) return DRAW_STATUS::VIDEO_TASK;
    if (isDailyTaskAllComplete()) return DRAW_STATUS::NO_CHANCE;
    return DRAW_STATUS::OTHER_TASK;
}

const LotteryTask* LotteryPageInfo::FindTask(const std::string& taskId) const {
    if (!tasks) return nullptr;
    for (const auto& t : *tasks)
        if (t.task_id == taskId) return &t;
    return nullptr;
}

bool LotteryPageInfo::isVideoTaskComplete() const {
    const LotteryTask* video = FindTask(LotteryTask::WATCH_AD);
    // A page without a video task counts as complete, so the player is not offered a video that
    // cannot be claimed.
    return !video || video->isTaskComplete();
}

bool LotteryPageInfo::isDailyTaskAllComplete() const {
    return AllShownComplete(tasks, [](const LotteryTask& t) { return t.isDailyTask(); });
}

bool LotteryPageInfo::isOnceTaskAllComplete() const {
    return AllShownComplete(tasks, [](const LotteryTask& t) { return t.isOnceTask(); });
}

bool LotteryPageInfo::isTaskAllComplete() const {
    return AllShownComplete(tasks, [](const LotteryTask&) { return true; });
}

bool LotteryNotify::canShow() const {
    // -1 means no limit. With a limit of 3, a stored count of 2 still shows and 3 does not; the
    // count is kept per notify id.
    return enable && (notify_num == -1 || getNotifyNum(notify_id, 0) < notify_num);
}

int LotteryNotify::getNotifyNum(const std::string& notifyId, int defaultValue) {
    return engine::Settings::GetInt(KEY_NOTIFY_NUM_PREFIX + notifyId, defaultValue);
}

void LotteryNotify::putNotifyNum(const std::string& notifyId, int value) {
    engine::Settings::SetInt(KEY_NOTIFY_NUM_PREFIX + notifyId, value);
}

int LotteryHelper::getFinishIndex(const std::optional<std::vector<LotteryItem>>& site_maps,
                                  const std::optional<LotteryItem>& item) {
    if (!site_maps || !item) return -1;
    // A drawn item of site 5 is looked up as site 1. With sites 3, 1, 4 it gives index 1; if a
    // site is listed twice, the first one wins.
    const int wanted = item->site_id == 5 ? 1 : item->site_id;
    for (size_t i = 0; i < site_maps->size(); ++i)
        if ((*site_maps)[i].site_id == wanted) return static_cast<int>(i);
    return -1;
}

}  // namespace game
