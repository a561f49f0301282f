/*
 * Turns time stamps, which other code writes into the public fields, into millisecond spans and
 * sends them through Usager. Each stamp must be set before the record that uses it, because a
 * default value would be subtracted like a real one.
 */
#include "game/platform/StartTimeRecord.h"

#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

StartTimeRecord& StartTimeRecord::Instance() {
    static StartTimeRecord _instance;
    return _instance;
}

double StartTimeRecord::SpanMilliseconds(const engine::DateTime& later, const engine::DateTime& earlier) {
    // Seconds and milliseconds are subtracted separately: 10:00:01.200 minus 09:59:59.900 gives 2
    // * 1000 + (200 - 900) = 1300. The millisecond part may be negative.
    auto seconds = engine::Clock::FromLocal(later) - engine::Clock::FromLocal(earlier);
    return static_cast<double>(seconds) * 1000.0 + (later.millisecond - earlier.millisecond);
}

void StartTimeRecord::RecordStartTime() {
    if (hasPause) return;
    if (hasAgree) {
        // The time between agreeShowTime and agreeClickTime, which the player spends on the
        // agreement screen, falls in neither span.
        Usager::Record(
            "StartTimeRecord",
            {KeyValuePairExt::Paired("EntryAgree", SpanMilliseconds(agreeShowTime, entryTime)),
             KeyValuePairExt::Paired("AgreeHomeShow", SpanMilliseconds(homeShowTime, agreeClickTime))});
    } else {
        Usager::Record("StartTimeRecord",
                       {KeyValuePairExt::Paired("EntryHome", SpanMilliseconds(homeShowTime, entryTime))});
    }
}

void StartTimeRecord::RecordLotteryTime() {
    Usager::Record("LotteryTimeRecord",
                   {KeyValuePairExt::Paired("EntryHome",
                                            SpanMilliseconds(engine::Clock::LocalNow(), lotteryClickTime))});
}

}  // namespace game
