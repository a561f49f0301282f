/*
 * Turns the SDK's clock, play time, age and authentication state into outcomes for the game's
 * callbacks. A start for guest mode or for a minor fills in one of two minute timers, checks once
 * at once and leaves the rest to a shared frame routine. Each check reads the SDK anew, and the
 * first outcome other than None stops its timer and then calls the game. The daily monitor also
 * remembers its previous check, so that it can tell a limit just crossed from one long past.
 * Authentication answers take another path: they hop from the SDK's thread to the main thread.
 */
#include "game/platform/AntiAddiction/AntiAddictionHandler.h"

#include <cstdio>
#include <set>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/text/Format.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/RoutineHolder.h"
#include "game/framework/StaticRoutine.h"

namespace game::VLAds::AntiAddiction {

namespace {

// Both bounds are seconds since local midnight: 79200 and 28800. The curfew spans midnight, so a
// time lies in it when it is past the first bound or before the second, not between them.
constexpr int kCurfewStart = 22 * 3600;
constexpr int kCurfewEnd = 8 * 3600;

const char* kFiveMinText =
    "您累计在线时间将满1.5或3小时，5分钟后将被强制下线，请您下线休息，可以适当做些身体活动。";
const char* kBeyondText = "您的账号已达到每日游戏时间上限，已被强制下线。";
const char* kForcedText = "您的账号已用完每日游戏时间上限，请明日8点以后再次登陆。";

std::string Two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string MonthDay(const engine::DateTime& d) {
    return Two(d.month) + Two(d.day);
}

std::string FullDate(const engine::DateTime& d) {
    char buf[40];
    // The last field shows the milliseconds as four digits of a second's fraction: 7 ms prints as
    // 0070 and 999 ms as 9990.
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d:%04d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second, d.millisecond * 10);
    return buf;
}

// The configured holiday dates; a malformed entry is logged and skipped.
std::set<std::string> Holidays() {
    std::set<std::string> days;
    const nlohmann::json* list = engine::Config::Find("antiAddiction.holidays");
    if (!list) return days;
    if (!list->is_array()) {
        engine::Log::Error("AntiAddictionHandler: antiAddiction.holidays is not a list of \"MMdd\" texts");
        return days;
    }
    for (const auto& item : *list) {
        std::string text = item.is_string() ? item.get<std::string>() : std::string();
        // Checking for exactly four digits first keeps std::stoi from throwing on odd input. A bad
        // entry leaves month and day at 0, which the range test below rejects.
        bool ok = text.size() == 4 && text.find_first_not_of("0123456789") == std::string::npos;
        int month = ok ? std::stoi(text.substr(0, 2)) : 0;
        int day = ok ? std::stoi(text.substr(2)) : 0;
        // The day is not checked against its month: "0231" is accepted and simply matches no real
        // date.
        if (month < 1 || month > 12 || day < 1 || day > 31) {
            engine::Log::Error("AntiAddictionHandler: holiday " + item.dump() +
                               " is not an \"MMdd\" date; skipped");
            continue;
        }
        days.insert(text);
    }
    return days;
}

}  // namespace

engine::Routine AntiAddictionHandler::PollTimers() {
    while (instance) {
        instance->timer.Poll();
        // The first poll can run a game callback that drops the handler, so the instance is looked
        // up again before its second timer is touched.
        if (instance) instance->trialTimer.Poll();
        co_await engine::NextFrame();
    }
}

void AntiAddictionHandler::SystemTimer::Start() {
    Enabled = true;
    // The first tick comes a full interval after the start, which is why the monitors also run one
    // check themselves. Starting again pushes the due time back.
    dueMillis = engine::Clock::UnixMillis() + Interval;
}

void AntiAddictionHandler::SystemTimer::Stop() {
    Enabled = false;
}

void AntiAddictionHandler::SystemTimer::Poll() {
    if (!Enabled) return;
    int64_t now = engine::Clock::UnixMillis();
    if (now < dueMillis) return;
    // The next due time counts from now, not from the missed one, so a long pause gives one run
    // instead of a burst. With a due time of 60000 and a poll at 200000, the action runs once and
    // is next due at 260000. The state is settled before the action runs, so a Stop or Start
    // inside it holds.
    dueMillis = now + Interval;
    if (!AutoReset) Enabled = false;
    if (Elapsed) Elapsed();
}

void AntiAddictionHandler::AntiAddictionHandlerListener::auth(bool isAuth) {
    // The SDK answers on its own thread: the game hears it on the main thread.
    AntiAddictionHandler* h = handler;
    DelayUtils::StartDelaySafely(
        [h, isAuth] {
            // The handler may have been destroyed while the answer was under way. Its address is
            // compared with the live instance before anything is read through it, and a late
            // answer is dropped.
            if (!h || h != instance.get()) return;
            if (h->IsAuthSuccessCallback) h->IsAuthSuccessCallback(isAuth);
            engine::Log::Debug(std::string("auth ====== ") + (isAuth ? "True" : "False"));
        },
        0);
}

AntiAddictionHandler::AntiAddictionHandler() : antiAddiction(std::make_unique<AntiAddiction>()) {
    timer.Interval = 60000;
    trialTimer.Interval = 60000;
}

AntiAddictionHandler& AntiAddictionHandler::Instance() {
    if (!instance) instance.reset(new AntiAddictionHandler());
    return *instance;
}

void AntiAddictionHandler::DestroyInstance() {
    // The routine's handle lives in the instance, so the routine has to be stopped before the
    // reset.
    if (instance && instance->pollHost_) StaticRoutine::StopRoutine(instance->pollHandle_);
    instance.reset();
}

bool AntiAddictionHandler::isAuthSuccess() {
    engine::Log::Debug("========isAuthSuccess");
    return antiAddiction->IsAuthenticated();
}

void AntiAddictionHandler::authUser(const std::string& name, const std::string& idCard, int policyMode,
                                    IsAuthSuccessDelegate callback) {
    if (callback) IsAuthSuccessCallback = std::move(callback);
    antiAddiction->AuthenticateUser(name, idCard, policyMode,
                                    std::make_shared<AntiAddictionHandlerListener>(this));
}

// The result tells whether the user is authenticated, not whether a monitor runs. An
// unauthenticated user gets the SDK session and the trial monitor in mode 1, and nothing in other
// modes. An authenticated user in mode 1 gets true with nothing started. The daily monitor needs
// mode 2, a callback and an age from 8 to 18.
bool AntiAddictionHandler::start(int mode, TimeDelegate callback) {
    if (!antiAddiction->IsAuthenticated()) {
        if (mode == 1) {
            antiAddiction->Start(1);
            if (callback) playTrial(std::move(callback));
            engine::Log::Debug("游客模式！");
        } else {
            engine::Log::Debug("未实名，请去实名认证");
        }
        return false;
    }
    if (mode == 1) {
        engine::Log::Debug("游客模式只能在未实名情况下");
        return true;
    }
    antiAddiction->Start(mode);
    if (mode == 2 && callback) {
        judgeAge([this, callback](AniAddictionAgeType band) {
            if (band == AniAddictionAgeType::EightToSixteen || band == AniAddictionAgeType::SixteenToEighteen)
                monitorPlayTime(callback);
        });
    }
    return true;
}

void AntiAddictionHandler::stop() {
    antiAddiction->Stop();
}

// The bounds are tested from the top down, so each test needs just its lower limit: 18 fails the
// first and lands in SixteenToEighteen, 15 falls to EightToSixteen.
AniAddictionAgeType AntiAddictionHandler::AgeBand(int age) {
    if (age >= 19) return AniAddictionAgeType::Adult;
    if (age >= 16) return AniAddictionAgeType::SixteenToEighteen;
    if (age >= 8) return AniAddictionAgeType::EightToSixteen;
    return AniAddictionAgeType::UnderEight;
}

void AntiAddictionHandler::judgeAge(AgeDelegate callback) {
    if (!antiAddiction->IsAuthenticated()) return;
    engine::Log::Debug("已实名");
    AniAddictionAgeType band = AgeBand(antiAddiction->GetAge());
    // The texts are indexed by the enum's value, so their order must follow AniAddictionAgeType.
    static const char* const logs[] = {"未满8岁", "8-16岁", "16-18岁", "已成年"};
    engine::Log::Debug(logs[static_cast<int>(band)]);
    if (callback) callback(band);
}

void AntiAddictionHandler::EnsurePolling() {
    RoutineHolder* host = StaticRoutine::Runner();
    // One routine polls both timers, so a second monitor on the same runner starts nothing new. A
    // different runner gets a fresh routine, and without a runner no timer is polled.
    if (!host || pollHost_.Get() == host) return;
    pollHost_ = host;
    pollHandle_ = StaticRoutine::StartRoutine(PollTimers());
}

void AntiAddictionHandler::playTrial(TimeDelegate callback) {
    if (callback) TrialTimeCallback = std::move(callback);
    trialTimer.Elapsed = [this] { judgeTrialTimeBeyond(); };
    trialTimer.AutoReset = true;
    trialTimer.Start();
    EnsurePolling();
    // The immediate check comes after the timer's start because it may already finish the monitor:
    // started afterwards, the timer would be switched on again.
    judgeTrialTimeBeyond();
}

void AntiAddictionHandler::monitorPlayTime(TimeDelegate callback) {
    if (callback) TimeCallback = std::move(callback);
    timer.Elapsed = [this] { judgeTimeBeyond(); };
    timer.AutoReset = true;
    // A new monitor forgets the earlier check. If it starts at 22:30, it therefore reports
    // ForcedAt22PM rather than At22PM.
    lastPlayCheck_.reset();
    timer.Start();
    EnsurePolling();
    judgeTimeBeyond();
}

bool AntiAddictionHandler::IsHolidayByDate(const engine::DateTime& date) {
    std::string md = MonthDay(date);
    // The configured dates are read again on each weekday check; on weekends the test ends before
    // them.
    bool holiday = date.dayOfWeek == 0 || date.dayOfWeek == 6 || Holidays().count(md) > 0;
    engine::Log::Debug("日期 ==" + md + "isHoliday" + (holiday ? "True" : "False"));
    return holiday;
}

// Curfew outranks play time, and a reached limit outranks the warning. A previous check at
// 21:59:30 and one now at 22:00:20 give At22PM; without the previous one the result is
// ForcedAt22PM. On a school day the limit is 5400 s and the warning 5100 s, so going from 5080 to
// 5140 gives FiveMinBefore. A first check at 5200 gives None, because no crossing was seen, and a
// later step from 5380 to 5440 gives BeyondPlayMaxTime.
AniAddictionTimeType AntiAddictionHandler::JudgePlayTime(const PlayCheck& c) {
    int t = c.secondOfDay;
    bool crossed22 = c.previous && c.previous->first < kCurfewStart && t >= kCurfewStart;
    if (t == kCurfewStart || (crossed22 && t > kCurfewStart)) return AniAddictionTimeType::At22PM;
    if (t > kCurfewStart || t < kCurfewEnd) return AniAddictionTimeType::ForcedAt22PM;
    int64_t limit = c.holiday ? kHolidaySeconds : kSchoolDaySeconds;
    int64_t warn = limit - kWarningSeconds;
    int64_t d = c.duration;
    std::optional<int64_t> before;
    if (c.previous) before = c.previous->second;
    if (d == limit || (d > limit && before && *before < limit))
        return AniAddictionTimeType::BeyondPlayMaxTime;
    if (d > limit) return AniAddictionTimeType::ForcedOffline;
    if (d == warn || (d > warn && before && *before < warn)) return AniAddictionTimeType::FiveMinBefore;
    return AniAddictionTimeType::None;
}

void AntiAddictionHandler::Finish(SystemTimer& t) {
    t.Stop();
    t.AutoReset = false;
}

void AntiAddictionHandler::judgeTimeBeyond() {
    int64_t nowSeconds = antiAddiction->GetCurrentTime();
    engine::DateTime now = engine::Clock::ToLocal(nowSeconds);
    int64_t d = antiAddiction->GetDurationOfDay();
    PlayCheck check;
    check.secondOfDay = now.hour * 3600 + now.minute * 60 + now.second;
    check.duration = d;
    check.holiday = IsHolidayByDate(now);
    // Time of day and daily play time both restart at midnight, so a check from another day can't
    // serve as the previous one. It has to be taken before the next line overwrites it.
    if (lastPlayCheck_ && lastPlayCheckDay_ == engine::Format::DayOf(now)) check.previous = lastPlayCheck_;
    lastPlayCheck_ = std::make_pair(check.secondOfDay, d);
    lastPlayCheckDay_ = engine::Format::DayOf(now);
    engine::Log::Debug("现在的时间" + Two(now.hour) + ":" + Two(now.minute) + ":" + Two(now.second) +
                       "current=======" + std::to_string(nowSeconds));
    AniAddictionTimeType outcome = JudgePlayTime(check);
    switch (outcome) {
        case AniAddictionTimeType::At22PM:
            engine::Log::Debug("您的账号22点以后不能登陆并将强制下线，请明日8点以后再次登陆。");
            break;
        case AniAddictionTimeType::ForcedAt22PM:
            engine::Log::Debug("您的账号22点以后不能登陆，请明日8点以后再次登陆。");
            break;
        default:
            engine::Log::Debug(FullDate(now) + "total ++++++++++" + std::to_string(d));
            if (outcome == AniAddictionTimeType::FiveMinBefore)
                engine::Log::Debug(kFiveMinText + std::to_string(d));
            if (outcome == AniAddictionTimeType::BeyondPlayMaxTime)
                engine::Log::Debug(kBeyondText + std::to_string(d));
            if (outcome == AniAddictionTimeType::ForcedOffline)
                engine::Log::Debug(kForcedText + std::to_string(d));
            break;
    }
    if (outcome == AniAddictionTimeType::None) return;
    // The timer is stopped before the callback, so a callback that starts monitoring again is not
    // undone here.
    Finish(timer);
    if (TimeCallback) TimeCallback(outcome);
}

void AntiAddictionHandler::judgeTrialTimeBeyond() {
    engine::DateTime start = engine::Clock::ToLocal(antiAddiction->GetTrialTime());
    engine::DateTime now = engine::Clock::ToLocal(antiAddiction->GetCurrentTime());
    int64_t d = antiAddiction->GetDurationOfDay();
    bool sameDay = engine::Format::DayOf(start) == engine::Format::DayOf(now);
    engine::Log::Debug(FullDate(now) + " " + FullDate(start) + " " + std::to_string(d) + " " +
                       (sameDay ? "True" : "False"));
    AniAddictionTimeType outcome = AniAddictionTimeType::None;
    // The local calendar day decides, not the hours passed: a trial begun at 23:50 needs
    // authentication at 00:10, whatever its play time. On the same day the trial ends at 3600 s or
    // more, so a skipped second does no harm and no previous check is needed.
    if (!sameDay) {
        outcome = AniAddictionTimeType::TrialNeedAuth;
        engine::Log::Debug("对使用同一硬件设备的用户，15天内不能重复使用“游客体验模式”登陆游戏 ");
    } else if (d >= kTrialSeconds) {
        outcome = AniAddictionTimeType::TrialBeyondOneHour;
        engine::Log::Debug(
            "根据国家防沉迷游戏相关法律规定，游客模式的情况下，在线游戏时长不能超过60分钟，您已被强制下线！");
    }
    if (outcome == AniAddictionTimeType::None) return;
    Finish(trialTimer);
    if (TrialTimeCallback) TrialTimeCallback(outcome);
}

}  // namespace game::VLAds::AntiAddiction
