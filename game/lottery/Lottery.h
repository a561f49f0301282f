#pragma once

#include <any>
#include <mutex>
#include <optional>
#include <string>

#include "engine/java/JavaBridge.h"
#include "game/framework/TEventDispatcher.h"
#include "game/lottery/LotteryRecords.h"

namespace game {

class EventArgs;

// The game's single entry to the lucky draw: the lottery page from every entry point, the rule pages,
// the flip-card bubble count, and the host side of the app's Java lottery module (its configuration,
// task, lifecycle, rule, ad and event proxies). A lazily created singleton; main thread, except the
// proxies: the module calls them on its own thread. Those that only act post their work to the main
// thread; those that must answer at once read a snapshot the main thread refreshes every frame.
class Lottery {
public:
    static inline const std::string JavaPackage = "com.Pelto.games.android.lottery.";
    static inline const std::string JavaClassName = "com.Pelto.games.android.lottery.Lottery";
    static inline const std::string LoginHandlerClassName =
        "com.Pelto.games.android.lottery.DefaultLotteryLoginHandler";
    static inline const std::string ConsumerInterfaceName = "io.reactivex.functions.Consumer";

    static inline const std::string WATCH_AD = LotteryTask::WATCH_AD;
    static inline const std::string COMPOUND_20 = LotteryTask::COMPOUND_20;
    static inline const std::string UNLOCK_FLOOR_LEVEL_2 = LotteryTask::UNLOCK_FLOOR_LEVEL_2;
    static inline const std::string UNLOCK_FLOOR_LEVEL_5 = LotteryTask::UNLOCK_FLOOR_LEVEL_5;
    static inline const std::string UNLOCK_FLOOR_LEVEL_8 = LotteryTask::UNLOCK_FLOOR_LEVEL_8;

    static inline const std::string LastEnterTimestampKeyPrefix = "LOTTERY_LAST_ENTER_TIMESTAMP_";
    static inline const std::string KEY_MOBILE_FRAGMENT_COUNT = "LOTTERY_MOBILE_FRAGMENT_COUNT";
    static inline const std::string KEY_MOBILE_FRAGMENT_MAX = "LOTTERY_MOBILE_FRAGMENT_MAX";

    static inline const std::string RULE_LUCKY_DRAW = "building_lucky_draw_2";

    static Lottery& GetInstance();
    // Drops the instance (its listener and frame hook too); the next GetInstance builds a new one.
    static void DestroyInstance();
    static bool HasInstance();

    int cardMaxCount = 10;     // flip-card bubbles that may appear
    int currentCardCount = 0;  // flip-card bubbles taken in this run
    engine::java::Object mActivity;
    engine::java::Object mApp;
    engine::java::Object mLottery;
    engine::java::Object mDefaultLotteryLoginHandler;
    bool overCard = false;    // the flip-card page is open
    bool hasLottery = false;  // a draw was played in this run

    // Today's entry time ("LOTTERY_LAST_ENTER_TIMESTAMP_" + today), "" when none.
    static std::string LastEnterTimestamp();
    static void LastEnterTimestamp(const std::string& value);
    static float MobileFragmentCount();
    static void MobileFragmentCount(float value);
    static int MobileFragmentMax();
    static void MobileFragmentMax(int value);
    // Today's local date, "yyyy-MM-dd".
    static std::string GetSimpleDate();
    // The experiment list of the lottery requests: "[]".
    static std::string GetRequestExpParams();

    // The page-info query of the start-up: the "welfare_card" task sets both card counters.
    void QuaryLotteryInfoData();
    bool NeedCreateCardBubble() const { return currentCardCount < cardMaxCount; }
    void CardRewardGeted() { ++currentCardCount; }
    // Every entry into the lottery page; records "Lucky_Enter_Click" {source}.
    void startLotteryActivity(const std::string& source);
    void startFragTaskActivity(const std::string& source);
    void doGetLotteryFragment(const std::string& type, bool forceUpdate);
    void tryCompleteTask(const std::string& taskId);
    void refreshLotteryInfo();
    // The module's rule page of that name; source may be none.
    void gotoRuleActivity(const std::string& name, const std::optional<std::string>& source);
    bool isConfigValid();
    // The module's cached page info; none when it has none or the text does not read.
    std::optional<LotteryPageInfo> GetLotteryInfoCache();
    // "Event:LotteryDraw": a draw was played.
    void HasDoLotteryed(const std::any& sender, const EventArgs* args);

    // What the proxies that answer at once read: refreshed by the main thread every frame (the base
    // address once).
    struct Snapshot {
        std::string baseUrl;      // the game server's base address
        int topFloorIndex = -1;   // the highest floor in business; -1: none
        int todayMergeCount = 0;  // today's "merge_worker" count
    };
    Snapshot snapshot() const;
    void RefreshSnapshot();

    // The proxies, one class per Java interface of the module.
    class LotteryConfig : public engine::java::Proxy {
    public:
        LotteryConfig() : Proxy(JavaPackage + "LotteryConfig") {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };
    class LotteryTaskHandler : public engine::java::Proxy {
    public:
        LotteryTaskHandler() : Proxy(JavaPackage + "LotteryTaskHandler") {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };
    class LotteryLifeCycleCallback : public engine::java::Proxy {
    public:
        LotteryLifeCycleCallback() : Proxy(JavaPackage + "LotteryLifeCycleCallback") {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };
    class LotteryTaskFilter : public engine::java::Proxy {
    public:
        LotteryTaskFilter() : Proxy(JavaPackage + "LotteryTaskFilter") {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };
    class LotteryRuleHandler : public engine::java::Proxy {
    public:
        LotteryRuleHandler() : Proxy(JavaPackage + "LotteryRuleHandler") {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };
    class LotteryAdHandler : public engine::java::Proxy {
    public:
        LotteryAdHandler() : Proxy(JavaPackage + "LotteryAdHandler") {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };
    class LotteryEventCallback : public engine::java::Proxy {
    public:
        LotteryEventCallback() : Proxy(JavaPackage + "LotteryEventCallback") {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };
    class GetLotteryFragmentCallback : public engine::java::Proxy {
    public:
        GetLotteryFragmentCallback() : Proxy(ConsumerInterfaceName) {}
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;
    };

    ~Lottery();

private:
    Lottery();
    void Init();

    mutable std::mutex snapshotMutex_;
    Snapshot snapshot_;
    int snapshotHook_ = 0;
    ListenerId drawListener_{};
};

}  // namespace game
