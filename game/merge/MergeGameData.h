#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/merge/ItemSlotData.h"
#include "game/merge/MergeItemData.h"

namespace game {

// The whole board as it is saved under "merge_game_data": twelve slots, twelve item entries (none for
// an empty index) and the discovered level. One compact JSON object with its members in a fixed order;
// numbers are written as C-locale strings (except the item "type") and read from strings or numbers.
class MergeGameData {
public:
    std::vector<std::shared_ptr<ItemSlotData>> slots;
    std::vector<std::shared_ptr<MergeItemData>> items;
    int DiscoverLevel = 1;

    // Reads "merge_game_data", or makes and stores the default board when there is none. A stored text
    // that cannot be read is kept under MERGE_GAME_DATA_BACKUP (or that key + "_" + Unix seconds when
    // it is taken), logged, and replaced by the default board; one that lost bad entries is kept so too
    // and the rest written back. True when the record read needed
    // repairs (a slot status that disagreed with its item) and should be written again.
    bool Load();
    // Twelve empty slots, twelve empty indexes, DiscoverLevel kept; stored at once.
    void InitDefaultGameData();
    // Writes the document under "merge_game_data" (the settings writer commits it later).
    void Save() const;

    // The document as Save writes it.
    std::string ToJson() const;
    // Fills this record from a document; false, with the reason in `error` and nothing changed, when the
    // text is not a board of twelve slots and twelve items with a discover level. A bad slot or item
    // entry loses only itself (counted in `lost`). `repaired` tells whether slot statuses had to be put
    // in step with their items or entries were lost.
    bool FromJson(std::string_view text, std::string& error, bool* repaired = nullptr,
                  size_t* lost = nullptr);
};

}  // namespace game
