#include "game/features/InvestmentManager.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/framework/StaticDataManager.h"

namespace game {

namespace {

constexpr const char* kTable = "investment";

// "yyyy-MM-ddTHH:mm:ss[.fraction][Z|+hh:mm|-hh:mm]" as Unix seconds; without an offset, local time.
std::optional<int64_t> ParseIsoDateTime(const std::string& text) {
    int y, mo, d, h, mi, s, consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6)
        return std::nullopt;
    size_t i = static_cast<size_t>(consumed);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    }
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

}  // namespace

InvestmentManager& InvestmentManager::Instance() {
    if (!instance_) instance_.reset(new InvestmentManager());
    return *instance_;
}

void InvestmentManager::DestroyInstance() {
    instance_.reset();
}

InvestmentManager::InvestmentManager() {
    if (engine::Settings::HasKey(InvestmentDataKey))
        LoadStored(engine::Settings::GetString(InvestmentDataKey));
    else
        LoadTable();
}

void InvestmentManager::LoadTable() {
    StaticDataManager& data = StaticDataManager::Instance();
    try {
        if (!data.HasTable(kTable)) data.LoadCSV<InvestmentData>(kTable);
    } catch (const StaticDataError& e) {
        engine::Log::Warning(std::string("InvestmentManager: ") + e.what());
        return;
    }
    auto rows = data.getDict<InvestmentData>();
    if (!rows) return;
    for (auto [id, row] : *rows) {
        InvestmentModel model;
        model.data = *row;
        model.endTime = engine::Clock::FromLocal(engine::DateTime{1, 1, 1, 0, 0, 0, 0, 0, 0}) + row->time;
        investmentModels.push_back(std::move(model));
    }
}

void InvestmentManager::LoadStored(const std::string& text) {
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        engine::Log::Warning("InvestmentManager: unreadable " + InvestmentDataKey);
        return;
    }
    for (const nlohmann::json& item : list) {
        if (!item.is_object()) continue;
        InvestmentModel model;
        model.investmenting = item.value("investmenting", false);
        if (auto end = item.find("endTime"); end != item.end() && end->is_string())
            model.endTime = ParseIsoDateTime(end->get<std::string>()).value_or(0);
        if (auto row = item.find("data"); row != item.end() && row->is_object()) {
            model.data.id = row->value("id", 0);
            model.data.name = row->value("name", std::string());
            model.data.time = row->value("time", 0);
        }
        investmentModels.push_back(std::move(model));
    }
}

bool InvestmentManager::HasInvestingOrGet() const {
    int64_t now = engine::Clock::UnixSeconds();
    for (const InvestmentModel& m : investmentModels)
        if (!m.IsBreakfast() && (m.endTime > now || m.investmenting)) return true;
    return false;
}

bool InvestmentManager::HasInvestGet() const {
    int64_t now = engine::Clock::UnixSeconds();
    for (const InvestmentModel& m : investmentModels)
        if (!m.IsBreakfast() && m.investmenting && m.endTime <= now) return true;
    return false;
}

}  // namespace game
