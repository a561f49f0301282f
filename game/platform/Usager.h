#pragma once

#include <string>
#include <vector>

#include "game/net/KeyValuePairExt.h"

namespace game {

// Usage statistics: events by path with optional pairs, sent to the SDK's usage module. While the
// new-player guide runs only "BGuide…" events (and the network events "Net_Req" and "Net_Resp_Failed")
// pass. The five ad records report the rewarded-ad funnel to the SDK and to the analytics service and are
// never filtered. A failing record is logged and dropped. Main thread.
class Usager {
public:
    static inline const std::string PRISMAL_AD_FEATURE_PV = "/PRISMAL/FEATURE_PV";
    static inline const std::string PRISMAL_AD_SHOULD_SHOW = "/PRISMAL/AD_SHOULD_SHOW";
    static inline const std::string PRISMAL_AD_SHOWN = "/PRISMAL/AD_SHOWN";
    static inline const std::string PRISMAL_AD_CLOSE = "/PRISMAL/AD_CLOSE";
    static inline const std::string PRISMAL_AD_CLICK = "PRISMAL/AD_CLICK";
    static inline const std::string PRISMAL_AD_LOAD_FAIL = "/PRISMAL/AD_LOAD_FAIL";
    static inline const std::string PRISMAL_AD_COMPLETE = "/PRISMAL/AD_COMPLETE";

    static void Record(const std::string& path);
    // Pair values become text (integers in decimal, booleans "True"/"False", floats in the general
    // format); an empty array records the path with an empty map.
    static void Record(const std::string& path, const std::vector<KeyValuePair>& pairs);

    static void RecordADFeaturePv(int korrimId);
    static void RecordADShouldShow(int korrimId);
    static void RecordADShown(int adSpace);
    static void RecordADClick(int korrimId);
    static void RecordADClose(int korrimId);

    // Whether an event of this path is sent now (the guide filter).
    static bool PassesGuideFilter(const std::string& path);
};

// The two forms of a record.
class UsagerSample {
public:
    static void RecordSample1();
};

}  // namespace game
