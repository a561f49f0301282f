/*
 * Checks how the merge board is stored, read back, repaired and changed. Most tests put JSON text
 * in the settings and then call logic(), whose first call creates the game logic and loads the
 * board; destroying the instance makes the next call load again. Small faults in the text cost one
 * entry, while a broken structure brings back the default board, with the old text kept under a
 * backup key. Changes to the board set shouldSave, and SaveGame writes the text and clears that
 * mark. The remaining tests cover lookups, levels and upgrades.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "game/merge/MergeGameConstants.h"
#include "game/merge/MergeGameData.h"
#include "tests/merge/MergeFixture.h"

namespace merge_test {
namespace {

using game::MergeGameConstants;
using game::MergeItemType;
using game::SlotStatus;

// Written out as text because the tests compare it character by character. A dump from
// nlohmann::json would sort the keys and so lose the order the game writes.
std::string DefaultDocument() {
    std::string doc = "{\"merge_game_data_board\":[";
    for (int i = 0; i < 12; ++i) {
        if (i) doc += ",";
        doc += "{\"slot_index\":\"" + std::to_string(i) + "\",\"status\":\"0\",\"item_index\":\"" +
               std::to_string(i) + "\"}";
    }
    doc += "],\"merge_game_data_item\":[{},{},{},{},{},{},{},{},{},{},{},{}],";
    doc += "\"merge_game_data_config\":{\"discover_level\":\"1\"}}";
    return doc;
}

// A stored board with `items` (JSON texts, "{}" for empty) and matching statuses.
std::string Board(const std::vector<std::string>& items, const std::string& discover = "\"1\"") {
    nlohmann::json slots = nlohmann::json::array();
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 12; ++i) {
        // A short list is filled up with empty items to twelve; entries past the twelfth are
        // ignored.
        std::string item = i < static_cast<int>(items.size()) ? items[i] : "{}";
        slots.push_back({{"slot_index", std::to_string(i)},
                         {"status", item == "{}" ? "0" : "1"},
                         {"item_index", std::to_string(i)}});
        list.push_back(nlohmann::json::parse(item));
    }
    // The discover text is pasted in as raw JSON, so a string value must bring its own quotes, as
    // the default argument does.
    return nlohmann::json{
        {"merge_game_data_board", slots},
        {"merge_game_data_item", list},
        {"merge_game_data_config", nlohmann::json::parse("{\"discover_level\":" + discover + "}")}}
        .dump();
}

using ModelTest = MergeFixture;

TEST_F(ModelTest, NewPlayerGetsTheDefaultBoardStoredAtOnce) {
    // Must come before the first logic() call, which creates the board and stores it.
    EXPECT_FALSE(engine::Settings::HasKey(MergeGameConstants::MERGE_GAME_DATA));
    auto& m = logic();
    EXPECT_EQ(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA), DefaultDocument());
    ASSERT_EQ(m.data.slots.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(m.GetSlotData(i)->slot_index, i);
        EXPECT_EQ(m.GetSlotData(i)->item_index, i);
        EXPECT_EQ(m.GetItem(i), nullptr);
    }
    EXPECT_EQ(m.DiscoverLevel(), 1);
    EXPECT_EQ(m.maxWorkerLevel, 50);
    // The default board is already stored, so there is nothing left to save.
    EXPECT_FALSE(m.shouldSave);
}

TEST_F(ModelTest, SaveWritesStringNumbersAndANumberType) {
    Place(3, 7);
    logic().UpdateDiscoverLevel(7);
    logic().SaveGame(false);
    auto doc = nlohmann::json::parse(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA));
    // Parsing sorts the keys, so this proves the values and their kinds: ID is a string, type a
    // bare number. Level 7 is stored as ID 10007.
    EXPECT_EQ(doc["merge_game_data_item"][3].dump(), R"({"ID":"10007","OnStation":"False","type":0})");
    std::string text = engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA);
    // The raw text is searched as well, since only it shows the order in which the keys are
    // written.
    EXPECT_NE(text.find(R"({"ID":"10007","type":0,"OnStation":"False"})"), std::string::npos);
    EXPECT_NE(text.find(R"({"slot_index":"3","status":"1","item_index":"3"})"), std::string::npos);
    EXPECT_NE(text.find(R"("merge_game_data_config":{"discover_level":"7"})"), std::string::npos);
    EXPECT_EQ(doc["merge_game_data_item"][2].dump(), "{}");
    EXPECT_FALSE(logic().shouldSave);
}

TEST_F(ModelTest, ReaderIsLenientAboutStringsNumbersAndMissingType) {
    struct Case {
        const char* what;
        std::string item;
        int id;
        MergeItemType type;
        bool onStation;
    };
    // ID and type may each be a string or a number, OnStation is read in any of the letter cases
    // below, and a missing or null type means worker.
    const std::vector<Case> cases = {
        {"strings", R"({"ID":"10003","type":0,"OnStation":"False"})", 10003, MergeItemType::TYPE_WOKRER,
         false},
        {"numbers", R"({"ID":10003,"type":"0","OnStation":"True"})", 10003, MergeItemType::TYPE_WOKRER, true},
        {"no type", R"({"ID":"10004","OnStation":"true"})", 10004, MergeItemType::TYPE_WOKRER, true},
        {"null type", R"({"ID":"10004","type":null,"OnStation":"FALSE"})", 10004, MergeItemType::TYPE_WOKRER,
         false},
        {"box", R"({"ID":"1","type":1,"OnStation":"False"})", 1, MergeItemType::TYPE_BOX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty first entry puts the tested item in slot 1, so its slot index differs from the
        // default zero.
        nlohmann::json doc = nlohmann::json::parse(Board({"{}", c.item}));
        doc["merge_game_data_board"][1]["slot_index"] = 1;  // a number instead of "1"
        game::MergeGameData data;
        std::string error;
        // Calls the reader directly, without the checks and repairs the game logic makes after
        // loading.
        ASSERT_TRUE(data.FromJson(doc.dump(), error)) << error;
        ASSERT_TRUE(data.items[1]);
        EXPECT_EQ(data.items[1]->ID, c.id);
        EXPECT_EQ(data.items[1]->type, c.type);
        EXPECT_EQ(data.items[1]->OnStation, c.onStation);
        EXPECT_EQ(data.slots[1]->slot_index, 1);
        EXPECT_EQ(data.slots[1]->slotStatus, SlotStatus::item);
    }
}

TEST_F(ModelTest, LoadDropsRedEnvelopesAndUnknownItemsAndMarksTheBoard) {
    engine::Settings::SetString(
        MergeGameConstants::MERGE_GAME_DATA,
        Board({R"({"ID":"10002","type":0,"OnStation":"False"})",
               R"({"ID":"-1","type":2,"OnStation":"False"})", R"({"ID":"777","type":0,"OnStation":"False"})",
               R"({"ID":"5","type":1,"OnStation":"False"})", R"({"ID":"1","type":1,"OnStation":"False"})"}));
    auto& m = logic();
    EXPECT_EQ(LevelAt(0), 2);
    // Slot 1 holds a red envelope, slot 2 a worker ID not in the tables and slot 3 a box ID not in
    // them. Each slot is emptied along with its item; the box with ID 1 in slot 4 is known and
    // stays.
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(m.GetItem(i), nullptr) << i;
        EXPECT_EQ(m.GetSlotData(i)->slotStatus, SlotStatus::empty) << i;
    }
    ASSERT_TRUE(m.GetItem(4));
    EXPECT_EQ(m.GetItem(4)->type, MergeItemType::TYPE_BOX);
    // Dropping items changed the board, so the stored text is out of date until the next save.
    EXPECT_TRUE(m.shouldSave);
    m.SaveGame(false);
    auto doc = nlohmann::json::parse(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA));
    EXPECT_EQ(doc["merge_game_data_item"][1].dump(), "{}");
    EXPECT_EQ(doc["merge_game_data_board"][1]["status"], "0");
}

TEST_F(ModelTest, SlotStatusesArePutInStepWithTheirItems) {
    nlohmann::json doc = nlohmann::json::parse(Board({R"({"ID":"10002","type":0,"OnStation":"False"})"}));
    doc["merge_game_data_board"][0]["status"] = "0";  // says empty, holds a worker
    doc["merge_game_data_board"][1]["status"] = "1";  // says item, holds nothing
    doc["merge_game_data_board"][2]["status"] = "2";  // locked stays locked
    engine::Settings::SetString(MergeGameConstants::MERGE_GAME_DATA, doc.dump());
    auto& m = logic();
    // The item decides between empty and item, whatever the stored status said; only locked is
    // kept as stored.
    EXPECT_EQ(m.GetSlotData(0)->slotStatus, SlotStatus::item);
    EXPECT_EQ(m.GetSlotData(1)->slotStatus, SlotStatus::empty);
    EXPECT_EQ(m.GetSlotData(2)->slotStatus, SlotStatus::locked);
    EXPECT_TRUE(m.shouldSave);
}

// Here the fault lies in the document itself or in the discover level, so no part is used: even
// the readable level 3 in the second case gives way to 1.
TEST_F(ModelTest, UnreadableBoardIsKeptAsideAndTheDefaultBoardStarts) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{\"merge_game_data_board\":["},
        {"no item list", R"({"merge_game_data_board":[],"merge_game_data_config":{"discover_level":"3"}})"},
        {"eleven slots",
         [] {
             auto d = nlohmann::json::parse(Board({}));
             // Leaves eleven slots beside twelve items.
             d["merge_game_data_board"].erase(11);
             return d.dump();
         }()},
        {"unreadable level", Board({}, "\"1,5\"")},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // Also removes the backup of the previous case; otherwise this text would be kept under a
        // longer key.
        engine::Settings::DeleteAll();
        engine::Settings::SetString(MergeGameConstants::MERGE_GAME_DATA, text);
        // The next logic() call must build a new instance, or it would return the board already in
        // memory.
        game::MergeGameLogic::DestroyInstance();
        harness->Logs().Clear();
        auto& m = logic();
        EXPECT_EQ(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA_BACKUP), text);
        EXPECT_EQ(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA), DefaultDocument());
        EXPECT_EQ(m.DiscoverLevel(), 1);
        EXPECT_EQ(m.CurrentWorkerCount(), 0);
        EXPECT_TRUE(harness->Logs().Contains("merge_game_data_backup"));
    }
    // A second unreadable board does not overwrite the first one kept.
    engine::Settings::SetString(MergeGameConstants::MERGE_GAME_DATA, "garbage");
    game::MergeGameLogic::DestroyInstance();
    logic();
    EXPECT_NE(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA_BACKUP), "garbage");
    // The later copy goes under the backup key plus an underscore and the clock's Unix seconds, so
    // the first copy stays as it was.
    EXPECT_EQ(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA_BACKUP + "_" +
                                          std::to_string(engine::Clock::UnixSeconds())),
              "garbage");
}

TEST_F(ModelTest, ABadEntryLosesOnlyItselfAndTheRestIsWrittenBack) {
    const std::string worker = R"({"ID":")" + std::to_string(Id(3)) + R"(","type":0,"OnStation":"False"})";
    struct Case {
        const char* what;
        std::string text;
        int workers;  // kept on the board
    };
    // In the first three cases the bad item sits between two good workers, so a count of 2 shows
    // that reading goes on past it.
    const std::vector<Case> cases = {
        {"an unreadable ID", Board({worker, R"({"ID":"seven","type":0,"OnStation":"False"})", worker}), 2},
        {"an unreadable OnStation", Board({worker, R"({"ID":"7","OnStation":"maybe"})", worker}), 2},
        {"an item that is no object", Board({worker, "[1]", worker}), 2},
        {"a slot index out of place",
         [&] {
             auto d = nlohmann::json::parse(Board({worker, worker}));
             // Only the slot record is wrong. The worker in the item list at that position is
             // kept, so the count stays 2.
             d["merge_game_data_board"][1]["slot_index"] = "5";
             return d.dump();
         }(),
         2},
        {"a slot that is no object",
         [&] {
             auto d = nlohmann::json::parse(Board({worker, worker}));
             // Slot 4 holds no item, so both workers remain.
             d["merge_game_data_board"][4] = "x";
             return d.dump();
         }(),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Settings::DeleteAll();
        engine::Settings::SetString(MergeGameConstants::MERGE_GAME_DATA, c.text);
        game::MergeGameLogic::DestroyInstance();
        harness->Logs().Clear();
        auto& m = logic();
        EXPECT_EQ(m.CurrentWorkerCount(), c.workers);
        EXPECT_EQ(m.GetItem(0)->ID, Id(3));
        // The full text is backed up even when a single entry is lost, because the write-back
        // replaces the stored one.
        EXPECT_EQ(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA_BACKUP), c.text);
        EXPECT_TRUE(harness->Logs().Contains("lost its bad"));
        // Written back: the next start reads it as it is.
        harness->Logs().Clear();
        game::MergeGameLogic::DestroyInstance();
        EXPECT_EQ(logic().CurrentWorkerCount(), c.workers);
        EXPECT_FALSE(harness->Logs().Contains("MergeGameData"));
    }
}

TEST_F(ModelTest, LookupsAndItemsByIndex) {
    auto& m = logic();
    // Valid indexes run from 0 to 11. Outside them a read gives null and a write is ignored
    // without marking the board for saving.
    EXPECT_EQ(m.GetItem(12), nullptr);
    EXPECT_EQ(m.GetItem(-1), nullptr);
    m.SetItem(12, m.NewItem(MergeItemType::TYPE_WOKRER, Id(1)));
    EXPECT_FALSE(m.shouldSave);
    EXPECT_EQ(m.CurrentWorkerCount(), 0);

    // An empty board, or one with only boxes, reports level 1 and not 0.
    EXPECT_EQ(m.MaxLevelOnBoard(), 1);
    PlaceBox(0, 0);
    EXPECT_EQ(m.MaxLevelOnBoard(), 1);
    // A worker on station still counts, both for the highest level and for the number of workers.
    auto worker = Place(5, 9, true);
    Place(6, 4);
    EXPECT_EQ(m.MaxLevelOnBoard(), 9);
    EXPECT_EQ(m.CurrentWorkerCount(), 2);
    EXPECT_EQ(m.IndexOfItem(worker), 5);
    game::MergeItemData copy = *worker;
    EXPECT_EQ(m.IndexOfItem(&copy), -1);  // identity, not content

    // Set directly, which skips UpdateDiscoverLevel and the task it would queue.
    m.data.DiscoverLevel = 5;
    // For a worker, -1 asks for one at the discover level, here 5.
    EXPECT_EQ(m.NewItem(MergeItemType::TYPE_WOKRER, -1)->ID, Id(5));
    EXPECT_EQ(m.NewItem(MergeItemType::TYPE_WOKRER, 42), nullptr);
    // A red envelope gets ID -1 whatever ID is passed in.
    EXPECT_EQ(m.NewItem(MergeItemType::TYPE_RED, 7)->ID, -1);
    // An upgrade value of 0 marks the top level; there is no entry above it.
    EXPECT_EQ(m.GetStaticMergItemDataByLevel(50)->upgrade, 0);
    EXPECT_EQ(m.GetStaticMergItemDataByLevel(51), nullptr);
    EXPECT_EQ(m.GetMergeItemStaticDataList().size(), 50u);
}

TEST_F(ModelTest, DiscoverLevelOnlyRisesAndQueuesTheProfitCatTaskOnce) {
    auto& m = logic();
    // An equal level is no rise, so it returns false and leaves the board unmarked.
    EXPECT_FALSE(m.UpdateDiscoverLevel(1));
    EXPECT_FALSE(m.shouldSave);
    EXPECT_TRUE(m.UpdateDiscoverLevel(4));
    EXPECT_FALSE(m.UpdateDiscoverLevel(3));
    EXPECT_EQ(m.DiscoverLevel(), 4);
    EXPECT_TRUE(m.shouldSave);
    // The jump from 1 to 4 queues one task, not one per level, and the refused calls add none.
    EXPECT_EQ(CashProfitTasks(), std::vector<std::string>{"cat_new_worker"});
}

TEST_F(ModelTest, UpgradeRaisesOneLevelUntilTheTop) {
    auto item = logic().NewItem(MergeItemType::TYPE_WOKRER, Id(49));
    EXPECT_TRUE(item->CanUpgrade());
    EXPECT_TRUE(item->Upgrade());
    EXPECT_EQ(item->ID, Id(50));
    EXPECT_FALSE(item->CanUpgrade());
    // At the top an upgrade is refused and the ID stays unchanged, so it cannot run past the last
    // table entry.
    EXPECT_FALSE(item->Upgrade());
    EXPECT_EQ(item->ID, Id(50));
}

TEST_F(ModelTest, SetItemOnStationSavesAtOnce) {
    Place(2, 3);
    // Stores the worker as off station first, so the True found below can only come from
    // SetItemOnStation.
    logic().SaveGame(true);
    logic().SetItemOnStation(2, true);
    EXPECT_NE(engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA).find("\"OnStation\":\"True\""),
              std::string::npos);
}

TEST_F(ModelTest, SavesStayInTheCLocaleWhateverTheProgramLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character value 3 means groups of three digits, so a number formatted with this
        // locale would read 1.234.
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
    Place(0, 12);
    // Far above the top worker level of 50, but it takes four digits for a thousands separator to
    // show. Setting the field directly avoids the discover logic.
    logic().data.DiscoverLevel = 1234;
    logic().SaveGame(true);
    std::string text = engine::Settings::GetString(MergeGameConstants::MERGE_GAME_DATA);
    game::MergeGameData back;
    std::string error;
    // Both writing and reading must happen under the changed locale, so the result is held until
    // the old one is back and then checked.
    bool ok = back.FromJson(text, error);
    std::locale::global(old);
    EXPECT_TRUE(ok) << error;
    EXPECT_NE(text.find("\"discover_level\":\"1234\""), std::string::npos);
    EXPECT_EQ(back.DiscoverLevel, 1234);
}

}  // namespace
}  // namespace merge_test
