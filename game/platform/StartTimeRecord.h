#pragma once

#include "engine/core/Clock.h"

namespace game {

// Stamps of the start-up (and the lucky draw's opening) in local time, turned into usage events whose
// spans are total milliseconds. Main thread.
class StartTimeRecord {
public:
    static StartTimeRecord& Instance();

    void SetHasPause(bool pause) { hasPause = pause; }
    // Unless paused: "StartTimeRecord" with "EntryAgree" and "AgreeHomeShow" after the agreement screen,
    // else "EntryHome".
    void RecordStartTime();
    // "LotteryTimeRecord" with "EntryHome" = now - lotteryClickTime.
    void RecordLotteryTime();

    // later - earlier in milliseconds.
    static double SpanMilliseconds(const engine::DateTime& later, const engine::DateTime& earlier);

    engine::DateTime entryTime{};
    engine::DateTime agreeShowTime{};
    engine::DateTime agreeClickTime{};
    engine::DateTime homeShowTime{};
    bool hasAgree = false;
    engine::DateTime lotteryClickTime{};
    bool hasPause = false;

private:
    StartTimeRecord() = default;
};

}  // namespace game
