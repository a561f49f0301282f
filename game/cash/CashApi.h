#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/cash/CashRecords.h"
#include "game/net/InFlightFlag.h"
#include "game/net/Observable.h"

namespace game {

// The four server calls of the withdraw feature, on the one server-call road (ServerCall). Each keeps one
// in-flight flag: a call made while the same call runs is dropped without a request and without a
// callback. The flag is cleared before the callback runs. A success must hold the fields its record
// requires, else it counts as a failure. The cash task and the withdraw are claims: they carry a request
// id and ask the server again when no answer comes. Main thread.
class CashApi {
public:
    using InfoResult = std::function<void(bool ok, std::optional<CashWithdrawInfo> info)>;
    using TaskResult = std::function<void(bool ok, int errorCode)>;
    using OrderResult = std::function<void(bool ok, std::optional<std::vector<CashOrder>> orders)>;
    using WithdrawResult =
        std::function<void(bool ok, std::optional<DealWithdrawResp> resp, const Rx::Error& error)>;

    static inline InFlightFlag IsQueryWithdrawInfo{"CashApi.IsQueryWithdrawInfo"};
    static inline InFlightFlag IsQueryCashTask{"CashApi.IsQueryCashTask"};
    static inline InFlightFlag IsQueryOrderList{"CashApi.IsQueryOrderList"};
    static inline InFlightFlag IsDealWithdraw{"CashApi.IsDealWithdraw"};

    // The "tests" parameter: the JSON text of the two experiments of the withdraw feature.
    static std::string GetRequestExpParams();

    // Success: the user id goes to the red-packet state and the record to the cash cache, then (true,
    // record). Failure: (false, none), the cache unchanged.
    static void QueryWithdrawInfo(InfoResult onResult);
    // Success: the active value becomes score / 100, then (true, 0). Failure: (false, the server's error
    // code), or (false, 0) for any other failure.
    static void DoCashTask(const std::string& taskId, TaskResult onResult);
    static void QueryOrderList(OrderResult onResult);
    // Sends the record encrypted by the native cipher. When the cipher gives nothing the request is not
    // sent: (false, none, a failure that is no ApiException) comes at once. The plain record is never
    // logged.
    static void DealWithdraw(const DealWithdrawReqRawData& rawData, WithdrawResult onResult);

    // A cash-task request is in flight.
    static bool CheckQueryCashTask() { return IsQueryCashTask; }
};

}  // namespace game
