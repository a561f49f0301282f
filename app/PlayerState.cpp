/*
 * Writes a snapshot of the player's progress as text, for a script's "state" step to print. Each
 * helper asks one or two of the game's singletons and returns a single line, using only what they
 * already hold. Data that has not arrived gives a shorter line or a "not loaded" text instead of
 * an error. PlayerStateLines is the only entry point, and it checks the scene before it calls the
 * helpers.
 */
#include "app/PlayerState.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/features/InvestmentManager.h"
#include "game/framework/StringUtils.h"
#include "game/lottery/LotteryController.h"
#include "game/lottery/LotteryRecords.h"
#include "game/merge/MergeGameLogic.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/TaskManager.h"
#include "game/welfare/WelfareCenterController.h"

namespace app {

namespace {

std::string YesNo(bool b) {
    return b ? "yes" : "no";
}

// Rich text without its tags ("<color=#f93>(2/3)</color>" -> "(2/3)").
std::string PlainText(const std::string& text) {
    std::string out;
    // The order of the tests matters: '<' starts the tag before the copy and '>' ends it after the
    // copy, so both brackets are dropped. A '<' that is never closed drops the rest of the text; a
    // '>' outside a tag is kept.
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

std::string Tower() {
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    return "tower: floors " + std::to_string(tower.Stroreys().size()) + " (in business " +
           std::to_string(tower.GetInBusinessFloorCount()) + "), coins " + tower.currency.coins.ToString();
}

std::string Board() {
    game::MergeGameLogic& board = game::MergeGameLogic::Instance();
    return "board: workers " + std::to_string(board.CurrentWorkerCount()) + ", highest level " +
           std::to_string(board.MaxLevelOnBoard()) + ", discovered up to level " +
           std::to_string(board.DiscoverLevel());
}

std::string Cash() {
    // The open id is reduced to yes or no, so the id itself does not reach the console.
    game::CashController& cash = game::CashController::GetInstance();
    return "cash: " + game::StringUtils::CashMoneyToYuan(cash.cashAmountCache()) + "元, active value " +
           engine::Format::Fixed(cash.ticketNumCache(), 2) + ", WeChat bound " +
           YesNo(!cash.wxOpenId().empty());
}

std::string RedPackets() {
    std::string line = "red packets:";
    // This manager comes as a pointer that may be null, unlike the singletons returned by
    // reference, so the line has to do without it.
    if (game::ActivityManager* activity = game::ActivityManager::Instance())
        line += " countdown claimed today " + std::to_string(activity->coundownTodayNum) +
                ", energy claimed " + std::to_string(activity->energyNum) + " (filling " +
                std::to_string(activity->EnergyProgress()) + ")";
    else
        line += " no activity manager";
    return line;
}

std::string SignIn() {
    auto info = game::RedPacketController::GetInstance().commonInfo();
    // Both the common info and its sign-in part can be absent, and nothing below may be read until
    // both are there.
    if (!info || !info->sign_in) return "sign-in: not known yet";
    const game::SignInInfo& s = *info->sign_in;
    auto today = s.GetTodayDetail();
    // A missing day prints as "?". When today has no detail, the word after it is left out; a
    // status other than STATUS_SIGNED prints as open.
    std::string line = "sign-in: days in a row " + std::to_string(s.continuous_num) + ", signed this week " +
                       std::to_string(s.GetSignedDays()) + ", today " +
                       (s.today ? *s.today : std::string("?"));
    if (today) line += today->status == game::SignInfoDetail::STATUS_SIGNED ? " signed" : " open";
    int makeUps = 0;
    // Only days marked STATUS_TODO_RESIGN count, so a day that was missed without that mark is not
    // in the number.
    for (const auto& d : s.GetWeekOfDetail())
        if (d.status == game::SignInfoDetail::STATUS_TODO_RESIGN) ++makeUps;
    return line + ", days open to a make-up " + std::to_string(makeUps);
}

std::string Welfare() {
    auto info = game::WelfareCenterController::GetInstance().welfareCenterInfo();
    if (!info) return "welfare: not loaded";
    std::string line = "welfare: fragments " + std::to_string(info->GetTotalFragmentNum());
    // The sign-in and fragment parts are optional on their own: without the first its phrase is
    // left out, without the second the prizes stay at 0.
    if (info->sign_in)
        line += ", signed days " + std::to_string(info->sign_in->total_sign_in_num) + ", signed today " +
                YesNo(info->sign_in->today_sign_in);
    int claimed = 0;
    if (info->fragment)
        for (const auto& f : *info->fragment) claimed += f.claim_prize_num;
    return line + ", prizes redeemed " + std::to_string(claimed);
}

std::string ProfitCat() {
    game::CashProfitController& profit = game::CashProfitController::GetInstance();
    std::string line = "profit cat: exp " + std::to_string(profit.userExpCache());
    // The details and the limit info are cached separately, so either phrase can appear without
    // the other; with neither, the line shows the experience alone.
    if (auto d = profit.cashProfitDetailCache())
        line += ", cats " + std::to_string(d->current_profit_cat_num) + " of " +
                std::to_string(d->total_profit_cat_num) + ", paid today " +
                game::StringUtils::CashMoneyToYuan(d->award_today_amount) + "元 in all " +
                game::StringUtils::CashMoneyToYuan(d->award_total_amount) + "元";
    if (auto limit = profit.cashProfitLimitInfo()) {
        auto next = limit->FindNextLevelAward();
        // No next award is taken to mean that all of them are claimed.
        line += next ? ", time-limited award next at floor " + std::to_string(next->level)
                     : std::string(", time-limited awards all claimed");
    }
    return line;
}

std::string LuckyDraw() {
    auto info = game::LotteryController::GetInstance().lotteryPageInfo();
    if (!info) return "lucky draw: not loaded";
    return "lucky draw: free draws " + std::to_string(info->free_draw) + ", drawn this period " +
           std::to_string(info->period_total_draw_num) + ", fragments " +
           engine::Format::Fixed(info->GetTotalFragmentNum(), 1);
}

std::string TasksAndAchievements() {
    game::TaskManager& tasks = game::TaskManager::Instance();
    game::AchievemrntManager& achievements = game::AchievemrntManager::Instance();
    // The title is asked for only while tasks remain, and its colour tags are removed for the
    // console.
    std::string line =
        "tasks: current " + std::to_string(tasks.currentTaskId) + " (" +
        (tasks.taskAllComplete ? std::string("all done") : PlainText(tasks.GetCurrentTaskTitle())) + ")";
    // Without a current achievement the title prints as "-".
    line += "; achievements: title " + (achievements.currentAchi ? achievements.currentAchi->title : "-") +
            ", rewards taken " + std::to_string(achievements.achiTaskRewardedDic.size());
    return line;
}

std::string RichList() {
    game::Ranking& ranking = game::BuildGameLogic::Instance().ranking;
    return "rich list: place " + std::to_string(ranking.MyRank());
}

std::string Investments() {
    int running = 0, invested = 0;
    for (const auto& m : game::InvestmentManager::Instance().investmentModels) {
        // Empty slots and breakfast entries are left out of both counts.
        if (!m || m->IsBreakfast()) continue;
        if (m->investmenting) ++running;
        // The spend is text, so it is compared with "0" as text. The counts overlap: one running
        // with "500" spent, one stopped with "200" and one stopped with "0" give running 1 and
        // invested 2.
        if (m->originSpend && *m->originSpend != "0") ++invested;
    }
    return "investments: running " + std::to_string(running) + ", waiting to be collected or running " +
           std::to_string(invested);
}

}  // namespace

std::vector<std::string> PlayerStateLines() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    // The helpers call the game's singletons without asking whether a game is running, so this
    // test has to come before them.
    if (!scene || scene->Name() != "Game") return {};
    // A braced list is evaluated from left to right, so the helpers run in the order in which
    // their lines are printed.
    return {Tower(),      Board(),     Cash(),      RedPackets(),           SignIn(),
            Welfare(),    ProfitCat(), LuckyDraw(), TasksAndAchievements(), RichList(),
            Investments()};
}

}  // namespace app
