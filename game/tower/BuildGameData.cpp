/*
 * Turns the tower into JSON text and back, and keeps that text in the settings. Load hands the
 * stored text to FromJson, which reads floors through ReadFloor and id lists through ReadIdList
 * into local values and moves them into the members only at the end. Damaged entries are left out
 * or replaced, and reported; a text that fails as a whole makes Load start from the default data.
 * In both cases the old text is backed up before the key is written again.
 */
#include "game/tower/BuildGameData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/GlobalConstants.h"
#include "game/common/SaveBackup.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// A number held as a JSON string of its digits or as a JSON integer.
std::optional<int64_t> IntOf(const Json& v) {
    if (v.is_string()) return engine::Format::ParseInt(v.get_ref<const std::string&>());
    if (v.is_number_integer()) {
        // Above 9223372036854775807 the conversion to int64_t would change the value, so such a
        // number counts as unreadable, as does a JSON number with a fraction.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        return v.get<int64_t>();
    }
    return std::nullopt;
}

std::optional<int> Int32Of(const Json& v) {
    auto i = IntOf(v);
    // Checked before the narrowing: 3000000000 is refused instead of turning into some other int.
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*i);
}

std::optional<float> FloatOf(const Json& v) {
    std::optional<double> d;
    if (v.is_string())
        d = engine::Format::ParseDouble(v.get_ref<const std::string&>());
    else if (v.is_number())
        d = v.get<double>();
    // A double beyond the float range, such as 1e39, cannot be converted with a defined result, so
    // it is refused.
    if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*d);
}

// The pointer leads into the document, so it is good only while that document lives unchanged.
const Json* Member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string IntText(int64_t v) {
    return std::to_string(v);
}

// A JSON string: plain printable ASCII as it is, anything else through the document writer's escaping
// (invalid UTF-8 replaced).
void AppendJsonString(std::string& out, std::string_view value) {
    // Bytes from 0x80 up fail this test whether char is signed (negative) or unsigned (not below
    // 0x7f), so text beyond ASCII takes the slower way.
    bool plain = std::all_of(value.begin(), value.end(),
                             [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (plain) {
        out += '"';
        out += value;
        out += '"';
        return;
    }
    // The replace handler matters: by default dump throws on invalid UTF-8, and a save would be
    // cut short.
    out += Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadFloor(const Json& item, FloorData& f, std::string& error, std::vector<std::string>& lost) {
    if (!item.is_object()) {
        error = "a floor is not an object";
        return false;
    }
    auto need = [&](std::string_view key) -> const Json* {
        const Json* v = Member(item, key);
        if (!v) error = "a floor has no \"" + std::string(key) + "\"";
        return v;
    };
    // Each lookup runs only if the one before succeeded, so error names the first missing key and
    // a non-null start proves that all six are there.
    const Json *id = need("ID"), *index = id ? need("floorIndex") : nullptr;
    const Json* content = index ? need("floorContentID") : nullptr;
    const Json* status = content ? need("status") : nullptr;
    const Json* timeUsed = status ? need("TimeUsed") : nullptr;
    const Json* start = timeUsed ? need("ConstructStartTime") : nullptr;
    if (!start) return false;

    auto idValue = Int32Of(*id), indexValue = Int32Of(*index), contentValue = Int32Of(*content);
    auto statusValue = Int32Of(*status);
    auto timeValue = FloatOf(*timeUsed);
    auto startValue = IntOf(*start);
    if (!idValue || !indexValue || !contentValue || !statusValue || !timeValue || !startValue) {
        error = "a floor holds a value that is not a number: " +
                item.dump(-1, ' ', false, Json::error_handler_t::replace);
        return false;
    }
    // An unreadable optional value falls back to its default, like a missing one, and is noted.
    auto bonusValue = engine::Format::ParseDouble(BuildGameData::TryGetValue(item, "additionPercent", "0"));
    if (!bonusValue || std::fabs(*bonusValue) > std::numeric_limits<float>::max()) {
        lost.push_back("floor " + std::to_string(*indexValue) +
                       " has an unreadable \"additionPercent\"; 0 is used");
        bonusValue = 0;
    }
    auto levelValue = engine::Format::ParseInt(BuildGameData::TryGetValue(item, "level", "1"));
    // Level 0 passes; -1 or 3000000000 becomes 1 and the floor is kept.
    if (!levelValue || *levelValue < 0 || *levelValue > std::numeric_limits<int>::max()) {
        lost.push_back("floor " + std::to_string(*indexValue) + " has an unreadable \"level\"; 1 is used");
        levelValue = 1;
    }
    // Tested before the cast below, which would otherwise make an enum value with no name. Wait is
    // taken as the highest status, so one added after it has to be allowed here.
    if (*statusValue < 0 || *statusValue > static_cast<int>(BuildingStatus::Wait)) {
        error = "a floor has the unknown status " + std::to_string(*statusValue);
        return false;
    }
    f.ID = *idValue;
    f.floorIndex = *indexValue;
    f.floorContentID = *contentValue;
    f.status = static_cast<BuildingStatus>(*statusValue);
    f.TimeUsed = *timeValue;
    f.flag = BuildGameData::TryGetValue(item, "flag", "");
    f.ConstructStartTime = *startValue;
    f.additionPercent = static_cast<float>(*bonusValue);
    // Neither cycle value is saved: the timer starts again at 0 and the cycle's length follows
    // from the height, so floor 3 gets 4.
    f.FloorIcomeCycleTimer = 0;
    f.FloorIncomeCycleTime = static_cast<float>(f.floorIndex + 1);
    f.level = static_cast<int>(*levelValue);
    return true;
}

// The ids of a list; an entry that is no number is replaced by `missing` (dropped when that is nullopt)
// and noted in `lost`.
bool ReadIdList(const Json& list, const char* key, size_t limit, std::optional<int> missing,
                std::vector<int>& out, std::string& error, std::vector<std::string>& lost) {
    if (!list.is_array()) {
        error = std::string("\"") + key + "\" is not an array";
        return false;
    }
    for (const Json& v : list) {
        auto id = Int32Of(v);
        if (!id) {
            lost.push_back(std::string("\"") + key + "\" entry " +
                           v.dump(-1, ' ', false, Json::error_handler_t::replace) + " is not a number");
            // Stations pass -1 so that later entries keep their place, while the pool passes
            // nullopt: [12, "x", 7] becomes 12, -1, 7 or 12, 7.
            if (!missing) continue;
            id = missing;
        }
        // Entries past the limit are dropped without a note, though a bad one there is still
        // reported above.
        if (out.size() < limit) out.push_back(*id);
    }
    return true;
}

}  // namespace

std::string BuildGameData::TryGetValue(const Json& json, std::string_view key, std::string defaultValue) {
    if (!json.is_object()) return defaultValue;
    const Json* v = Member(json, key);
    // A bare JSON number counts as absent here: "level": 5 gives the default, while "level": "5",
    // the form ToJson writes, gives 5.
    if (!v || !v->is_string()) return defaultValue;
    return v->get<std::string>();
}

std::string BuildGameData::ToJson() const {
    // Written member by member in the fixed key order (as compact as the document writer would give);
    // a save happens every few seconds, so no document is built for it.
    std::string out;
    // Only an estimate to save regrowth: 10 floors, 3 stations and an empty pool reserve 96 + 1920
    // + 24 = 2040 bytes. A longer text still fits, as the string grows.
    out.reserve(96 + Floors.size() * 192 + (workers.size() + workerPool.size()) * 8);
    // Names go out unescaped, so a key must not hold quotes, backslashes or control characters.
    auto key = [&out](std::string_view name) {
        out += '"';
        out += name;
        out += "\":";
    };
    auto text = [&out](std::string_view value) { AppendJsonString(out, value); };
    auto intList = [&out](const std::vector<int>& list) {
        out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ',';
            out += std::to_string(list[i]);
        }
        out += ']';
    };
    out += '{';
    key(GlobalConstants::BUILDING_DATA_KEY);
    out += '[';
    for (size_t i = 0; i < Floors.size(); ++i) {
        // The entry is dereferenced unchecked, so Floors must hold no null pointer.
        const FloorData& f = *Floors[i];
        if (i > 0) out += ',';
        out += '{';
        key("ID");
        text(IntText(f.ID));
        out += ',';
        key("floorIndex");
        text(IntText(f.floorIndex));
        out += ',';
        key("floorContentID");
        text(IntText(f.floorContentID));
        out += ',';
        key("status");
        // Status is a bare number while the other numbers of a floor are strings; IntOf reads both
        // forms.
        out += std::to_string(static_cast<int>(f.status));
        out += ',';
        key("ConstructStartTime");
        text(IntText(f.ConstructStartTime));
        out += ',';
        key("TimeUsed");
        text(engine::Format::General(f.TimeUsed));
        out += ',';
        key("flag");
        text(f.flag);
        out += ',';
        key("additionPercent");
        text(engine::Format::General(f.additionPercent));
        out += ',';
        key("level");
        text(IntText(f.level));
        out += '}';
    }
    out += "],";
    key(GlobalConstants::WORKER_DATA_KEY);
    intList(workers);
    out += ',';
    key(GlobalConstants::WORKER_POOL_DATA_KEY);
    intList(workerPool);
    out += ',';
    key("DATA_SAVE_TIME");
    text(engine::Format::Date(lastSaveTime, SAVE_TIME_FORMAT));
    out += '}';
    return out;
}

bool BuildGameData::FromJson(std::string_view text, std::string& error, std::vector<std::string>* lost) {
    // With exceptions switched off, bad syntax comes back as a discarded value, which is tested
    // here instead of caught.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the text is not a JSON object";
        return false;
    }
    const Json* floorList = Member(doc, GlobalConstants::BUILDING_DATA_KEY);
    const Json* workerList = Member(doc, GlobalConstants::WORKER_DATA_KEY);
    const Json* saveTime = Member(doc, "DATA_SAVE_TIME");
    if (!floorList || !floorList->is_array()) {
        error = "\"BUILDINGS_DATA\" is missing or not an array";
        return false;
    }
    // Only presence is checked; ReadIdList refuses the list later if it is no array.
    if (!workerList) {
        error = "\"WORKERS_DATA\" is missing";
        return false;
    }
    std::optional<engine::DateTime> when;
    if (saveTime && saveTime->is_string())
        when = engine::Format::ParseDate(saveTime->get_ref<const std::string&>(), SAVE_TIME_FORMAT);
    if (!when) {
        error = "\"DATA_SAVE_TIME\" is missing or not a date";
        return false;
    }

    // A bad entry loses only itself.
    std::vector<std::string> dropped;
    std::vector<std::shared_ptr<FloorData>> floors;
    for (const Json& item : *floorList) {
        auto f = std::make_shared<FloorData>();
        std::string why;
        if (ReadFloor(item, *f, why, dropped))
            floors.push_back(std::move(f));
        else
            dropped.push_back(why);
    }
    // Floors stand on each other: the ones above a lost floor move down into its place.
    for (size_t i = 0; i < floors.size(); ++i) {
        // Heights count from 1 in list order, whatever was stored: if the third of four floors was
        // lost, the stored 4 becomes 3 and its cycle time 4. A height stored twice is resolved the
        // same way.
        int height = static_cast<int>(i) + 1;
        if (floors[i]->floorIndex == height) continue;
        dropped.push_back("floor " + std::to_string(floors[i]->floorIndex) + " is stored at height " +
                          std::to_string(height) + "; it is moved there");
        floors[i]->floorIndex = height;
        floors[i]->FloorIncomeCycleTime = static_cast<float>(height + 1);
    }
    std::vector<int> stations;
    if (!ReadIdList(*workerList, "WORKERS_DATA", GlobalConstants::MAX_WORKER_ALLOW, -1, stations, error,
                    dropped))
        return false;
    // A short station list (an older or damaged save) gets free stations up to three.
    while (stations.size() < static_cast<size_t>(GlobalConstants::MAX_WORKER_ALLOW)) stations.push_back(-1);
    std::vector<int> pool;
    // A save without a pool is accepted and gives an empty one; a pool that is not an array fails
    // the whole read.
    if (const Json* poolList = Member(doc, GlobalConstants::WORKER_POOL_DATA_KEY)) {
        if (!ReadIdList(*poolList, "WOEKERS_POOL_DATA", std::numeric_limits<size_t>::max(), std::nullopt,
                        pool, error, dropped))
            return false;
    }

    // Nothing before this point touches the members, so the earlier returns leave the old data
    // whole.
    Floors = std::move(floors);
    workers = std::move(stations);
    workerPool = std::move(pool);
    lastSaveTime = *when;
    if (lost) *lost = std::move(dropped);
    return true;
}

void BuildGameData::Load() {
    const std::string& key = GlobalConstants::BUILDING_DATA_KEY;
    if (!engine::Settings::HasKey(key)) {
        InitDefaultGameData();
        return;
    }
    std::string text = engine::Settings::GetString(key);
    std::string error;
    std::vector<std::string> lost;
    if (FromJson(text, error, &lost)) {
        if (lost.empty()) return;
        // Kept before the new text replaces it under the same key, since the damaged entries are
        // missing from what ToJson writes.
        std::string backup = SaveBackup::Keep(BACKUP_KEY, text);
        for (const auto& why : lost) engine::Log::Error("the tower save: " + why);
        engine::Log::Error("the tower save lost " + std::to_string(lost.size()) +
                           " bad entries; the whole text is kept under \"" + backup + "\"");
        // Written back as read (the save time unchanged, so the offline time still counts).
        engine::Settings::SetString(key, ToJson());
        return;
    }

    // The backup has to come first: InitDefaultGameData saves at once and overwrites this key.
    std::string backup = SaveBackup::Keep(BACKUP_KEY, text);
    engine::Log::Error("the tower save cannot be read (" + error + "); it is kept under \"" + backup +
                       "\" and the tower starts from the default data");
    *this = BuildGameData();
    InitDefaultGameData();
}

engine::DateTime BuildGameData::NowWholeSeconds() {
    engine::DateTime now = engine::Clock::LocalNow();
    // SAVE_TIME_FORMAT has no milliseconds; cutting them here keeps the time in memory equal to
    // the one read back.
    now.millisecond = 0;
    return now;
}

void BuildGameData::Save() {
    // Has to precede ToJson, which would otherwise write the time of the previous save.
    lastSaveTime = NowWholeSeconds();
    engine::Settings::SetString(GlobalConstants::BUILDING_DATA_KEY, ToJson());
}

void BuildGameData::InitDefaultGameData() {
    Floors.clear();
    // assign also sets the length, so there are MAX_WORKER_ALLOW free stations whatever the list
    // held before.
    workers.assign(GlobalConstants::MAX_WORKER_ALLOW, -1);
    workerPool.clear();
    Save();
}

}  // namespace game
