/*
 * Splits a row's option list into numeric ids, keeping their order and any duplicates; a null row
 * gives a model without options.
 */
#include "game/features/GameEventModel.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

GameEventModel::GameEventModel(std::shared_ptr<const GameEventsData> row) : eventData(std::move(row)) {
    if (!eventData) return;
    std::string_view rest = eventData->options;
    while (!rest.empty()) {
        size_t cut = rest.find(';');
        std::string_view piece = rest.substr(0, cut);
        // After the last piece rest becomes empty and ends the loop, so "3;5;" gives 3 and 5 with
        // no error for the trailing separator.
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int id = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must be consumed: "12x", an empty piece as in "3;;5", and a number too
        // large for int are all logged and skipped.
        if (ec != std::errc() || end != piece.data() + piece.size()) {
            engine::Log::Error("GameEvents row " + std::to_string(eventData->id) + ": option '" +
                               std::string(piece) + "' is no id");
            continue;
        }
        options.push_back(id);
    }
}

}  // namespace game
