/*
 * Reads and writes the merge board as one JSON text in the engine settings. Load fetches the text
 * and hands it to FromJson, which checks the outer shape, lets ReadSlots and ReadItems turn the
 * entries into records, and has PutStatusesInStep reconcile the two lists before anything is
 * assigned. Damage is handled at two levels: a wrong overall shape rejects the text, while a bad
 * entry costs just that entry. ToJson is the counterpart of FromJson, so a change to a key or a
 * spelling has to be made on both sides.
 */
#include "game/merge/MergeGameData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/common/SaveBackup.h"
#include "game/merge/MergeGameConstants.h"

namespace game {

namespace {

using Json = nlohmann::json;
constexpr int kSlots = MergeGameConstants::MERGER_GAME_BOARD_SLOT_SIZE;

// to_chars ignores the locale, so no digit grouping can enter the save. The longest int,
// -2147483648, takes 11 characters, so 16 bytes suffice and the error code needs no check.
void AppendInt(std::string& out, int v) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

// The result is a view into the caller's text and lives no longer than that text. The casts to
// unsigned char are needed because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The text of a value: a string's content, a number's decimal digits.
std::optional<std::string> TextOf(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer() || v.is_number_unsigned()) return v.dump();
    // These spellings match what ToJson writes for OnStation, so a plain JSON true and the string
    // "True" reach ParseBool as the same text. Null, fractions, lists and objects have no text
    // here.
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    return std::nullopt;
}

// from_chars skips neither blanks nor a plus sign, so both are removed first. The whole text must
// be consumed: " +7 " gives 7, while "7a", an empty text and a number too big for int give none.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    auto equals = [&](std::string_view word) {
        // The comparison with both end iterators also compares lengths, so "tru" does not match
        // "true". Just the stored text is lowered, so the word passed in must already be lower
        // case.
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

// The integer under `key` of an object, read from a string or a number.
std::optional<int> IntMember(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    auto text = TextOf(*it);
    return text ? ParseInt(*text) : std::nullopt;
}

// An item entry: null for an empty one, and for a bad one (with the reason in `why`).
std::shared_ptr<MergeItemData> ReadItem(const Json& entry, std::string& why) {
    // ToJson writes {} for an index without an item, so this is a normal empty entry: `why` stays
    // empty and nothing counts as lost. A JSON null is not accepted as empty and fails the ID
    // check below.
    if (entry.is_object() && entry.empty()) return nullptr;
    // The replace handler keeps dump from throwing on bytes that are not valid UTF-8, so
    // describing a bad entry cannot abort the load.
    auto text = [&] { return entry.dump(-1, ' ', false, Json::error_handler_t::replace); };
    auto id = entry.is_object() ? IntMember(entry, "ID") : std::nullopt;
    if (!id) {
        why = text() + " has no readable ID";
        return nullptr;
    }
    auto item = std::make_shared<MergeItemData>();
    item->ID = *id;
    // An absent OnStation leaves the default of MergeItemData, but one that is present and
    // unreadable rejects the whole item.
    if (auto station = entry.find("OnStation"); station != entry.end()) {
        auto stationText = TextOf(*station);
        auto onStation = stationText ? ParseBool(*stationText) : std::nullopt;
        if (!onStation) {
            why = text() + " has an unreadable OnStation";
            return nullptr;
        }
        item->OnStation = *onStation;
    }
    if (auto type = entry.find("type"); type != entry.end() && !type->is_null()) {
        auto typeValue = IntMember(entry, "type");
        if (!typeValue) {
            why = text() + " has an unreadable type";
            return nullptr;
        }
        // The number is cast without a range check. MergeGameLogic::LoadGame later drops items
        // whose type it does not know.
        item->type = static_cast<MergeItemType>(*typeValue);
    }
    return item;
}

// The slots of a stored board; a bad entry becomes an empty slot and is named in `dropped`.
std::vector<std::shared_ptr<ItemSlotData>> ReadSlots(const Json& board, std::vector<std::string>& dropped) {
    std::vector<std::shared_ptr<ItemSlotData>> slots;
    for (int i = 0; i < kSlots; ++i) {
        // Indexing a const list past its end is undefined in nlohmann::json, so the caller must
        // have checked that there are kSlots entries; FromJson does.
        const Json& entry = board[i];
        auto slot = std::make_shared<ItemSlotData>();
        slot->slot_index = i;
        slot->item_index = i;
        slot->slotStatus = SlotStatus::empty;
        // The slot is stored in its empty form before the entry is checked, so a rejected entry
        // still leaves a valid slot at position i.
        slots.push_back(slot);
        std::optional<int> status, slotIndex, itemIndex;
        if (entry.is_object()) {
            status = IntMember(entry, "status");
            slotIndex = IntMember(entry, "slot_index");
            itemIndex = IntMember(entry, "item_index");
        }
        // The range 0 to 2 guards the enum cast below. Both indexes must equal the position, which
        // gives every loaded slot slot_index == item_index == i; MergeGameLogic::SetItem indexes
        // the item list on that basis.
        if (!status || !slotIndex || !itemIndex || *status < 0 || *status > 2 || *slotIndex != i ||
            *itemIndex != i) {
            dropped.push_back("slot " + std::to_string(i) + " " +
                              entry.dump(-1, ' ', false, Json::error_handler_t::replace));
            continue;
        }
        slot->slotStatus = static_cast<SlotStatus>(*status);
    }
    return slots;
}

// The items of a stored board; a bad entry is none and is named in `dropped`.
std::vector<std::shared_ptr<MergeItemData>> ReadItems(const Json& itemList,
                                                      std::vector<std::string>& dropped) {
    std::vector<std::shared_ptr<MergeItemData>> items;
    for (int i = 0; i < kSlots; ++i) {
        std::string why;
        auto item = ReadItem(itemList[i], why);
        // A null item alone does not tell an empty entry from a bad one; the filled reason does.
        if (!why.empty()) dropped.push_back("item " + std::to_string(i) + " " + why);
        items.push_back(std::move(item));
    }
    return items;
}

// A slot holds an item exactly when its status says so; true when a status had to change.
bool PutStatusesInStep(std::vector<std::shared_ptr<ItemSlotData>>& slots,
                       const std::vector<std::shared_ptr<MergeItemData>>& items) {
    // The item list decides. If slot 3 was rejected but item 3 was readable, the slot goes from
    // empty back to item; if item 3 was rejected, a slot marked item becomes empty. So this has to
    // run after both lists are read. A status that is neither item nor empty stays when there is
    // no item.
    bool fixed = false;
    for (int i = 0; i < kSlots; ++i) {
        SlotStatus& status = slots[i]->slotStatus;
        if (items[i] && status != SlotStatus::item) {
            status = SlotStatus::item;
            fixed = true;
        } else if (!items[i] && status == SlotStatus::item) {
            status = SlotStatus::empty;
            fixed = true;
        }
    }
    return fixed;
}

}  // namespace

bool MergeGameData::Load() {
    const std::string& key = MergeGameConstants::MERGE_GAME_DATA;
    if (!engine::Settings::HasKey(key)) {
        InitDefaultGameData();
        return false;
    }
    std::string text = engine::Settings::GetString(key);
    std::string error;
    bool repaired = false;
    size_t lost = 0;
    if (FromJson(text, error, &repaired, &lost)) {
        if (lost > 0) {
            // The original text must be set aside before Save overwrites the same key, or the lost
            // entries could not be recovered.
            std::string kept = SaveBackup::Keep(MergeGameConstants::MERGE_GAME_DATA_BACKUP, text);
            engine::Log::Error("MergeGameData: the stored board lost " + std::to_string(lost) +
                               " bad entries; the whole text is kept under \"" + kept + "\"");
            Save();  // written back, so that the damage is met once
        }
        // After lost entries this is true as well, although the board has just been written; the
        // caller then merely saves once more.
        return repaired;
    }
    std::string kept = SaveBackup::Keep(MergeGameConstants::MERGE_GAME_DATA_BACKUP, text);
    engine::Log::Error("MergeGameData: the stored board cannot be read (" + error + "); it is kept under \"" +
                       kept + "\" and the default board is used");
    // InitDefaultGameData keeps the discovered level, so it is reset here, before that call stores
    // the board.
    DiscoverLevel = 1;
    InitDefaultGameData();
    return false;
}

void MergeGameData::InitDefaultGameData() {
    slots.clear();
    items.clear();
    for (int i = 0; i < kSlots; ++i) {
        auto slot = std::make_shared<ItemSlotData>();
        slot->slot_index = i;
        slot->item_index = i;
        slot->slotStatus = SlotStatus::empty;
        slots.push_back(std::move(slot));
        // A null entry keeps items as long as slots, so an index is valid in both lists even on an
        // empty board.
        items.push_back(nullptr);
    }
    Save();
}

void MergeGameData::Save() const {
    engine::Settings::SetString(MergeGameConstants::MERGE_GAME_DATA, ToJson());
}

// The text is assembled by hand without escaping, which holds as long as the values are integers
// and fixed words and the keys need no escapes. A null item is written as {}, but a null slot
// would be dereferenced, so slots must not contain one.
std::string MergeGameData::ToJson() const {
    std::string out;
    out.reserve(1024);
    out += "{\"";
    out += MergeGameConstants::MERGE_GAME_DATA_BOARD;
    out += "\":[";
    for (size_t i = 0; i < slots.size(); ++i) {
        const ItemSlotData& s = *slots[i];
        if (i) out += ',';
        out += "{\"slot_index\":\"";
        AppendInt(out, s.slot_index);
        out += "\",\"status\":\"";
        AppendInt(out, static_cast<int>(s.slotStatus));
        out += "\",\"item_index\":\"";
        AppendInt(out, s.item_index);
        out += "\"}";
    }
    out += "],\"";
    out += MergeGameConstants::MERGE_GAME_DATA_ITEMS;
    out += "\":[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        const MergeItemData* item = items[i].get();
        if (!item) {
            out += "{}";
            continue;
        }
        out += "{\"ID\":\"";
        AppendInt(out, item->ID);
        out += "\",\"type\":";
        AppendInt(out, static_cast<int>(item->type));
        out += item->OnStation ? ",\"OnStation\":\"True\"}" : ",\"OnStation\":\"False\"}";
    }
    out += "],\"";
    out += MergeGameConstants::MERGE_GAME_DATA_CONFIG;
    out += "\":{\"discover_level\":\"";
    AppendInt(out, DiscoverLevel);
    out += "\"}}";
    return out;
}

bool MergeGameData::FromJson(std::string_view text, std::string& error, bool* repaired, size_t* lost) {
    // With exceptions switched off, malformed text yields a discarded value instead of a throw.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto board = doc.find(MergeGameConstants::MERGE_GAME_DATA_BOARD);
    auto itemList = doc.find(MergeGameConstants::MERGE_GAME_DATA_ITEMS);
    auto config = doc.find(MergeGameConstants::MERGE_GAME_DATA_CONFIG);
    if (board == doc.end() || !board->is_array()) {
        error = "no \"" + MergeGameConstants::MERGE_GAME_DATA_BOARD + "\" list";
        return false;
    }
    if (itemList == doc.end() || !itemList->is_array()) {
        error = "no \"" + MergeGameConstants::MERGE_GAME_DATA_ITEMS + "\" list";
        return false;
    }
    if (config == doc.end() || !config->is_object()) {
        error = "no \"" + MergeGameConstants::MERGE_GAME_DATA_CONFIG + "\" object";
        return false;
    }
    // ReadSlots and ReadItems index up to kSlots without checking, so a list of 11 or 13 entries
    // is refused here as a whole.
    if (board->size() != kSlots || itemList->size() != kSlots) {
        error = "the board has " + std::to_string(board->size()) + " slots and " +
                std::to_string(itemList->size()) + " items, not " + std::to_string(kSlots);
        return false;
    }
    auto level = IntMember(*config, "discover_level");
    if (!level) {
        error = "no readable discover_level";
        return false;
    }
    // A bad slot or item entry loses only itself: the slot is rebuilt empty, the item dropped.
    std::vector<std::string> dropped;
    // Everything is built in local lists and moved into the members after the last possible
    // refusal, which is how a failed read leaves the record untouched.
    auto newSlots = ReadSlots(*board, dropped);
    auto newItems = ReadItems(*itemList, dropped);
    bool fixed = PutStatusesInStep(newSlots, newItems);
    if (fixed) engine::Log::Warning("MergeGameData: slot statuses put in step with their items");
    for (const auto& why : dropped) engine::Log::Error("MergeGameData: the stored board lost its bad " + why);
    slots = std::move(newSlots);
    items = std::move(newItems);
    // A stored level of 0 or below becomes 1. This correction is not reported through `repaired`.
    DiscoverLevel = std::max(1, *level);
    if (repaired) *repaired = fixed || !dropped.empty();
    if (lost) *lost = dropped.size();
    return true;
}

}  // namespace game
