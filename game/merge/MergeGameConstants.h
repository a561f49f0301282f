#pragma once

#include <memory>
#include <string>

namespace engine {
class Template;
}

namespace game {

// The board's constants and its two view templates.
class MergeGameConstants {
public:
    static constexpr int MERGER_GAME_BOARD_SLOT_SIZE = 12;
    static inline const std::string MERGE_GAME_DATA = "merge_game_data";
    static inline const std::string MERGE_GAME_DATA_BOARD = "merge_game_data_board";
    static inline const std::string MERGE_GAME_DATA_ITEMS = "merge_game_data_item";
    static inline const std::string MERGE_GAME_DATA_CONFIG = "merge_game_data_config";
    // Where an unreadable board save is kept before the default board replaces it.
    static inline const std::string MERGE_GAME_DATA_BACKUP = "merge_game_data_backup";
    static constexpr int BOX_TIMER = 30;
    static constexpr int RED_TIMER = 90;
    static constexpr int BOX_ONBOARD_LIMIT = 2;
    static constexpr int RED_ONBOARD_LIMIT = 1;

    static inline const std::string PrefabSlotPath = "Prefabs/ItemSlot";
    static inline const std::string PrefabItemPath = "Prefabs/MergeItem";
    // Loaded when the board starts.
    static inline std::shared_ptr<engine::Template> PrefabSlot;
    static inline std::shared_ptr<engine::Template> PrefabItem;
};

}  // namespace game
