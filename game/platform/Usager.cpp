/*
 * Sends usage events by two routes. Record applies the guide filter and passes the path, with any
 * pairs turned into text, to the SDK's usage module. The ad records share AdRecord, which runs the
 * given SDK call and then sends a custom event to the analytics service. A std::exception from
 * these calls ends in LogFailure, so a failed statistic does not interrupt the game.
 */
#include "game/platform/Usager.h"

#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "game/features/GuideManager.h"
#include "game/net/Orvane/Orvane.h"
#include "game/net/Orvane/Usage.h"
#include "game/net/Orvane/VLAdManager.h"
#include "game/platform/MobileAnalytics.h"
#include "game/platform/UsageConst.h"

namespace game {

namespace {

void LogFailure(const std::exception& e) {
    engine::Log::Error(std::string("Usage Record Method Failed!, ") + e.what());
}

// The SDK call, then the analytics event named by the record's path with "/" as "_"; a failure of either
// ends the record and is logged.
void AdRecord(const std::string& path, const std::function<void()>& sdkCall) {
    try {
        sdkCall();
        std::string name = path;
        // Each slash is replaced, the leading one included: "/PRISMAL/FEATURE_PV" is sent as
        // "_PRISMAL_FEATURE_PV".
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        MobileAnalytics::CustomEvent(name);
    } catch (const std::exception& e) {
        LogFailure(e);
    }
}

}  // namespace

bool Usager::PassesGuideFilter(const std::string& path) {
    if (!GuideManager::InGuide()) return true;
    // The guide's events are matched by prefix, case-sensitively, while the two network paths must
    // match in full.
    return path.starts_with("BGuide") || path == UsageConst::NET_REQ || path == UsageConst::NET_RESP_FAILED;
}

void Usager::Record(const std::string& path) {
    if (!PassesGuideFilter(path)) return;
    try {
        Orvane::Orvane::Instance().Usage().record(path);
    } catch (const std::exception& e) {
        LogFailure(e);
    }
}

void Usager::Record(const std::string& path, const std::vector<KeyValuePair>& pairs) {
    Orvane::Dictionary dict;
    dict.reserve(pairs.size());
    // Pairs are appended in the caller's order, and no check for a repeated key is made here.
    for (const auto& [key, value] : pairs) dict.emplace_back(key, KeyValuePairExt::ToText(value));
    if (!PassesGuideFilter(path)) return;
    try {
        Orvane::Orvane::Instance().Usage().record(path, dict);
    } catch (const std::exception& e) {
        LogFailure(e);
    }
}

void Usager::RecordADFeaturePv(int korrimId) {
    AdRecord(PRISMAL_AD_FEATURE_PV,
             [korrimId] { Orvane::Orvane::Instance().Usage().recordADFeaturePv(korrimId); });
}

void Usager::RecordADShouldShow(int korrimId) {
    // This record goes through VLAdManager, whereas the other four use the usage module.
    AdRecord(PRISMAL_AD_SHOULD_SHOW,
             [korrimId] { Orvane::VLAdManager::Instance().recordADShouldShow(korrimId); });
}

void Usager::RecordADShown(int adSpace) {
    AdRecord(PRISMAL_AD_SHOWN, [adSpace] {
        Orvane::Orvane::Instance().Usage().recordADShown(adSpace, "eventId", "placementId");
    });
}

void Usager::RecordADClick(int korrimId) {
    AdRecord(PRISMAL_AD_CLICK, [korrimId] {
        Orvane::Orvane::Instance().Usage().recordADClick(korrimId, "eventId", "placementId");
    });
}

void Usager::RecordADClose(int korrimId) {
    AdRecord(PRISMAL_AD_CLOSE, [korrimId] {
        Orvane::Orvane::Instance().Usage().recordADClose(korrimId, "eventId", "placementId");
    });
}

void UsagerSample::RecordSample1() {
    // Calling this really records two events named "path", unless the guide filter holds them
    // back.
    Usager::Record("path");
    Usager::Record("path",
                   {KeyValuePairExt::Paired("key1", "value1"), KeyValuePairExt::Paired("key2", "value2")});
}

}  // namespace game
