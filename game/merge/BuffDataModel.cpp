/*
 * Converts the three buff records to and from the JSON text that BuffManager stores. Writing
 * builds the string by hand in a fixed member order, while reading goes through the JSON library
 * and tolerates gaps.
 */
#include "game/merge/BuffDataModel.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// The name goes in unescaped, so it must be a plain literal; the date goes through the JSON
// library, which adds quotes and escapes.
void Append(std::string& out, const char* name, const BuffTypeModel& m) {
    char buf[32];
    out += '"';
    out += name;
    out += "\":{\"type\":";
    out += std::to_string(static_cast<int>(m.type));
    out += ",\"buffTime\":";
    // to_chars ignores the locale and writes the shortest text that reads back as the same float,
    // such as 299.5 or 300.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, m.buffTime);
    out.append(buf, end);
    out += ",\"startDate\":";
    out += nlohmann::json(m.startDate).dump();
    out += '}';
}

// The type comes from the caller, not from the stored "type". A member of the wrong kind keeps its
// default, so a bad date does not lose the seconds.
BuffTypeModel Read(const nlohmann::json& doc, const char* name, BuffType type) {
    BuffTypeModel m(type, 0);
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_object()) return m;
    if (auto t = it->find("buffTime"); t != it->end() && t->is_number()) m.buffTime = t->get<float>();
    if (auto d = it->find("startDate"); d != it->end() && d->is_string()) m.startDate = d->get<std::string>();
    return m;
}

}  // namespace

std::string BuffDataModel::ToJson() const {
    std::string out = "{";
    Append(out, "autoMerge", autoMerge);
    out += ',';
    Append(out, "doubleIncome", doubleIncome);
    out += ',';
    Append(out, "speedUpBuilding", speedUpBuilding);
    out += '}';
    return out;
}

std::optional<BuffDataModel> BuffDataModel::FromJson(std::string_view text) {
    // The final false turns exceptions off: broken text gives a discarded value, tested on the
    // next line.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return BuffDataModel(Read(doc, "autoMerge", BuffType::AutoMerge),
                         Read(doc, "doubleIncome", BuffType::DoubleIncome),
                         Read(doc, "speedUpBuilding", BuffType::SpeedUpBuilding));
}

}  // namespace game
