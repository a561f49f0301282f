/*
 * Checks the way of a data table from CSV text to typed rows. The parser splits text into rows and
 * cells and converts data cells by the type row; the static data manager then fills row objects by
 * header name and keeps them under a key. Parser tests work on strings, manager tests on files in
 * a temporary asset root. A table begins with a header row, a type row and a notes row, and data
 * starts at the fourth. The manager is shared by the whole process, so its tests clear it before
 * and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/Resources.h"
#include "game/framework/CSV.h"
#include "game/framework/I18NSData.h"
#include "game/framework/ResManager.h"
#include "game/framework/StaticDataManager.h"
#include "tests/support/Harness.h"

using game::StaticDataError;
using game::StaticDataManager;
using game::CSV::ColumnType;
using game::CSV::Parser;

namespace {

// Every cell of every row as text (data cells by their typed value's text).
std::vector<std::vector<std::string>> Cells(const game::CSV::Content& content) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : content.m_Collections) {
        rows.emplace_back();
        for (const auto& item : row.m_Items) rows.back().push_back(item.ToText());
    }
    return rows;
}

// The three rows before the data. The closing line break matters: the body of a case is appended
// directly and must start on a row of its own.
const char* kHead = "id,name\nint,string\nnotes,notes\n";

TEST(CsvParserTest, SplitsRowsAndCells) {
    using Rows = std::vector<std::vector<std::string>>;
    // A separator ends a cell and does not open another: "1,a," has two cells, and "1,," has "1"
    // and an empty one. A line break ends a row in the same way, but a second one adds a row
    // without cells.
    struct Case {
        const char* name;
        std::string body;  // data rows after kHead
        Rows rows;
    } cases[] = {
        {"plain", "1,a\n2,b", {{"1", "a"}, {"2", "b"}}},
        {"one trailing line break adds no row", "1,a\n", {{"1", "a"}}},
        {"two trailing line breaks add an empty row", "1,a\n\n", {{"1", "a"}, {}}},
        {"CR LF", "1,a\r\n2,b\r\n", {{"1", "a"}, {"2", "b"}}},
        {"ends in the separator", "1,a,\n", {{"1", "a"}}},
        {"empty middle cell", "1,,\n", {{"1", ""}}},
        {"quoted separator", "1,\"x,y\"\n", {{"1", "x,y"}}},
        {"quoted line break", "1,\"x\ny\"\n2,b", {{"1", "x\ny"}, {"2", "b"}}},
        {"quoted CR LF stays", "1,\"x\r\ny\"\r\n", {{"1", "x\r\ny"}}},
        {"doubled quotes stay doubled", "1,\"say \"\"hi\"\"\"\n", {{"1", "say \"\"hi\"\""}}},
        {"spaces are kept", "1, a \n", {{"1", " a "}}},
        {"one quote stripped at each end", "1,\"\"\n", {{"1", ""}}},
        {"an open quote drops the last row", "1,a\n2,\"b", {{"1", "a"}}},
    };
    for (const Case& c : cases) {
        // Quotes protect separators and line breaks, and only the outer pair is removed. An open
        // quote runs to the end of the text, so its row is never completed and is left out, while
        // the rows before it are kept.
        auto content = Parser::Run(std::string(kHead) + c.body, ',');
        EXPECT_EQ(Cells(content), c.rows) << c.name;
    }
}

TEST(CsvParserTest, CellCountsOfOneRow) {
    // The smallest cases mark the rule: an empty text has no cell, and a single separator has one
    // empty cell.
    struct Case {
        const char* row;
        std::vector<std::string> cells;
    } cases[] = {{"a,b,", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"a,b", {"a", "b"}}, {"", {}}, {",", {""}}};
    for (const Case& c : cases) {
        std::string text = c.row;
        // Runs the row step alone, over the whole text and as a header row, so the cells stay
        // plain text and no type row is needed.
        auto row =
            Parser::DoCollection(text, ',', 0, text.size(), nullptr, Parser::CollectionType::Header, nullptr);
        EXPECT_EQ(row.GetHeaders(), c.cells) << c.row;
    }
}

TEST(CsvParserTest, TypeRowNamesAClosedListOfTypes) {
    // Upper or lower case does not matter, as INT and Int show, but the name itself must match:
    // Int32 and System.Double are refused, and so is an empty type.
    struct Case {
        const char* type;
        std::optional<ColumnType> parsed;
    } cases[] = {{"int", ColumnType::Int},
                 {"INT", ColumnType::Int},
                 {"Int", ColumnType::Int},
                 {"uint", ColumnType::UInt},
                 {"string", ColumnType::String},
                 {"Float", ColumnType::Float},
                 {"bool", ColumnType::Bool},
                 {"long", ColumnType::Long},
                 {"double", ColumnType::Double},
                 {"Int32", std::nullopt},
                 {"", std::nullopt},
                 {"System.Double", std::nullopt}};
    for (const Case& c : cases) {
        // The second column has a valid type, so an error can only come from the type under test.
        std::string text = std::string("x,y\n") + c.type + ",int\n";
        if (c.parsed) {
            auto content = Parser::Run(text, ',');
            ASSERT_TRUE(content._typeCollection) << c.type;
            EXPECT_EQ(content._typeCollection->m_Items[0].To<ColumnType>(), c.parsed) << c.type;
        } else {
            try {
                Parser::Run(text, ',');
                ADD_FAILURE() << c.type << " was accepted";
            } catch (const game::CSV::ParseError& e) {
                EXPECT_EQ(e.Reason(), std::string("error type:") + c.type);
                // Rows are counted from 0 here, so the type row is 1.
                EXPECT_EQ(e.Row(), 1);
            }
        }
    }
}

TEST(CsvParserTest, DataCellsConvertByColumnType) {
    // An empty cell reads as zero, false or empty text, whichever its type calls for. An int may
    // have spaces around it and a plus sign. A bool is stricter: "1" is true, while "true" and "
    // 1" read as false without an error.
    struct Case {
        const char* type;
        const char* cell;
        game::CSV::CellValue value;
    } cases[] = {
        {"int", "", int32_t{0}},
        {"int", " -42 ", int32_t{-42}},
        {"int", "+7", int32_t{7}},
        {"uint", "", uint32_t{0}},
        {"uint", "4000000000", 4000000000u},
        {"float", "", 0.0f},
        {"float", "-1.5e2", -150.0f},
        {"double", "", 0.0},
        {"double", "0.25", 0.25},
        {"long", "", int64_t{0}},
        {"long", "9000000000", int64_t{9000000000}},
        {"bool", "1", true},
        {"bool", "", false},
        {"bool", "0", false},
        {"bool", "true", false},
        {"bool", " 1", false},
        {"string", "", std::string()},
        {"string", "文本", std::string("文本")},
    };
    for (const Case& c : cases) {
        // The separator after the cell is needed for the empty cases: "," is a row with one empty
        // cell, while a blank line would be a row with none, and there would be nothing to
        // compare.
        std::string text = std::string("x\n") + c.type + "\nnote\n" + c.cell + ",\n";
        auto content = Parser::Run(text, ',');
        ASSERT_EQ(content.Length(), 1) << c.type << " '" << c.cell << "'";
        EXPECT_EQ(content[0].m_Items[0].m_Object, c.value) << c.type << " '" << c.cell << "'";
    }
}

TEST(CsvParserTest, BadDataCellsFailNamingRowAndColumn) {
    struct Case {
        const char* type;
        const char* cell;
    } cases[] = {{"int", "abc"}, {"int", "1.5"},   {"int", "3000000000"}, {"uint", "-1"},
                 {"float", "x"}, {"float", "1,5"}, {"long", "12 34"},     {"double", "nan"}};
    for (const Case& c : cases) {
        // The bad cell stands in the second data row, behind a good one whose 2 is readable as
        // each of the types tried. It is quoted so that "1,5" stays one cell and fails as a
        // number, not as a surplus cell.
        std::string text = std::string("id,v\nint,") + c.type + "\nn,n\n1,2\n2,\"" + c.cell + "\"\n";
        try {
            Parser::Run(text, ',');
            ADD_FAILURE() << c.type << " '" << c.cell << "' was accepted";
        } catch (const game::CSV::ParseError& e) {
            // Rows and columns count from 0 over the whole text: the head takes rows 0 to 2, the
            // good row is 3 and the bad one 4, and v is column 1.
            EXPECT_EQ(e.Row(), 4) << c.cell;
            EXPECT_EQ(e.Column(), 1) << c.cell;
            EXPECT_EQ(e.ColumnName(), "v") << c.cell;
        }
    }
    // More cells than the type row.
    EXPECT_THROW(Parser::Run("a\nint\nn\n1,2\n", ','), game::CSV::ParseError);
}

TEST(CsvParserTest, CellByColumnName) {
    auto content = Parser::Run("id,name,name\nint,string,string\nn,n,n\n5,a,b\n", ',');
    const auto& row = content[0];
    EXPECT_EQ(row["name"].To<std::string>(), "a");  // the first header of that name
    EXPECT_EQ(row["missing"].To<int32_t>(), 5);     // no such header: the first cell
    // The row has cells 0 to 2. A bad index throws, unlike an unknown name, which falls back to
    // the first cell.
    EXPECT_THROW(row[3], std::out_of_range);
    // To does not convert: it must be asked for the type the cell holds, and this one holds an
    // int.
    EXPECT_THROW(row["id"].To<std::string>(), std::logic_error);
}

// Rows of a test table.
class ItemSData : public game::StaticData {
public:
    // The defaults -1 and "unset" differ from the values in the tables, so a field that no column
    // reached can be recognised.
    int id = -1;
    std::string name = "unset";
    float weight = 0;
    bool flag = false;
    int64_t big = 0;

    // Binds header names to fields. Names are compared exactly, and a field whose header is absent
    // keeps its default.
    void Describe(game::ColumnVisitor& v) override {
        v("id", id);
        v("name", name);
        v("weight", weight);
        v("flag", flag);
        v("big", big);
    }
};

// A second row class, used to load a table name that is already taken.
class OtherSData : public game::StaticData {
public:
    int id = 0;
    void Describe(game::ColumnVisitor& v) override { v("id", id); }
};

// Writes tables into a temporary resource root.
class StaticDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);  // the expected errors are captured, not printed
        savedAssets_ = engine::Paths::Assets();
        engine::Paths::SetAssets(dir_.Path());
        // Forgets what earlier tests loaded. Without this and the Clear below, a table of the same
        // name or a row class already registered would get in the way of the test.
        engine::Resources::UnloadAll();
        StaticDataManager::Instance().Clear();
    }
    // Tables and resources from the temporary root are dropped before the saved root returns, so
    // later tests cannot meet them.
    void TearDown() override {
        StaticDataManager::Instance().Clear();
        engine::Resources::UnloadAll();
        engine::Paths::SetAssets(savedAssets_);
        engine::Log::SetConsole(true);
    }
    // Binary mode writes the text byte for byte; in text mode Windows would turn each line feed
    // into CR LF.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir_.Path() / "CSV");
        std::ofstream(dir_.Path() / "CSV" / (name + ".csv"), std::ios::binary) << text;
    }
    // The load's error message, empty when it loads.
    template <class T>
    std::string LoadError(const std::string& name) {
        // Catches StaticDataError alone, so an exception of an unrelated type fails the test and
        // does not pass as a load error.
        try {
            StaticDataManager::Instance().LoadCSV<T>(name);
            return {};
        } catch (const StaticDataError& e) {
            return e.what();
        }
    }

    test::TempDir dir_;
    std::filesystem::path savedAssets_;
    // Lives as long as the fixture, so tests can look at the last line logged as well as search
    // all of them.
    test::LogCapture logs_;
};

TEST_F(StaticDataTest, FillsFieldsByHeaderName) {
    // The column "unknown" names no field and is passed over. The second data row is shorter than
    // the header: its last separator only ends the fifth cell, so there is none for big, and the
    // row still loads.
    Write("items",
          "id,name,weight,flag,unknown,big\nint,string,float,bool,int,long\nn,n,n,n,n,n\n"
          "3,三,1.5,1,9,12345678901\n1,one,,0,,\n");
    StaticDataManager::Instance().LoadCSV<ItemSData>("items");
    auto three = StaticDataManager::Instance().getDictData<ItemSData>(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->name, "三");
    EXPECT_FLOAT_EQ(three->weight, 1.5f);
    EXPECT_TRUE(three->flag);
    EXPECT_EQ(three->big, 12345678901);
    auto one = StaticDataManager::Instance().getDictData<ItemSData>(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->weight, 0);
    EXPECT_FALSE(one->flag);

    // Table order, not key order.
    auto dict = StaticDataManager::Instance().getDict<ItemSData>();
    ASSERT_TRUE(dict);
    std::vector<int> keys;
    for (const auto& [key, row] : *dict) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{3, 1}));
    // The same table can be reached by its name, without giving the row class.
    EXPECT_EQ(StaticDataManager::Instance().getDict("items").Count(), 2u);
}

TEST_F(StaticDataTest, KeysByIdOnlyForALowerCaseIdHeader) {
    Write("upper", "ID,name\nint,string\nn,n\n7,a\n9,b\n");
    StaticDataManager::Instance().LoadCSV<ItemSData>("upper");
    // Without a header spelled exactly "id" the rows are keyed by position from 0. The keys are
    // therefore 0 and 1, and the 7 from the file finds nothing.
    auto byPosition = StaticDataManager::Instance().getDictData<ItemSData>(0);
    ASSERT_TRUE(byPosition);
    EXPECT_EQ(byPosition->name, "a");
    EXPECT_EQ(byPosition->id, -1);  // "ID" names no field
    EXPECT_TRUE(StaticDataManager::Instance().getDictData<ItemSData>(1));
    EXPECT_FALSE(StaticDataManager::Instance().getDictData<ItemSData>(7));
}

TEST_F(StaticDataTest, DuplicateKeyKeepsTheFirstRow) {
    Write("dup", "id,name\nint,string\nn,n\n5,first\n6,x\n5,second\n");
    StaticDataManager::Instance().LoadCSV<ItemSData>("dup");
    // The second row with key 5 is logged and dropped, and the load carries on: rows 5 and 6
    // remain, which makes two.
    EXPECT_EQ(StaticDataManager::Instance().getDictData<ItemSData>(5)->name, "first");
    EXPECT_EQ(StaticDataManager::Instance().getDict<ItemSData>()->Count(), 2u);
    EXPECT_TRUE(logs_.Contains("重复的key = 5"));
}

TEST_F(StaticDataTest, MissesAreLoggedAndGiveNone) {
    EXPECT_FALSE(StaticDataManager::Instance().getDict<ItemSData>());
    EXPECT_FALSE(StaticDataManager::Instance().getDictData<ItemSData>(1));
    ASSERT_FALSE(logs_.Lines().empty());
    // Asking for a table that was never loaded is only an info line, while a missing key in a
    // loaded table, further down, is logged as an error.
    EXPECT_EQ(logs_.Lines().back().level, engine::LogLevel::Info);
    EXPECT_EQ(logs_.Lines().back().text, "找不到表：ItemSData");

    Write("I18N", "id,content_chs,des\nint,string,string\nn,n,n\n10019,哎呀,t\n");
    game::ResManager::Instance().LoadI18NTable();
    EXPECT_EQ(game::ResManager::Instance().GetString(10019), "哎呀");
    EXPECT_EQ(game::ResManager::Instance().GetString(42), std::nullopt);
    ASSERT_FALSE(logs_.Lines().empty());
    EXPECT_EQ(logs_.Lines().back().level, engine::LogLevel::Error);
    EXPECT_EQ(logs_.Lines().back().text, "找不到表：I18N中的key：42");
    // By name a missing table throws, whereas by row class it gives none, as at the start of this
    // test.
    EXPECT_THROW(StaticDataManager::Instance().getDict("nothing"), StaticDataError);
}

TEST_F(StaticDataTest, LoadFailuresNameTableRowAndColumn) {
    // These messages count rows and columns from 1, while ParseError counts from 0: "heavy" stands
    // in the fifth line and second column, and is reported as row 5, column 2.
    struct Case {
        const char* name;
        std::string text;
        const char* message;  // part of the error
    } cases[] = {
        {"missing", "", "'CSV/missing' not found"},
        {"badtype", "id,name\nint,Int32\nn,n\n1,a\n", "row 2, column 2 'name': error type:Int32"},
        {"badcell", "id,weight\nint,float\nn,n\n1,2\n2,heavy\n",
         "row 5, column 2 'weight': cannot read 'heavy' as float"},
        {"unnamed", "id,extra\nint,int\nn,n\n1,x\n", "row 4, column 2 'extra'"},
        {"wrongfield", "id,name\nint,int\nn,n\n1,2\n",
         "row 4, column 2 'name': column of type int for a string field"},
        {"nodata", "id,name\nint,string\nn,n\n", "no data rows"},
        {"blankline", "id,name\nint,string\nn,n\n1,a\n\n", "row 5: a row without cells"},
        {"badid", "id,name\nstring,string\nn,n\nx1,a\n",
         "row 4, column 1 'id': cannot read the id 'x1' as int"},
        {"wide", "id,name\nint,string,int\nn,n,n\n1,a,3\n",
         "row 4, column 3: more cells than the header row"},
    };
    // Two cases are easy to misjudge. A column without a field is still converted, so the x under
    // "extra" fails the load. A blank line at the end, which the parser returns as a row without
    // cells, is refused by the manager.
    for (const Case& c : cases) {
        // The case with an empty text writes no file, so the load meets a missing one.
        if (!c.text.empty()) Write(c.name, c.text);
        std::string error = LoadError<ItemSData>(c.name);
        EXPECT_NE(error.find(std::string("static data table '") + c.name + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        // A table that fails to load must not stay behind half filled under its name.
        EXPECT_FALSE(StaticDataManager::Instance().HasTable(c.name)) << c.name;
    }
    // None of the failures has registered the row class either, so it could still be loaded from a
    // good table.
    EXPECT_FALSE(StaticDataManager::Instance().getDict<ItemSData>());
}

TEST_F(StaticDataTest, EachTableAndRowClassLoadsOnce) {
    Write("a", "id\nint\nn\n1\n");
    Write("b", "id\nint\nn\n2\n");
    StaticDataManager::Instance().LoadCSV<ItemSData>("a");
    // The name "a" is taken, so loading it for another class fails, and that class stays without a
    // table.
    EXPECT_NE(LoadError<OtherSData>("a").find("already loaded"), std::string::npos);
    EXPECT_FALSE(StaticDataManager::Instance().getDict<OtherSData>());
    // A row class already registered keeps its first table.
    EXPECT_NE(LoadError<ItemSData>("b").find("already registered"), std::string::npos);
    // Id 1 comes from table "a", so the refused load has not replaced the rows of the class.
    EXPECT_TRUE(StaticDataManager::Instance().getDictData<ItemSData>(1));
    // Table "b" itself was stored before its class was refused, so it is there by name although
    // LoadCSV threw.
    EXPECT_TRUE(StaticDataManager::Instance().HasTable("b"));
}

TEST_F(StaticDataTest, ByteOrderMarkIsNoPartOfTheHeader) {
    // If the three leading bytes stayed in the first header, it would no longer equal "id". The
    // row would then be keyed by position as 0, and the lookup of 4 below would find nothing.
    Write("bom", "\xEF\xBB\xBFid,name\nint,string\nn,n\n4,d\n");
    StaticDataManager::Instance().LoadCSV<ItemSData>("bom");
    EXPECT_EQ(StaticDataManager::Instance().getDictData<ItemSData>(4)->name, "d");
}

TEST(StaticDataAssetTest, TheShippedTextTableLoads) {
    // No fixture swaps the asset root here, so the table is read from the shipped assets. The
    // manager must be empty first, since a table or row class already loaded is refused.
    StaticDataManager::Instance().Clear();
    game::ResManager::Instance().LoadI18NTable();
    // Only the presence of a text is checked, not its wording; the failing id is printed.
    for (int id : {10006, 10007, 10010, 10011, 10012, 10014, 10016, 10019, 10020, 10021, 10022, 10036, 10037,
                   10038, 10039, 10040, 10041, 10042})
        EXPECT_TRUE(game::ResManager::Instance().GetString(id)) << id;
    // Leaves the shared manager empty, so a later test can load the same table again.
    StaticDataManager::Instance().Clear();
}

}  // namespace
