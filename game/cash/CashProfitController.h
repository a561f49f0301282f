#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitRecords.h"
#include "game/common/BigInteger.h"

namespace game {

// The profit cat's model: the caches in stored settings (read afresh at each access, never held here),
// the queue that reports profit-cat tasks to the server one at a time, the fu-cat draw after a top-level
// merge and the openers of the feature's pages and dialogs. A lazily created singleton; main thread.
class CashProfitController {
public:
    static inline const std::string KEY_CASH_PROFIT_USER_EXP_CACHE = "KEY_CASH_PROFIT_USER_EXP_CACHE";
    static inline const std::string KEY_CASH_PROFIT_DETAIL_CACHE = "KEY_CASH_PROFIT_DETAIL_CACHE";
    static inline const std::string KEY_CASH_PROFIT_TASKS = "KEY_CASH_PROFIT_TASKS";
    static inline const std::string KEY_CASH_PROFIT_FU_CATS = "KEY_CASH_PROFIT_FU_CATS";
    static inline const std::string KEY_CASH_PROFIT_LIMIT_INFO = "KEY_CASH_PROFIT_LIMIT_INFO";
    static constexpr int GET_FU_CAT_DEFAULT_LEVEL = 50;
    // Transport failures of one report, with the network reachable, before it is dropped.
    static constexpr int kMaxTransportRetries = 3;
    static constexpr float kRetryDelaySeconds = 5;

    static CashProfitController& GetInstance();
    // Drops the instance and its queue (a new run in tests).
    static void DestroyInstance();

    // Progress toward the next profit building (10000 is full); 0 when nothing is cached.
    int userExpCache() const;
    void SetUserExpCache(int exp);
    // The JSON caches: none when absent, empty or unreadable. Setting none keeps the stored copy.
    std::optional<CashProfitDetail> cashProfitDetailCache() const;
    void SetCashProfitDetailCache(const std::optional<CashProfitDetail>& detail);
    std::optional<std::vector<CashProfitTask>> cashProfitTasks() const;
    void SetCashProfitTasks(const std::optional<std::vector<CashProfitTask>>& tasks);
    std::optional<std::vector<CashProfitFuCat>> cashProfitFuCats() const;
    void SetCashProfitFuCats(const std::optional<std::vector<CashProfitFuCat>>& cats);
    std::optional<CashProfitLimitInfo> cashProfitLimitInfo() const;
    void SetCashProfitLimitInfo(const std::optional<CashProfitLimitInfo>& info);

    // Upserts by task_id / cat_type into the cached list (a new list when none); nothing for none.
    void UpdateCashProfitTask(const std::optional<CashProfitTask>& task);
    void UpdateCashProfitFuCat(const std::optional<CashProfitFuCat>& fuCat);
    // Applies onApply to the cached award of that level and stores the info again; nothing without a
    // cached info, list or match.
    void UpdateCashProfitLimitInfo(int level, const std::function<void(LimitLevelAward&)>& onApply);

    void QueryInfo(CashProfitApi::InfoResult onSuccess = nullptr);

    // Queues a task report; reports go to the server one at a time, in order. A report the server
    // refuses (or that may not be done) is dropped; one that fails because the network is down stays at
    // the head and is sent again once the network is back.
    void AddDoTask(const std::string& taskId);
    void RunRequest();
    // Reports one task when the cached (or, without one, a freshly queried) task allows it; else fails
    // with ApiException(-1, "unable do").
    void TryDoTask(const std::string& taskId, CashProfitApi::TaskResult onSuccess,
                   CashProfitApi::TaskError onError);
    // The fu-cat draw after a merge of two workers of `level`; `coins` is the merged worker's value,
    // credited for a coin prize and for a failed draw. Draws asked for while one runs wait their turn:
    // every merge gets its own.
    void TryGetFuCat(const BigInteger& coins, int level, std::function<void(bool)> onResult);

    // Calls onResult once with the outcome (the progress was raised, or not) of the next report of that id
    // that the queue sends.
    void WatchNextTaskResult(const std::string& taskId, std::function<void(bool raised)> onResult);

    // The queued ids, the one in flight first.
    std::vector<std::string> QueuedTasks() const;
    bool Requesting() const { return _requesting; }

    void ShowCashProfitMainPage(const std::string& source);
    void ShowProfitCatConvertDialog(const std::string& source);
    void ShowProfitIntroDialog(const std::string& source);
    void ShowCashProfitRule(const std::string& source);
    void ShowCashProfitLimitLockedDialog(int level);
    void ShowCashProfitLimitUnlockDialog(bool enableVideoAd,
                                         const std::optional<LimitLevelAward>& levelAward);
    void ShowCashProfitLimitResultDialog(float cashYuan, bool isLast, int nextLevel, int doneLevel);

private:
    CashProfitController() = default;
    void OnQueuedTaskDone(bool ok, const Rx::Error* error);
    void RetryWhenOnline();
    void DrawNextFuCat();
    void SettleFuCatDraw(bool ok, const std::optional<CashProfitFuCatResp>& resp);

    struct FuCatDraw {
        BigInteger coins;
        int level = 0;
        std::function<void(bool)> onResult;
    };

    std::deque<std::string> _queue;
    std::vector<std::pair<std::string, std::function<void(bool)>>> _watchers;
    bool _requesting = false;
    bool _waitingForNetwork = false;
    int _transportFailures = 0;
    std::deque<FuCatDraw> _fuCatDraws;  // the one in flight first
    bool _drawingFuCat = false;
    int _generation = 0;  // a dropped instance's late answers are ignored
};

}  // namespace game
