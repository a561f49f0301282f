#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The timed buffs; the values are stored.
enum class BuffType { AutoMerge = 0, DoubleIncome = 1, SpeedUpBuilding = 2 };

// One buff: seconds left (running while above 0) and the local day, "yyyyMMdd", time was last added.
class BuffTypeModel {
public:
    BuffType type = BuffType::AutoMerge;
    float buffTime = 0;
    std::string startDate;  // empty when time was never added

    BuffTypeModel() = default;
    BuffTypeModel(BuffType type, float buffTime) : type(type), buffTime(buffTime) {}
};

// All three buffs, saved as one JSON object under "AllBuffDataKey".
class BuffDataModel {
public:
    BuffTypeModel autoMerge{BuffType::AutoMerge, 0};
    BuffTypeModel doubleIncome{BuffType::DoubleIncome, 0};
    BuffTypeModel speedUpBuilding{BuffType::SpeedUpBuilding, 0};

    BuffDataModel() = default;
    BuffDataModel(BuffTypeModel merge, BuffTypeModel income, BuffTypeModel speedUp)
        : autoMerge(std::move(merge)), doubleIncome(std::move(income)), speedUpBuilding(std::move(speedUp)) {}

    // {"autoMerge":{"type":0,"buffTime":…,"startDate":"…"},"doubleIncome":{…},"speedUpBuilding":{…}},
    // numbers in the C locale.
    std::string ToJson() const;
    // None when the text is not a JSON object; a member missing reads as a record with 0 s and no date.
    static std::optional<BuffDataModel> FromJson(std::string_view text);
};

}  // namespace game
