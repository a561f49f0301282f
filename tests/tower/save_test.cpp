/*
 * Checks how the tower's data is stored in Settings as JSON text and read back. Most tests put a
 * text or a filled model into the store, call ResetModels and then Tower(), which loads the save
 * again, and compare the model, the stored text, the backup copy and the log. The order matters: a
 * text set after Tower() has loaded would not be looked at. Two tests skip the store and go
 * straight through ToJson and FromJson. Expected documents are put together as plain text, so key
 * order and spacing are checked too.
 */
#include <initializer_list>
#include <locale>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/tower/BuildGameData.h"
#include "tests/tower/TowerFixture.h"

namespace tower_test {
namespace {

using game::BuildGameData;

// Names both the Settings entry that holds the whole document and, inside that document, the list
// of floors.
constexpr const char* kKey = "BUILDINGS_DATA";
constexpr const char* kStartTime = "2026-01-01 00:00:00";  // the harness clock, local time

std::string StoredSave() {
    return engine::Settings::GetString(kKey);
}

// Pastes the arguments in unescaped, so each must already be JSON text. The defaults match a new
// game: Doc("[]") has no floors, three stations at -1 and an empty pool. The key spellings are
// part of the stored format and must stay as they are. The save time is fixed to the harness
// clock, so a document from here stands for a game saved just now.
std::string Doc(const std::string& floors, const std::string& workers = "[-1,-1,-1]",
                const std::string& pool = "[]") {
    return R"({"BUILDINGS_DATA":)" + floors + R"(,"WORKERS_DATA":)" + workers + R"(,"WOEKERS_POOL_DATA":)" +
           pool + R"(,"DATA_SAVE_TIME":")" + kStartTime + R"("})";
}

// A JSON array of these element texts.
std::string Array(std::initializer_list<std::string> items) {
    std::string out = "[";
    for (const std::string& item : items) {
        // A length above 1 means something follows the opening bracket, so the comma comes before
        // each item but the first. Items "a" and "b" give [a,b], and an empty list gives [].
        if (out.size() > 1) out += ',';
        out += item;
    }
    out += ']';
    return out;
}

class TowerSaveTest : public TowerFixture {};

// Nothing but Tower() runs before the store is read, so the default document must have been
// written by the load itself, not by a later save.
TEST_F(TowerSaveTest, FirstStartStoresTheDefaultDataAtOnce) {
    BuildGameLogic& tower = Tower();
    EXPECT_EQ(StoredSave(), Doc("[]"));
    EXPECT_EQ(tower.NextFloorIndex(), 1);
    EXPECT_EQ(tower.data->workers, (std::vector<int>{-1, -1, -1}));
    // The stored save time equals the clock, so no time has passed offline.
    EXPECT_EQ(tower.GetOfflineTimeInSec(), 0);
}

// The first half compares the whole text, which pins the format: a floor's numbers are written as
// strings, except status, while station and pool entries are plain numbers. The second half loads
// that text into a new model and compares it value by value.
TEST_F(TowerSaveTest, RoundTripKeepsKeyOrderStringNumbersAndEveryValue) {
    BuildGameData& data = *Tower().data;
    auto a = MakeFloor(1, BuildingStatus::InBusiness);
    a->ConstructStartTime = 1767196800;
    // Has no exact binary form, yet must be written as the short "0.1".
    a->additionPercent = 0.1f;
    a->level = 3;
    auto b = MakeFloor(2, BuildingStatus::UnderConstuction);
    b->ConstructStartTime = 5000000000;  // beyond 32 bits
    b->TimeUsed = 12.5f;
    // The flag text starts with its separator, so one flag is stored as ";INCOME_INCREASE".
    b->AddFlag(FloorData::FLAG_INCOME_INCREASE);
    data.Floors = {a, b};
    data.workers = {10003, -1, 10001};
    // 10001 is also on a station above. Both lists must come back as they were, without removing
    // the duplicate.
    data.workerPool = {10002, 10001};
    data.Save();

    std::string floors =
        R"([{"ID":"3001","floorIndex":"1","floorContentID":"101","status":1,"ConstructStartTime":"1767196800",)"
        R"("TimeUsed":"0","flag":"","additionPercent":"0.1","level":"3"},)"
        R"({"ID":"3002","floorIndex":"2","floorContentID":"102","status":0,"ConstructStartTime":"5000000000",)"
        R"("TimeUsed":"12.5","flag":";INCOME_INCREASE","additionPercent":"0","level":"1"}])";
    EXPECT_EQ(StoredSave(), Doc(floors, "[10003,-1,10001]", "[10002,10001]"));

    // Taken before ResetModels, because the comparison needs the old values once the model has
    // been replaced. The shared pointers keep the old floors alive by themselves.
    const std::vector<std::shared_ptr<FloorData>> saved = data.Floors;
    const std::vector<int> workers = data.workers, pool = data.workerPool;
    ResetModels();
    BuildGameData& loaded = *Tower().data;
    ASSERT_EQ(loaded.Floors.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const FloorData& want = *saved[i];
        const FloorData& got = *loaded.Floors[i];
        EXPECT_EQ(got.ID, want.ID);
        EXPECT_EQ(got.floorIndex, want.floorIndex);
        EXPECT_EQ(got.floorContentID, want.floorContentID);
        EXPECT_EQ(got.status, want.status);
        EXPECT_EQ(got.ConstructStartTime, want.ConstructStartTime);
        // Floats are compared for exact equality on purpose: the text has to carry enough digits
        // to restore the same value.
        EXPECT_EQ(got.TimeUsed, want.TimeUsed);
        EXPECT_EQ(got.flag, want.flag);
        EXPECT_EQ(got.additionPercent, want.additionPercent);
        EXPECT_EQ(got.level, want.level);
        // This time is not in the stored text, so it has to be worked out again for a loaded
        // floor: 2 for floor 1 and 3 for floor 2.
        EXPECT_EQ(got.FloorIncomeCycleTime, float(want.floorIndex + 1));
        EXPECT_EQ(got.FloorIcomeCycleTimer, 0);
    }
    EXPECT_EQ(loaded.workers, workers);
    EXPECT_EQ(loaded.workerPool, pool);
    EXPECT_EQ(engine::Format::Date(loaded.lastSaveTime, BuildGameData::SAVE_TIME_FORMAT), kStartTime);
}

TEST_F(TowerSaveTest, FloatsReadBackExactlyWhateverTheProcessLocale) {
    // A process locale with a decimal comma must not reach the save.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it, so the bare new needs no matching delete. The call
    // returns the locale it replaces, which is kept for the end of the test.
    std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Covers zero, a negative, very small and very large values, and fractions without an exact
    // binary form. 123456.789f is held as 123456.7890625; six significant digits would turn it
    // into 123457 and fail the comparison.
    const float values[] = {0.0f, 0.1f, 0.29f, 1e-6f, 12.5f, 123456.789f, 3.4e12f, -2.75f};
    for (float v : values) {
        BuildGameData data;
        auto f = MakeFloor(1, BuildingStatus::UnderConstuction);
        f->TimeUsed = v;
        f->additionPercent = v;
        data.Floors = {f};
        std::string text = data.ToJson();
        // The closing quote belongs to the searched text, so a number that merely begins with the
        // expected digits does not match.
        EXPECT_NE(text.find("\"TimeUsed\":\"" + engine::Format::General(v) + "\""), std::string::npos)
            << text;
        BuildGameData back;
        std::string error;
        ASSERT_TRUE(back.FromJson(text, error)) << error << text;
        EXPECT_EQ(back.Floors[0]->TimeUsed, v) << text;
        EXPECT_EQ(back.Floors[0]->additionPercent, v) << text;
    }
    std::locale::global(old);
}

TEST_F(TowerSaveTest, FlagTextsOfAnyKindReadBack) {
    // Quotes, backslashes, tabs, line breaks and control characters must be escaped in a JSON
    // string, and the Chinese text must survive as UTF-8.
    const std::string flags[] = {"", ";INCOME_INCREASE", "a\"b\\c", "中文;x", "tab\tnew\nline", "\x01"};
    for (const std::string& flag : flags) {
        BuildGameData data;
        data.Floors = {MakeFloor(1, BuildingStatus::InBusiness)};
        data.Floors[0]->flag = flag;
        std::string text = data.ToJson();
        // Reads the text with the JSON library as well, so a mistake shared by ToJson and FromJson
        // cannot cancel itself out.
        EXPECT_EQ(nlohmann::ordered_json::parse(text)["BUILDINGS_DATA"][0]["flag"], flag);
        BuildGameData back;
        std::string error;
        ASSERT_TRUE(back.FromJson(text, error)) << error << text;
        EXPECT_EQ(back.Floors[0]->flag, flag);
    }
}

// Deviations that are accepted without counting as damage. Required fields may be strings or
// numbers. An optional key that is absent or of another type falls back to its default: flag
// empty, bonus 0, level 1, so a level given as the number 4 reads as 1. Station lists are brought
// to three entries: [5,6,7,8,9] becomes 5, 6, 7 and [10004] becomes 10004, -1, -1.
TEST_F(TowerSaveTest, LenientReadsOfOptionalAndShortEntries) {
    struct Case {
        const char* what;
        std::string floor;  // the one floor object
        std::string workers;
        const char* pool;  // nullptr: no "WOEKERS_POOL_DATA"
        std::string flag;
        float bonus;
        int level;
        std::vector<int> stations;
        size_t poolSize;
    } cases[] = {
        {"no optional keys",
         R"({"ID":"3001","floorIndex":"1","floorContentID":"101","status":"1",)"
         R"("TimeUsed":"0","ConstructStartTime":"0"})",
         "[5,6,7]",
         "[1]",
         "",
         0,
         1,
         {5, 6, 7},
         1},
        {"numbers for strings, level as a number",
         R"({"ID":3001,"floorIndex":1,"floorContentID":101,"status":1,)"
         R"("TimeUsed":2.5,"ConstructStartTime":7,"level":4})",
         "[5,6,7,8,9]",
         nullptr,
         "",
         0,
         1,
         {5, 6, 7},
         0},
        {"optional keys of another type",
         R"({"ID":"3001","floorIndex":"1","floorContentID":"101","status":1,)"
         R"("TimeUsed":"0","ConstructStartTime":"0","flag":3,"additionPercent":0.5})",
         "[]",
         "[]",
         "",
         0,
         1,
         {-1, -1, -1},
         0},
        {"short station list",
         R"({"ID":"3001","floorIndex":"1","floorContentID":"101","status":1,)"
         R"("TimeUsed":"0","ConstructStartTime":"0","flag":"x","additionPercent":"0.25",)"
         R"("level":"2"})",
         "[10004]",
         "[1,2,3]",
         "x",
         0.25f,
         2,
         {10004, -1, -1},
         3},
    };
    for (const Case& c : cases) {
        std::string doc = R"({"BUILDINGS_DATA":[)" + c.floor + R"(],"WORKERS_DATA":)" + c.workers;
        if (c.pool) doc += std::string(R"(,"WOEKERS_POOL_DATA":)") + c.pool;
        // One hour before the harness clock, which gives the 3600 seconds of offline time expected
        // below.
        doc += R"(,"DATA_SAVE_TIME":"2025-12-31 23:00:00"})";
        engine::Settings::SetString(kKey, doc);
        ResetModels();
        BuildGameData& data = *Tower().data;
        ASSERT_EQ(data.Floors.size(), 1u) << c.what;
        EXPECT_EQ(data.Floors[0]->flag, c.flag) << c.what;
        EXPECT_EQ(data.Floors[0]->additionPercent, c.bonus) << c.what;
        EXPECT_EQ(data.Floors[0]->level, c.level) << c.what;
        EXPECT_EQ(data.workers, c.stations) << c.what;
        EXPECT_EQ(data.workerPool.size(), c.poolSize) << c.what;
        EXPECT_EQ(Tower().GetOfflineTimeInSec(), 3600) << c.what;
        // No backup entry shows that the defaults were taken quietly and the save was not treated
        // as damaged.
        EXPECT_FALSE(engine::Settings::HasKey(BuildGameData::BACKUP_KEY)) << c.what;
    }
}

// Faults in the document's frame reject all of it: no JSON, a root that is no object, a required
// key missing, a date in another format, or a list of the wrong type. The raw text then goes to
// the backup entry and the default data takes its place.
TEST_F(TowerSaveTest, UnreadableSaveIsKeptAsideBeforeTheDefaultData) {
    // A readable floor for the last case, where only the worker list is wrong. It must be dropped
    // with the rest, as the whole document is refused.
    const std::string floor = R"({"ID":"3001","floorIndex":"1","floorContentID":"101","status":1,)"
                              R"("TimeUsed":"0","ConstructStartTime":"0"})";
    const std::string cases[] = {
        "not json",
        "[]",
        R"({"WORKERS_DATA":[],"DATA_SAVE_TIME":"2026-01-01 00:00:00"})",
        R"({"BUILDINGS_DATA":[],"DATA_SAVE_TIME":"2026-01-01 00:00:00"})",
        R"({"BUILDINGS_DATA":[],"WORKERS_DATA":[]})",
        R"({"BUILDINGS_DATA":[],"WORKERS_DATA":[],"DATA_SAVE_TIME":"1/1/2026 12:00:00 AM"})",
        R"({"BUILDINGS_DATA":{},"WORKERS_DATA":[],"DATA_SAVE_TIME":"2026-01-01 00:00:00"})",
        Doc("[" + floor + "]", "7"),
    };
    for (const std::string& text : cases) {
        // Frees the backup entry. If it still held the text of the case before, this one would be
        // kept under another name, as the end of the test shows.
        engine::Settings::DeleteAll();
        engine::Settings::SetString(kKey, text);
        // Without this, a message from an earlier case would satisfy the log check.
        harness_->Logs().Clear();
        ResetModels();
        BuildGameLogic& tower = Tower();
        EXPECT_EQ(engine::Settings::GetString(BuildGameData::BACKUP_KEY), text);
        EXPECT_EQ(StoredSave(), Doc("[]")) << text;
        EXPECT_EQ(tower.CurrentFloorIndex(), 0) << text;
        EXPECT_TRUE(harness_->Logs().Contains("the tower save cannot be read")) << text;
    }

    // A second unreadable save does not overwrite the first one kept aside.
    engine::Settings::SetString(kKey, "second");
    ResetModels();
    Tower();
    EXPECT_EQ(engine::Settings::GetString(BuildGameData::BACKUP_KEY), cases[std::size(cases) - 1]);
    // The further copy is named after the current second, so the clock must show the same second
    // here as during the load.
    std::string second = BuildGameData::BACKUP_KEY + "_" + std::to_string(engine::Clock::UnixSeconds());
    EXPECT_EQ(engine::Settings::GetString(second), "second");
}

// Damage inside one entry costs that entry alone, unlike the faults in the test above. The full
// text still goes to the backup entry, and the repaired data is stored at once.
TEST_F(TowerSaveTest, ABadEntryLosesOnlyItselfAndTheRestIsWrittenBack) {
    // Works for one-digit indexes: 2 gives ID 3002 and content 102. The extra text goes in before
    // the closing brace, so it has to start with a comma.
    auto floor = [](int index, const std::string& extra = "") {
        std::string n = std::to_string(index);
        return R"({"ID":"300)" + n + R"(","floorIndex":")" + n + R"(","floorContentID":"10)" + n +
               R"(","status":1,"TimeUsed":"0","ConstructStartTime":"0")" + extra + "}";
    };
    struct Case {
        const char* what;
        std::string text;
        // Kept floors are numbered again without gaps: when floor 2 of three is lost, contents 101
        // and 103 stand at heights 1 and 2.
        std::vector<int> heights;   // of the floors kept, by their content ids' order
        std::vector<int> contents;  // floorContentID of each floor kept
        std::vector<int> stations;
        std::vector<int> pool;
    };
    // "0,5" with a decimal comma does not count as a number.
    const std::string unreadableTime =
        R"({"ID":"3002","floorIndex":"2","floorContentID":"102","status":1,"TimeUsed":"0,5","ConstructStartTime":"0"})";
    // What is lost depends on the entry. A bad floor disappears, a bad station becomes -1 so that
    // the others keep their places, and a bad pool entry is removed and the list closes up. A
    // level text that is no number leaves its floor standing, but is reported as a loss, unlike a
    // level of another type.
    const std::vector<Case> cases = {
        {"a floor with an unreadable time",
         Doc(Array({floor(1), unreadableTime, floor(3)})),
         {1, 2},
         {101, 103},
         {-1, -1, -1},
         {}},
        {"a floor of unknown status",
         Doc(Array({floor(1), R"({"ID":"3002","floorIndex":"2","floorContentID":"102",)"
                              R"("status":9,"TimeUsed":"0","ConstructStartTime":"0"})"})),
         {1},
         {101},
         {-1, -1, -1},
         {}},
        {"a floor without an ID",
         Doc(Array({R"({"floorIndex":"1","floorContentID":"101","status":1,"TimeUsed":"0",)"
                    R"("ConstructStartTime":"0"})",
                    floor(2)})),
         {1},
         {102},
         {-1, -1, -1},
         {}},
        {"a floor that is no object", Doc(Array({floor(1), "7"})), {1}, {101}, {-1, -1, -1}, {}},
        {"a station that is no number",
         Doc(Array({floor(1)}), R"([10001,"x",10002])"),
         {1},
         {101},
         {10001, -1, 10002},
         {}},
        {"a floor with an unreadable level",
         Doc(Array({floor(1, R"(,"level":"x")")})),
         {1},
         {101},
         {-1, -1, -1},
         {}},
        {"a pool entry that is no number",
         Doc("[]", "[-1,-1,-1]", R"([10001,null,10002])"),
         {},
         {},
         {-1, -1, -1},
         {10001, 10002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Settings::DeleteAll();
        engine::Settings::SetString(kKey, c.text);
        harness_->Logs().Clear();
        ResetModels();
        BuildGameLogic& tower = Tower();
        std::vector<int> heights, contents;
        for (const auto& f : tower.Stroreys()) {
            heights.push_back(f->floorIndex);
            contents.push_back(f->floorContentID);
        }
        EXPECT_EQ(heights, c.heights);
        EXPECT_EQ(contents, c.contents);
        EXPECT_EQ(tower.data->workers, c.stations);
        EXPECT_EQ(tower.data->workerPool, c.pool);
        EXPECT_EQ(engine::Settings::GetString(BuildGameData::BACKUP_KEY), c.text);
        EXPECT_TRUE(harness_->Logs().Contains("the tower save lost"));
        // Written back without the bad entry, and with its save time: the next start finds nothing wrong.
        EXPECT_NE(StoredSave(), c.text);
        EXPECT_NE(StoredSave().find(kStartTime), std::string::npos);
        harness_->Logs().Clear();
        ResetModels();
        Tower();
        // These words begin both messages, the one for a refused save and the one for lost
        // entries, so neither may appear on the second load.
        EXPECT_FALSE(harness_->Logs().Contains("the tower save"));
    }
}

TEST_F(TowerSaveTest, SaveGameWritesOnlyWhenChangedOrForced) {
    BuildGameLogic& tower = Tower();
    // Makes the model differ from the stored text, so that a write would show.
    BuildTower(1);
    std::string before = StoredSave();
    tower.SaveGame(false);
    EXPECT_EQ(StoredSave(), before);
    tower.shouldSave = true;
    tower.SaveGame(false);
    EXPECT_NE(StoredSave(), before);
    EXPECT_FALSE(tower.shouldSave);
    // Changes the list directly, which leaves shouldSave false. Only the forced save can bring the
    // change into the store.
    tower.data->workers[0] = 10001;
    tower.SaveGame(true);
    EXPECT_NE(StoredSave().find(R"("WORKERS_DATA":[10001,-1,-1])"), std::string::npos);
}

}  // namespace
}  // namespace tower_test
