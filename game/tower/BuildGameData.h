#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "game/tower/FloorData.h"

namespace game {

// The saved tower: floors, the three worker stations, the worker pool and the time of the last save,
// kept in the stored setting "BUILDINGS_DATA" as compact JSON with its keys in a fixed order, numbers
// and dates in the C locale.
class BuildGameData {
public:
    // The stored setting of an unreadable save, kept before the default data replace it.
    static inline const std::string BACKUP_KEY = "BUILDINGS_DATA_BACKUP";
    // The text form of "DATA_SAVE_TIME" (local time).
    static inline const std::string SAVE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

    std::vector<std::shared_ptr<FloorData>> Floors;     // bottom first
    std::vector<int> workers{-1, -1, -1};               // merge-item row ids, -1 for an empty station
    std::vector<int> workerPool;                        // waiting for a free board slot, oldest first
    engine::DateTime lastSaveTime = NowWholeSeconds();  // local

    // Reads "BUILDINGS_DATA", or creates the default data when there is none. A stored text that
    // cannot be read is kept under BACKUP_KEY (or BACKUP_KEY + "_" + Unix seconds when that is taken),
    // logged, and replaced by the default data; one that lost bad entries is kept so too, and the rest
    // written back.
    void Load();
    // Sets lastSaveTime to now (whole seconds) and writes "BUILDINGS_DATA".
    void Save();
    // A new player's data, saved at once.
    void InitDefaultGameData();

    // The save as it is written (lastSaveTime as it stands).
    std::string ToJson() const;
    // Fills this data from a save; false (with the reason in `error`, nothing changed) when the text
    // cannot be read. A bad floor, station or pool entry loses only itself (a station becomes free, the
    // floors above a lost one move down); what was lost is listed in `lost`.
    bool FromJson(std::string_view text, std::string& error, std::vector<std::string>* lost = nullptr);

    // The local time now, to the second.
    static engine::DateTime NowWholeSeconds();

    // The text under `key` when `json` is an object holding a JSON string there; else defaultValue.
    static std::string TryGetValue(const nlohmann::ordered_json& json, std::string_view key,
                                   std::string defaultValue);
};

}  // namespace game
