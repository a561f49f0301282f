/*
 * Keeps the profit-cat caches in stored settings and runs two separate serial queues over
 * CashProfitApi. A task report goes from AddDoTask through RunRequest and TryDoTask to
 * OnQueuedTaskDone, which drops it or holds it for RetryWhenOnline and then lets the next one
 * start. A fu-cat draw goes from TryGetFuCat through DrawNextFuCat to SettleFuCatDraw, which shows
 * the prize, credits coins where due and starts the next draw. Callbacks that can outlive the
 * instance carry its generation number instead of a pointer and do nothing when it no longer
 * matches.
 */
#include "game/cash/CashProfitController.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/cash/CashProfitDialogs.h"
#include "game/cash/CashProfitLimitDialogs.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/net/ApiException.h"
#include "game/net/JsonMapper.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/StoredJson.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

// The one owner of the instance. Late callbacks look here and not through GetInstance, which would
// create a new controller just to deliver an old answer.
std::unique_ptr<CashProfitController>& Slot() {
    static std::unique_ptr<CashProfitController> instance;
    return instance;
}

// Replaces the first entry with the same key, else appends.
template <class T, class Key>
std::vector<T> Upsert(std::optional<std::vector<T>> list, const T& item, Key key) {
    // The order of the list is kept: with the keys "a" and "b" cached, a new "b" takes over the
    // second place, while a "c" becomes the third entry.
    std::vector<T> out = list ? std::move(*list) : std::vector<T>{};
    for (auto& entry : out)
        if (key(entry) == key(item)) {
            entry = item;
            return out;
        }
    out.push_back(item);
    return out;
}

// The type matters more than the text: OnQueuedTaskDone takes an ApiException for a refusal while
// the network is reachable and drops the report.
ApiException UnableDo() {
    return ApiException(-1, "unable do");
}

}  // namespace

// The counter outlives the instances, so numbers are not reused: after DestroyInstance the next
// controller gets 2, and a callback that still holds 1 no longer matches.
CashProfitController& CashProfitController::GetInstance() {
    auto& slot = Slot();
    static int generations = 0;
    if (!slot) {
        slot.reset(new CashProfitController());
        slot->_generation = ++generations;
    }
    return *slot;
}

// Queued reports, watchers and waiting draws go with the instance, and their callbacks are not
// called. The stored caches stay.
void CashProfitController::DestroyInstance() {
    Slot().reset();
}

int CashProfitController::userExpCache() const {
    return engine::Settings::GetInt(KEY_CASH_PROFIT_USER_EXP_CACHE, 0);
}

// Stores the number as given: it is not limited to a range here and no event is sent.
void CashProfitController::SetUserExpCache(int exp) {
    engine::Settings::SetInt(KEY_CASH_PROFIT_USER_EXP_CACHE, exp);
}

// The result is the caller's own copy, parsed from the stored text. Changing it has no effect
// until it is handed to the setter; the other JSON caches work the same way.
std::optional<CashProfitDetail> CashProfitController::cashProfitDetailCache() const {
    return ReadStoredJson<CashProfitDetail>(KEY_CASH_PROFIT_DETAIL_CACHE, "CashProfitController");
}

void CashProfitController::SetCashProfitDetailCache(const std::optional<CashProfitDetail>& detail) {
    WriteStoredJson(KEY_CASH_PROFIT_DETAIL_CACHE, detail);
}

std::optional<std::vector<CashProfitTask>> CashProfitController::cashProfitTasks() const {
    return ReadStoredJson<std::vector<CashProfitTask>>(KEY_CASH_PROFIT_TASKS, "CashProfitController");
}

void CashProfitController::SetCashProfitTasks(const std::optional<std::vector<CashProfitTask>>& tasks) {
    WriteStoredJson(KEY_CASH_PROFIT_TASKS, tasks);
}

std::optional<std::vector<CashProfitFuCat>> CashProfitController::cashProfitFuCats() const {
    return ReadStoredJson<std::vector<CashProfitFuCat>>(KEY_CASH_PROFIT_FU_CATS, "CashProfitController");
}

void CashProfitController::SetCashProfitFuCats(const std::optional<std::vector<CashProfitFuCat>>& cats) {
    WriteStoredJson(KEY_CASH_PROFIT_FU_CATS, cats);
}

std::optional<CashProfitLimitInfo> CashProfitController::cashProfitLimitInfo() const {
    return ReadStoredJson<CashProfitLimitInfo>(KEY_CASH_PROFIT_LIMIT_INFO, "CashProfitController");
}

void CashProfitController::SetCashProfitLimitInfo(const std::optional<CashProfitLimitInfo>& info) {
    WriteStoredJson(KEY_CASH_PROFIT_LIMIT_INFO, info);
}

void CashProfitController::UpdateCashProfitTask(const std::optional<CashProfitTask>& task) {
    if (!task) return;
    SetCashProfitTasks(Upsert(cashProfitTasks(), *task, [](const CashProfitTask& t) { return t.task_id; }));
}

void CashProfitController::UpdateCashProfitFuCat(const std::optional<CashProfitFuCat>& fuCat) {
    if (!fuCat) return;
    SetCashProfitFuCats(
        Upsert(cashProfitFuCats(), *fuCat, [](const CashProfitFuCat& c) { return c.cat_type; }));
}

// The award is changed inside a local copy of the whole info, so the info must be stored again for
// the change to last. The search ends at the first award of that level.
void CashProfitController::UpdateCashProfitLimitInfo(int level,
                                                     const std::function<void(LimitLevelAward&)>& onApply) {
    auto info = cashProfitLimitInfo();
    if (!info || !info->level_award) return;
    for (auto& award : *info->level_award) {
        if (award.level != level) continue;
        if (onApply) onApply(award);
        SetCashProfitLimitInfo(info);
        return;
    }
}

void CashProfitController::QueryInfo(CashProfitApi::InfoResult onSuccess) {
    CashProfitApi::QueryInfo(std::move(onSuccess));
}

// The same id may be queued more than once; each entry is a report of its own.
void CashProfitController::AddDoTask(const std::string& taskId) {
    _queue.push_back(taskId);
    RunRequest();
}

// Safe to call at any time in the sense that it starts nothing while a report is in flight, a
// retry is pending or the queue is empty. The id stays at the head until OnQueuedTaskDone settles
// it.
void CashProfitController::RunRequest() {
    engine::Log::Info(engine::Format::Compose("CashProfitController.RunRequest, _requesting={0}, size={1}",
                                              _requesting, _queue.size()));
    if (_requesting || _waitingForNetwork || _queue.empty()) return;
    // Set before TryDoTask, which can fail at once from the cache and reach OnQueuedTaskDone
    // before it returns. Set afterwards, the flag would stay true with nothing in flight and block
    // the queue.
    _requesting = true;
    // A copy, because an immediate refusal pops the head while TryDoTask still runs with this id.
    const std::string taskId = _queue.front();
    engine::Log::Info("CashProfitController.RunRequest.TryDoTask, taskId=" + taskId);
    const int generation = _generation;
    auto current = [generation]() -> CashProfitController* {
        auto& slot = Slot();
        return slot && slot->_generation == generation ? slot.get() : nullptr;
    };
    // Every failure calls the error callback right after the completion: a failure is settled there, so
    // that a refusal can be told from a network failure.
    TryDoTask(
        taskId,
        [current](bool ok, const std::optional<CashProfitDoTaskResp>&) {
            if (CashProfitController* c = ok ? current() : nullptr) c->OnQueuedTaskDone(true, nullptr);
        },
        [current](const Rx::Error& e) {
            if (CashProfitController* c = current()) c->OnQueuedTaskDone(false, &e);
        });
}

void CashProfitController::WatchNextTaskResult(const std::string& taskId,
                                               std::function<void(bool)> onResult) {
    if (onResult) _watchers.emplace_back(taskId, std::move(onResult));
}

// Settles the report at the head. Success, a refusal and too many transport failures remove it and
// go on to the next; another failure leaves it at the head and schedules a retry.
void CashProfitController::OnQueuedTaskDone(bool ok, const Rx::Error* error) {
    _requesting = false;
    if (!_queue.empty()) {
        // The matching watchers are taken out before any is called, since a callback may call
        // WatchNextTaskResult and so change _watchers. One added that way waits for a later
        // result. Watchers are also told false for a failure that will be retried, and do not hear
        // of the retry.
        std::vector<std::function<void(bool)>> told;
        std::erase_if(_watchers, [&](auto& w) {
            if (w.first != _queue.front()) return false;
            told.push_back(std::move(w.second));
            return true;
        });
        for (auto& f : told) f(ok);
    }
    // An ApiException that arrives while the network is down does not count as a refusal, so that
    // report is kept.
    const bool refused = error && error->Is<ApiException>() && GameUtils::NetworkAvailable();
    if (!ok && !refused && !_queue.empty()) {
        // The counter only rises while the network is reachable, as the left side is tested first.
        // With a limit of 3, failures one to three each lead to a retry and the fourth drops the
        // report; time spent offline uses up nothing.
        if (GameUtils::NetworkAvailable() && ++_transportFailures > kMaxTransportRetries) {
            engine::Log::Warning("CashProfitController: the task " + _queue.front() +
                                 " keeps failing; it is dropped");
        } else {
            engine::Log::Info("CashProfitController: the task " + _queue.front() +
                              " failed on the network; it is sent again later");
            // Keeps an AddDoTask made during the delay from sending the head early. The return
            // below skips the pop, so the same id is sent again.
            _waitingForNetwork = true;
            RetryWhenOnline();
            return;
        }
    }
    // The count belongs to one report, so the next one starts with its full number of retries.
    _transportFailures = 0;
    if (!_queue.empty()) _queue.pop_front();
    RunRequest();
}

// Checks again every kRetryDelaySeconds until the network is reachable, with no limit on the
// number of checks. Destroying the instance ends the chain through the generation test.
void CashProfitController::RetryWhenOnline() {
    const int generation = _generation;
    DelayUtils::StartDelaySafely(
        [generation] {
            auto& slot = Slot();
            if (!slot || slot->_generation != generation) return;
            if (!GameUtils::NetworkAvailable()) {
                slot->RetryWhenOnline();
                return;
            }
            // Must be cleared first, or RunRequest would return without sending.
            slot->_waitingForNetwork = false;
            slot->RunRequest();
        },
        kRetryDelaySeconds);
}

// The cached task decides when there is one: if it may not be done, the call fails without asking
// the server. Only a task absent from the cache leads to a query.
void CashProfitController::TryDoTask(const std::string& taskId, CashProfitApi::TaskResult onSuccess,
                                     CashProfitApi::TaskError onError) {
    // Keeps the order of a failed DoTask, completion first and error second, so callers handle
    // both alike.
    auto fail = [onSuccess, onError] {
        if (onSuccess) onSuccess(false, std::nullopt);
        if (onError) onError(Rx::Error::Of(UnableDo()));
    };
    auto find = [taskId](const std::optional<std::vector<CashProfitTask>>& tasks) -> const CashProfitTask* {
        if (!tasks) return nullptr;
        for (const auto& t : *tasks)
            if (t.task_id == taskId) return &t;
        return nullptr;
    };
    // Held in a local because find returns a pointer into this list; a temporary would be gone
    // before the task is read.
    auto cached = cashProfitTasks();
    if (const CashProfitTask* task = find(cached)) {
        if (task->EnableDo())
            CashProfitApi::DoTask(taskId, onSuccess, onError);
        else
            fail();
        return;
    }
    // Captures no controller, so it can still run after the instance is destroyed; RunRequest's
    // own callbacks then ignore the outcome.
    QueryInfo([taskId, onSuccess, onError, fail, find](bool ok, const std::optional<CashProfitInfo>& info) {
        const CashProfitTask* task = ok && info ? find(info->tasks) : nullptr;
        if (task && task->EnableDo()) {
            CashProfitApi::DoTask(taskId, onSuccess, onError);
            return;
        }
        if (!ok) {
            // The query failed (no network, or the server): the report is not refused and is sent again.
            if (onSuccess) onSuccess(false, std::nullopt);
            // Not an ApiException, so OnQueuedTaskDone sees a transport failure and keeps the
            // report. A query that succeeds without an allowed task ends in fail() instead.
            if (onError) onError(Rx::Error::Of(std::runtime_error("the task list could not be asked for")));
            return;
        }
        fail();
    });
}

void CashProfitController::TryGetFuCat(const BigInteger& coins, int level,
                                       std::function<void(bool)> onResult) {
    _fuCatDraws.push_back({coins, level, std::move(onResult)});
    DrawNextFuCat();
}

// The flag is raised before GetFuCat because a refused call settles at once, and SettleFuCatDraw
// has to find it raised to clear it for the next draw.
void CashProfitController::DrawNextFuCat() {
    if (_drawingFuCat || _fuCatDraws.empty()) return;
    _drawingFuCat = true;
    const int generation = _generation;
    auto settle = [generation](bool ok, const std::optional<CashProfitFuCatResp>& resp) {
        auto& slot = Slot();
        if (slot && slot->_generation == generation) slot->SettleFuCatDraw(ok, resp);
    };
    // A draw refused because another caller's draw runs is paid as a failed draw.
    if (!CashProfitApi::GetFuCat(settle)) settle(false, std::nullopt);
}

// The draw is taken off the queue and the flag cleared before any dialog or callback, so an
// onResult that asks for another draw can start it directly. The DrawNextFuCat at the end then
// finds the flag raised and returns.
void CashProfitController::SettleFuCatDraw(bool ok, const std::optional<CashProfitFuCatResp>& resp) {
    if (_fuCatDraws.empty()) return;
    FuCatDraw draw = std::move(_fuCatDraws.front());
    _fuCatDraws.pop_front();
    _drawingFuCat = false;
    const std::string coinsText = CurrencyManager::GetSuffix(draw.coins);
    auto creditCoins = [&draw] { BuildGameLogic::Instance().currency.AddClaimedCoins(draw.coins); };
    if (ok && resp && resp->prize) {
        const CashProfitPrize& prize = *resp->prize;
        if (prize.kind == CashProfitPrize::KIND_CAT) {
            CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(true, prize.award_type, 0, coinsText,
                                                                     draw.level);
        } else if (prize.kind == CashProfitPrize::KIND_COIN) {
            CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(false, prize.award_type, 0, coinsText,
                                                                     draw.level);
            creditCoins();
        } else {
            // Neither a fu-cat nor coins: nothing to credit or show.
            engine::Log::Warning("CashProfitController.TryGetFuCat: unknown prize kind \"" + prize.kind +
                                 "\"");
        }
    } else {
        // Also taken by a success that carries no prize, so the merge still pays its coins.
        CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(false, "coin", 0, coinsText, draw.level);
        creditCoins();
    }
    // Tells whether the draw call succeeded, not what was won: a coin prize gives true as well.
    if (draw.onResult) draw.onResult(ok);
    DrawNextFuCat();
}

// A snapshot. During a retry delay the first id is the one waiting to be sent again, not one in
// flight.
std::vector<std::string> CashProfitController::QueuedTasks() const {
    return {_queue.begin(), _queue.end()};
}

// The page gets the source under "extra_source", whereas the convert and intro dialogs read theirs
// from "source".
void CashProfitController::ShowCashProfitMainPage(const std::string& source) {
    ParamMap param{{"extra_source", source}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::CASH_PROFIT_MAIN_PAGE, param, true);
}

void CashProfitController::ShowProfitCatConvertDialog(const std::string& source) {
    CashProfitCatConvertDialog::ShowProfitCatConvertDialog(source);
}

void CashProfitController::ShowProfitIntroDialog(const std::string& source) {
    CashProfitIntroDialog::ShowIntroDialog(source);
}

void CashProfitController::ShowCashProfitRule(const std::string& source) {
    Lottery::GetInstance().gotoRuleActivity("building_profit_cat", source);
    Usager::Record("MoneyBuild_Introduce_Click", {KeyValuePairExt::Paired("source", source)});
}

void CashProfitController::ShowCashProfitLimitLockedDialog(int level) {
    CashProfitLimitLockedDialog::ShowDialog(level);
}

void CashProfitController::ShowCashProfitLimitUnlockDialog(bool enableVideoAd,
                                                           const std::optional<LimitLevelAward>& levelAward) {
    CashProfitLimitUnlockDialog::ShowDialog(enableVideoAd, levelAward);
}

void CashProfitController::ShowCashProfitLimitResultDialog(float cashYuan, bool isLast, int nextLevel,
                                                           int doneLevel) {
    CashProfitLimitResultDialog::ShowDialog(cashYuan, isLast, nextLevel, doneLevel);
}

}  // namespace game
