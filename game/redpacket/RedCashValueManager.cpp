/*
 * Holds the state of the cash-value challenge: claims made, total value, today's count, the start
 * of the challenge and the rank list. The constructor loads the tables first and then what
 * Settings has stored; GetCurrentValue makes a claim and saves at once. The claim date kept in the
 * model decides whether the stored daily count still holds, so the two must be updated together.
 * The model is stored as JSON, and ModelToJson and ModelFromJson must keep to the same date
 * format. Times are Unix seconds, while days are taken from local dates.
 */
#include "game/redpacket/RedCashValueManager.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/StaticDataManager.h"

namespace game {

namespace {

constexpr const char* kValueTable = "redCashValue";
constexpr const char* kRankTable = "cashValueList";
constexpr const char* kDefaultIds = "83****67,88****77";
constexpr const char* kIsoLocal = "yyyy-MM-dd'T'HH:mm:ss";
constexpr const char* kMinDate = "0001-01-01T00:00:00";
constexpr int64_t kDay = 24 * 3600;

// The claims of `today` given the day of the last claim and the count stored with it: that count on the
// same day, 0 on a later day, the daily limit when the last claim lies in the future (the clock went back).
int CountFor(const std::optional<int64_t>& lastClaim, int stored, const std::string& today) {
    // Days are compared as text, which relies on DayOf sorting in date order. Without an earlier
    // claim `last` is empty and sorts before every day, so the count is 0.
    std::string last = lastClaim ? engine::Format::DayOf(*lastClaim) : std::string();
    if (last == today) return stored;
    return last < today ? 0 : RedCashValueManager::kDailyClaims;
}

// A missing key and an unreadable date both give nullopt; only the latter is logged. A caller that
// must tell them apart has to test the key itself, as LoadGetedIds does.
std::optional<int64_t> ReadDate(const std::string& key) {
    if (!engine::Settings::HasKey(key)) return std::nullopt;
    std::string text = engine::Settings::GetString(key);
    if (auto when = engine::Format::ParseDate(text, RedCashValueManager::DateFormat))
        return engine::Clock::FromLocal(*when);
    engine::Log::Warning("RedCashValueManager: unreadable date '" + text + "' under " + key);
    return std::nullopt;
}

void WriteNow(const std::string& key) {
    engine::Settings::SetString(
        key, engine::Format::Date(engine::Clock::LocalNow(), RedCashValueManager::DateFormat));
}

std::string DrawMaskedId() {
    return std::to_string(engine::Random::Range(80, 100)) + "****" +
           std::to_string(engine::Random::Range(60, 100));
}

}  // namespace

void CashValueModel::UpdateData(float value) {
    // `currentIndex` counts the claims made so far, and the table row for the next claim is found
    // from it.
    currentIndex += 1;
    currentValue += value;
    date = engine::Clock::UnixSeconds();
}

RedCashValueManager& RedCashValueManager::Instance() {
    if (!instance_) instance_.reset(new RedCashValueManager());
    return *instance_;
}

void RedCashValueManager::DestroyInstance() {
    instance_.reset();
}

RedCashValueManager::RedCashValueManager() {
    LoadTables();
    LoadModel();
    startDate = ReadDate(CashStartDateKey);
    LoadGetedIds();
}

void RedCashValueManager::LoadTables() {
    StaticDataManager& data = StaticDataManager::Instance();
    // The tables load in turn, so a failure in the first also skips loading the second. The error
    // is only logged; a table that is unavailable leaves its container empty, and without claim
    // rows GetCurrentValue returns 0.
    try {
        if (!data.HasTable(kValueTable)) data.LoadCSV<RedCashValueData>(kValueTable);
        if (!data.HasTable(kRankTable)) data.LoadCSV<CashRankValueData>(kRankTable);
    } catch (const StaticDataError& e) {
        engine::Log::Error(std::string("RedCashValueManager: ") + e.what());
    }
    if (auto rows = data.getDict<RedCashValueData>())
        for (auto [id, row] : *rows) cashValueModels[id] = *row;
    if (auto rows = data.getDict<CashRankValueData>()) {
        for (auto [id, row] : *rows) rankList.push_back(*row);
        // Sorting by id fixes the order of rivals with equal values, because GetCashRankList sorts
        // stably.
        std::sort(rankList.begin(), rankList.end(), [](auto& a, auto& b) { return a.id < b.id; });
    }
}

void RedCashValueManager::LoadModel() {
    // Set before the early returns, so that TodayCount has a day to compare with even when nothing
    // was stored.
    countDay_ = engine::Format::Today();
    if (!engine::Settings::HasKey(RedCashValueDataKey)) return;
    std::string text = engine::Settings::GetString(RedCashValueDataKey);
    auto model = ModelFromJson(text);
    // Unreadable data leaves the default model in place; the stored text stays until the next
    // SaveData overwrites it.
    if (!model) {
        engine::Log::Error("RedCashValueManager: unreadable " + RedCashValueDataKey + " '" + text + "'");
        return;
    }
    currentModel = *model;
    todayCount = CountFor(currentModel.date, engine::Settings::GetInt(CashTodayGetCount, 0), countDay_);
}

void RedCashValueManager::LoadGetedIds() {
    bool stored = engine::Settings::HasKey(CashGetedDateKey);
    std::optional<int64_t> chosen = ReadDate(CashGetedDateKey);
    // The ids stay the same for one local day. On another day, or when the stored text has no
    // comma, a new pair is drawn; the very first run uses the default pair.
    if (stored && chosen && engine::Format::DayOf(*chosen) == engine::Format::Today()) {
        // The first run stores only the date, not the ids, so a later start on that day gets its
        // pair from this default. It must therefore match the pair assigned below.
        std::string ids = engine::Settings::GetString(CashGetedIdsKey, kDefaultIds);
        size_t comma = ids.find(',');
        if (comma != std::string::npos) {
            getedIds = {ids.substr(0, comma), ids.substr(comma + 1)};
            return;
        }
    }
    if (stored) {
        getedIds = {DrawMaskedId(), DrawMaskedId()};
        engine::Settings::SetString(CashGetedIdsKey, getedIds[0] + "," + getedIds[1]);
    } else {
        getedIds = {"83****67", "88****77"};
    }
    WriteNow(CashGetedDateKey);
}

// Brings the count up to date when the day changes while the game is running. After three claims
// yesterday, the first call today finds the last claim on an earlier day and returns 0.
int RedCashValueManager::TodayCount() {
    std::string today = engine::Format::Today();
    if (today != countDay_) {
        todayCount = CountFor(currentModel.date, todayCount, today);
        countDay_ = today;
    }
    return todayCount;
}

float RedCashValueManager::GetCurrentValue() {
    // After four claims `currentIndex` is 4 and the row with id 5 applies. When the rows run out,
    // the result is 0 and nothing is changed or saved.
    auto row = cashValueModels.find(currentModel.currentIndex + 1);
    if (row == cashValueModels.end()) return 0;
    const RedCashValueData& data = row->second;
    float amount = data.random == 1 ? engine::Random::Range(data.min, data.max) : data.max;
    // Called for its effect, and it must come before UpdateData. That call sets the claim date to
    // now, after which yesterday's count would pass for today's: with three claims yesterday,
    // today's first would be counted as the fourth.
    TodayCount();
    currentModel.UpdateData(amount);
    todayCount += 1;
    SaveData();
    return amount;
}

void RedCashValueManager::SaveData() {
    engine::Settings::SetString(RedCashValueDataKey, ModelToJson(currentModel));
    engine::Settings::SetInt(CashTodayGetCount, todayCount);
    // The start date is written once, with the first save, and later saves leave it alone. It is
    // local midnight of that day, so the day of the first claim counts as a full day however late
    // the claim was made.
    if (engine::Settings::HasKey(CashStartDateKey)) return;
    engine::DateTime midnight = engine::Clock::LocalNow();
    midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
    startDate = engine::Clock::FromLocal(midnight);
    engine::Settings::SetString(CashStartDateKey, engine::Format::Date(midnight, DateFormat));
}

bool RedCashValueManager::IsFirstOpen() const {
    // Stays true until the first claim is saved; merely opening the page does not change it.
    return !engine::Settings::HasKey(CashStartDateKey);
}

std::optional<int64_t> RedCashValueManager::endDate() const {
    if (!startDate) return std::nullopt;
    return *startDate + kDays * kDay;
}

// Goes negative once the end has passed, and is 0 before the challenge has started. `endDate` is
// empty only when `startDate` is, so the check above also covers the dereference.
int64_t RedCashValueManager::GetTimeLeft() const {
    if (!startDate) return 0;
    return *endDate() - engine::Clock::UnixSeconds();
}

bool RedCashValueManager::RedCashOutOfTime() const {
    return startDate && engine::Clock::UnixSeconds() > *endDate();
}

DateStyle RedCashValueManager::GetDateStyle() const {
    if (!startDate) return DateStyle::None;
    // Each limit belongs to the larger unit: 86400 s left gives Day, 86399 s gives HMsecond, and
    // 3599 s gives Msecond.
    int64_t left = GetTimeLeft();
    if (left <= 0) return DateStyle::Finish;
    if (left >= kDay) return DateStyle::Day;
    if (left >= 3600) return DateStyle::HMsecond;
    return DateStyle::Msecond;
}

std::vector<CashRankValueData> RedCashValueManager::GetCashRankList() const {
    std::vector<CashRankValueData> list;
    CashRankValueData me;
    me.id = 0;
    me.name = MyName;
    me.cashValue = currentModel.currentValue;
    me.isMe = true;
    // The player goes in first, and the sort below is stable, so at an equal value the player
    // ranks above the rivals.
    list.push_back(me);
    list.insert(list.end(), rankList.begin(), rankList.end());
    std::stable_sort(list.begin(), list.end(), RankSortComparason);
    return list;
}

bool RedCashValueManager::RankSortComparason(const CashRankValueData& a, const CashRankValueData& b) {
    // Must stay a strict comparison: with >= equal values would each come before the other, which
    // std::stable_sort does not allow.
    return a.cashValue > b.cashValue;
}

std::string RedCashValueManager::ModelToJson(const CashValueModel& model) {
    // Stands for "no claim yet"; ModelFromJson recognises it by its year and leaves the date
    // empty.
    std::string date = kMinDate;
    if (model.date) {
        engine::DateTime local = engine::Clock::ToLocal(*model.date);
        int offset = engine::Clock::UtcOffsetMinutes(*model.date);
        // Splitting the absolute value keeps the sign out of both parts: an offset of -210 minutes
        // becomes "-", 3 and 30, giving "-03:30".
        int abs = std::abs(offset);
        date = engine::Format::Date(local, kIsoLocal) + (offset < 0 ? "-" : "+") +
               engine::Format::Padded(abs / 60, 2) + ":" + engine::Format::Padded(abs % 60, 2);
    }
    // ordered_json writes the keys in the order they are added here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json j;
    j["currentIndex"] = model.currentIndex;
    j["currentValue"] = engine::Format::FloatAsDouble(model.currentValue);
    j["date"] = date;
    return j.dump();
}

std::optional<CashValueModel> RedCashValueManager::ModelFromJson(const std::string& text) {
    // With exceptions turned off, bad text yields a discarded value, which is not an object and so
    // is refused by the next check.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto index = j.find("currentIndex");
    auto value = j.find("currentValue");
    auto date = j.find("date");
    if (index == j.end() || !index->is_number_integer() || value == j.end() || !value->is_number() ||
        date == j.end() || !date->is_string())
        return std::nullopt;
    CashValueModel model;
    model.currentIndex = index->get<int>();
    model.currentValue = value->get<float>();
    std::string d = date->get<std::string>();
    // The date and time in `kIsoLocal` take exactly 19 characters, and what follows is the zone. A
    // fraction of a second is not understood: ".123Z" fails the zone checks below.
    if (d.size() < 19) return std::nullopt;
    auto local = engine::Format::ParseDate(std::string_view(d).substr(0, 19), kIsoLocal);
    if (!local) return std::nullopt;
    if (local->year <= 1) return model;  // the minimum date-time: no claim yet
    std::string_view zone = std::string_view(d).substr(19);
    // Without a zone the time is read as local to the device.
    if (zone.empty()) {
        model.date = engine::Clock::FromLocal(*local);
        return model;
    }
    int64_t asUtc = engine::Clock::FromUtc(*local);
    if (zone == "Z") {
        model.date = asUtc;
        return model;
    }
    auto hours =
        zone.size() == 6 && zone[3] == ':' ? engine::Format::ParseInt(zone.substr(1, 2)) : std::nullopt;
    // Parsed only if the hours were, so testing `minutes` covers both.
    auto minutes = hours ? engine::Format::ParseInt(zone.substr(4, 2)) : std::nullopt;
    if (!minutes || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
    // For "+08:00" the offset is 28800 s. A zone ahead of UTC is subtracted, so 10:00+08:00
    // becomes 02:00 UTC.
    int64_t offset = (*hours * 60 + *minutes) * 60;
    model.date = zone[0] == '+' ? asUtc - offset : asUtc + offset;
    return model;
}

}  // namespace game
