/*
 * Holds the investments and their rules: price, return, running time, the breakfast's daily claims
 * and storage. The list is read from the stored JSON, or built from the table when none is stored
 * or the text cannot be read. Starting or collecting an investment changes its model first and
 * then stores the whole list. An ordinary investment's state lies in two fields, `investmenting`
 * and `endTime`: set and in the future means running, set and past means ready to collect. The
 * coins of a return are credited by the caller, not here.
 */
#include "game/features/InvestmentManager.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/CurrencyManager.h"
#include "game/common/SaveBackup.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

constexpr const char* kTable = "investment";
// The quoted T is a literal character; the offset is not part of the pattern and is appended by
// ToIsoDateTime.
constexpr const char* kIsoLocal = "yyyy-MM-dd'T'HH:mm:ss";

// Lies so far in the past that a model never invested compares as ended against the present time.
int64_t ZeroDateTime() {
    return engine::Clock::FromLocal(engine::DateTime{1, 1, 1, 0, 0, 0, 0, 0, 0});
}

// Local time with its offset: "2026-01-01T08:00:00+08:00".
std::string ToIsoDateTime(int64_t unixSeconds) {
    // The offset is taken for the given moment, not for now, as it can change over the year. Sign
    // and size are split before dividing: -330 minutes become "-", 5 and 30, so "-05:30".
    int offset = engine::Clock::UtcOffsetMinutes(unixSeconds);
    int abs = std::abs(offset);
    return engine::Format::Date(engine::Clock::ToLocal(unixSeconds), kIsoLocal) + (offset < 0 ? "-" : "+") +
           engine::Format::Padded(abs / 60, 2) + ":" + engine::Format::Padded(abs % 60, 2);
}

// "yyyy-MM-ddTHH:mm:ss[.fraction][Z|+hh:mm|-hh:mm]" as Unix seconds; without an offset, local time.
std::optional<int64_t> ParseIsoDateTime(const std::string& text) {
    int y, mo, d, h, mi, s, consumed = 0;
    // %n stores how many characters were read and does not add to sscanf's result, so 6 means all
    // six fields were found.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6)
        return std::nullopt;
    size_t i = static_cast<size_t>(consumed);
    if (i < text.size() && text[i] == '.') {
        // A fraction is skipped, not rounded: times are kept in whole seconds.
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    }
    // Counts the written clock time as if it were UTC; the offset is taken off below.
    // "2026-01-01T08:00:00+08:00" loses 28800 seconds and gives midnight UTC.
    int64_t local = engine::Clock::DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
    if (i == text.size()) return engine::Clock::FromLocal(engine::DateTime{y, mo, d, h, mi, s, 0, 0, 0});
    if (text[i] == 'Z' && i + 1 == text.size()) return local;
    int oh, om;
    if ((text[i] == '+' || text[i] == '-') && std::sscanf(text.c_str() + i + 1, "%2d:%2d", &oh, &om) == 2 &&
        i + 6 == text.size()) {
        int offset = (oh * 60 + om) * 60;
        return text[i] == '+' ? local - offset : local + offset;
    }
    return std::nullopt;
}

// Throws nlohmann::json::exception on a missing key or a value of another type.
std::shared_ptr<InvestmentModel> ReadModel(const nlohmann::json& item) {
    auto model = std::make_shared<InvestmentModel>();
    model->investmenting = item.at("investmenting").get<bool>();
    const nlohmann::json& spent = item.at("originSpend");
    if (!spent.is_null()) {
        model->originSpend = spent.get<std::string>();
        // An amount that does not parse is refused on loading; GetOriginSpend would otherwise
        // quietly count it as 0. Null is valid and means never invested.
        if (!BigInteger::TryParse(*model->originSpend)) throw std::invalid_argument("originSpend");
    }
    auto start = ParseIsoDateTime(item.at("startTime").get<std::string>());
    auto end = ParseIsoDateTime(item.at("endTime").get<std::string>());
    if (!start || !end) throw std::invalid_argument("date-time");
    model->startTime = *start;
    model->endTime = *end;
    model->getCount = item.at("getCount").get<int>();
    // The row's values come from the stored text, so a changed table reaches only lists that are
    // built afresh.
    const nlohmann::json& row = item.at("data");
    model->data.id = row.at("id").get<int>();
    model->data.name = row.at("name").get<std::string>();
    model->data.spend = row.at("spend").get<int>();
    model->data.reward = row.at("reward").get<int>();
    model->data.money = row.at("money").get<int>();
    model->data.count = row.at("count").get<int>();
    model->data.time = row.at("time").get<int>();
    return model;
}

}  // namespace

// ---- model

InvestmentModel::InvestmentModel(const InvestmentData& row) : data(row) {
    startTime = ZeroDateTime();
    // Still far in the past, so the row is offered for investing and not as running.
    endTime = startTime + data.time;
}

BigInteger InvestmentModel::GetSpend() const {
    auto shop = WorkShopManager::Instance().GetCanBuyModel();
    if (!shop) {
        engine::Log::Error("InvestmentModel: no buyable shop row for the discovered worker level; no price");
        return BigInteger(0);
    }
    // With a base price of 200 and a multiplier of 3 the price is 200 * 10 * 3 = 6000. It moves
    // with the shop row, which is why Investment records the amount paid.
    return shop->GetBasePrice() * 10 * data.spend;
}

BigInteger InvestmentModel::GetOriginSpend() const {
    return originSpend ? BigInteger::TryParse(*originSpend).value_or(BigInteger(0)) : BigInteger(0);
}

BigInteger InvestmentModel::GetReward() const {
    if (IsBreakfast()) return BigInteger(data.money);
    // Once invested, the return depends on the coins paid: 6000 at a multiplier of 3 stays 18000
    // even if the price rises. Before that it is a preview at the current price.
    const bool paid = investmenting && originSpend && *originSpend != "0";
    return BigInteger(data.reward) * (paid ? GetOriginSpend() : GetSpend());
}

// Gives one unit, rounded down: 5400 seconds read as 1 hour, 90000 as 1 day.
std::string InvestmentModel::GetTimeString() const {
    if (data.time >= 86400) return engine::Format::Compose("{0}天", data.time / 86400);
    if (data.time < 3600) return engine::Format::Compose("{0}分钟", data.time / 60);
    return engine::Format::Compose("{0}小时", data.time / 3600);
}

DateStyle InvestmentModel::GetDateStyle() const {
    if (!investmenting) return DateStyle::None;
    const int64_t remaining = endTime - engine::Clock::UnixSeconds();
    if (remaining <= 0) return DateStyle::Finish;
    if (remaining / 86400 > 0) return DateStyle::Day;
    if (remaining % 86400 / 3600 > 0) return DateStyle::HMsecond;
    return DateStyle::Msecond;
}

// Neither checks nor charges; StartInvestment does both first. The price is read again here, so
// nothing may change the shop row between the charge and this call.
void InvestmentModel::Investment() {
    originSpend = GetSpend().ToString();
    startTime = engine::Clock::UnixSeconds();
    endTime = startTime + data.time;
    investmenting = true;
}

// ---- manager

InvestmentManager& InvestmentManager::Instance() {
    if (!instance_) instance_.reset(new InvestmentManager());
    return *instance_;
}

// The next Instance() reads the settings again. Models still held by a dialog live on, but no
// longer belong to the new list.
void InvestmentManager::DestroyInstance() {
    instance_.reset();
}

InvestmentManager::InvestmentManager() {
    if (!engine::Settings::HasKey(InvestmentDataKey)) {
        LoadTable();
        return;
    }
    std::string text = engine::Settings::GetString(InvestmentDataKey);
    if (auto models = FromJson(text)) {
        investmentModels = std::move(*models);
        // Stored claims may be from an earlier day.
        ResetBreakfastOnNewDay();
        return;
    }
    // The text is kept before its key is deleted, so the stored list exists under at least one key
    // throughout.
    std::string backup = SaveBackup::Keep(InvestmentDataBackupKey, text);
    engine::Settings::DeleteKey(InvestmentDataKey);
    engine::Log::Error("the stored investments cannot be read; they are kept under \"" + backup +
                       "\" and a fresh list is made from the table");
    LoadTable();
}

// A table that cannot be loaded is logged and leaves the list empty. Each model copies its row and
// does not depend on the table afterwards.
void InvestmentManager::LoadTable() {
    StaticDataManager& data = StaticDataManager::Instance();
    try {
        if (!data.HasTable(kTable)) data.LoadCSV<InvestmentData>(kTable);
    } catch (const StaticDataError& e) {
        engine::Log::Error(std::string("InvestmentManager: ") + e.what());
        return;
    }
    auto rows = data.getDict<InvestmentData>();
    if (!rows) return;
    for (auto [id, row] : *rows) investmentModels.push_back(std::make_shared<InvestmentModel>(*row));
}

std::string InvestmentManager::ToJson(const std::vector<std::shared_ptr<InvestmentModel>>& models) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& m : models) {
        nlohmann::ordered_json item;
        item["investmenting"] = m->investmenting;
        // Null keeps "never invested" apart from "0" after a collection. The keys written here
        // must match those in ReadModel, or stored lists become unreadable.
        item["originSpend"] = m->originSpend ? nlohmann::ordered_json(*m->originSpend) : nullptr;
        item["startTime"] = ToIsoDateTime(m->startTime);
        item["endTime"] = ToIsoDateTime(m->endTime);
        item["getCount"] = m->getCount;
        item["data"] = {{"id", m->data.id},         {"name", m->data.name},   {"spend", m->data.spend},
                        {"reward", m->data.reward}, {"money", m->data.money}, {"count", m->data.count},
                        {"time", m->data.time}};
        list.push_back(std::move(item));
    }
    return list.dump();
}

std::optional<std::vector<std::shared_ptr<InvestmentModel>>> InvestmentManager::FromJson(
    const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is no array, so it is
    // refused like any other wrong type.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<std::shared_ptr<InvestmentModel>> models;
    try {
        // One unreadable item refuses the whole list, so that a shortened one never replaces the
        // stored text; an empty array is a valid list.
        for (const nlohmann::json& item : list) models.push_back(ReadModel(item));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("InvestmentManager: stored item unreadable: ") + e.what());
        return std::nullopt;
    }
    return models;
}

void InvestmentManager::SaveData() const {
    engine::Settings::SetString(InvestmentDataKey, ToJson(investmentModels));
}

// Resets only in memory. Without a save the old count returns on the next load, where the
// constructor calls this again. The search ends at the first breakfast row.
void InvestmentManager::ResetBreakfastOnNewDay() {
    for (const auto& m : investmentModels) {
        if (!m->IsBreakfast()) continue;
        if (m->getCount != 0 && engine::Format::DayOf(m->startTime) != engine::Format::Today())
            m->getCount = 0;
        return;
    }
}

void InvestmentManager::StartInvestment(InvestmentModel& model) {
    const BigInteger spend = model.GetSpend();
    if (spend <= BigInteger(0)) {  // no buyable shop row to price it by (logged by GetSpend)
        UIManager::GetInstance().ShowToastBox(NO_PRICE_TOAST, 2);
        return;
    }
    // Tests and takes the coins in one step, so a refusal leaves both balance and model untouched.
    // The investment starts only after this and is then stored.
    if (BuildGameLogic::Instance().currency.TrySpend(spend) == CurrencyManager::Spend::TooFewCoins) {
        UIManager::GetInstance().ShowToastBox("当前资金不足哦", 2);
        return;
    }
    model.Investment();
    SaveData();
    UIManager::GetInstance().ShowToastBox("投资成功", 2);
}

void InvestmentManager::GetedInvestmentReward(InvestmentModel& model) {
    if (model.IsBreakfast()) {
        // Must precede the new startTime, which would make yesterday's claims look like today's.
        // After 3 claims yesterday the count goes to 0 and then 1, not 4.
        ResetBreakfastOnNewDay();
        model.startTime = engine::Clock::UnixSeconds();
        model.getCount += 1;
    } else {
        // endTime stays in the past, so the row is free to invest again.
        model.investmenting = false;
        model.originSpend = "0";
    }
    SaveData();
}

bool InvestmentManager::HasInvestingOrGet() const {
    const int64_t now = engine::Clock::UnixSeconds();
    for (const auto& m : investmentModels)
        if (!m->IsBreakfast() && (m->endTime > now || m->investmenting)) return true;
    return false;
}

bool InvestmentManager::HasInvestGet() const {
    const int64_t now = engine::Clock::UnixSeconds();
    // Uses the same boundary as the list's rows: at endTime == now the return is ready.
    for (const auto& m : investmentModels)
        if (!m->IsBreakfast() && m->investmenting && m->endTime <= now) return true;
    return false;
}

}  // namespace game
