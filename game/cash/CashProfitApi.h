#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/cash/CashProfitRecords.h"
#include "game/net/InFlightFlag.h"
#include "game/net/Observable.h"

namespace game {

// The five profit-cat server calls, on the one server-call road (ServerCall). Each keeps one in-flight
// flag: a call made while the same call runs sends nothing, never calls back and returns false, except
// QueryInfo, whose later callers get the running query's answer. The flag is cleared before the
// callbacks run. A success must hold the fields its record requires, else it counts as a failure
// (ConvertProfitCat ignores its data). Caches are written before the callback; events go after it. Every
// call but QueryInfo is a claim: it carries a request id and asks the server again when no answer comes.
class CashProfitApi {
public:
    static inline const std::string TASK_ID_DAILY_USE_APP = "cat_use_app";
    static inline const std::string TASK_ID_VIDEO = "cat_watch_ad";
    static inline const std::string TASK_ID_UNLOCK_NEW_FLOOR = "cat_new_floor";
    static inline const std::string TASK_ID_UNLOCK_NEW_WORKER = "cat_new_worker";
    static inline const std::string TASK_ID_DO_TITLE = "cat_new_title";
    static inline const std::string TASK_ID_DO_TASK = "cat_do_task";
    static inline const std::vector<std::string> MY_VISIBLE_TASK_IDS = {"cat_watch_ad", "cat_new_worker",
                                                                        "cat_new_floor"};

    static inline const std::string FU_CAT_TYPE_FU = "chang";
    static inline const std::string FU_CAT_TYPE_LU = "ma";
    static inline const std::string FU_CAT_TYPE_SHOU = "xu";
    static inline const std::string FU_CAT_TYPE_XI = "zheng";
    static inline const std::string FU_CAT_TYPE_CAI = "he";
    static inline const std::vector<std::string> MY_FU_CAT_LIST = {"xu", "chang", "ma", "he", "zheng"};
    // The display name of a fu-cat type; empty for an unknown one.
    static std::string FuCatName(const std::string& catType);

    static inline const std::string CONVERT_SOURCE_USER_EXP = "user_exp";
    static inline const std::string CONVERT_SOURCE_COMPOUND_CATS = "compound_cats";

    using InfoResult = std::function<void(bool ok, std::optional<CashProfitInfo> info)>;
    using TaskResult = std::function<void(bool ok, std::optional<CashProfitDoTaskResp> resp)>;
    using TaskError = std::function<void(const Rx::Error& error)>;
    using FuCatResult = std::function<void(bool ok, std::optional<CashProfitFuCatResp> resp)>;
    using ConvertResult = std::function<void(bool ok)>;
    using LimitResult = std::function<void(bool ok, std::optional<CashProfitLimitResp> resp)>;

    static inline InFlightFlag IsQueryInfo{"CashProfitApi.IsQueryInfo"};
    static inline InFlightFlag IsDoTask{"CashProfitApi.IsDoTask"};
    static inline InFlightFlag IsGetFuCat{"CashProfitApi.IsGetFuCat"};
    static inline InFlightFlag IsConvertProfitCat{"CashProfitApi.IsConvertProfitCat"};
    static inline InFlightFlag IsGetLimitAward{"CashProfitApi.IsGetLimitAward"};

    // The "tests" parameter, built anew for each call.
    static std::string GetRequestExpParams();

    // Success: the five caches, the callback, then "Event:CashProfitRefreshInfo",
    // "Event:CashProfitChangeUserExp" and "Event:CashProfitChangeLimitInfo".
    static void QueryInfo(InfoResult onSuccess);
    // Success: the progress cache, the task upserted, onSuccess, "Event:CashProfitChangeUserExp".
    // Failure: onSuccess(false, none), then onError with the failure.
    static bool DoTask(const std::string& taskId, TaskResult onSuccess, TaskError onError);
    // Success: the fu-cat cache, then the callback.
    static bool GetFuCat(FuCatResult onSuccess);
    // Success: a fresh info query, a fresh withdraw-info query, then the callback.
    static bool ConvertProfitCat(const std::string& source, ConvertResult onSuccess);
    // Success: the level marked claimed, the cash balance set, onResult, "Event:CashProfitChangeLimitInfo".
    static bool GetLimitAward(int level, bool enableDouble, LimitResult onResult);

    // The callers waiting for the running QueryInfo forgotten (a new run in tests).
    static void Reset();
};

}  // namespace game
