// The player hears of stores the game cannot keep: settings that cannot be written, and a local game
// server whose accounts had to start afresh.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sqlite3.h>

#include "engine/io/File.h"
#include "engine/io/Settings.h"
#include "engine/io/StoreNotice.h"
#include "sim/server/LocalServer.h"
#include "tests/support/GameState.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"

namespace stores_test {
namespace {

// Uses a connection of its own, apart from the game's, so a trigger made here takes effect on the
// game's later writes. A failed ASSERT returns from this helper, not from the test that called it.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);  // the game may be writing its settings at this moment
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // sqlite3_exec allocates the message, so it is freed here; freeing null does nothing.
    sqlite3_free(err);
    sqlite3_close(db);
}

class StoresTest : public test::PastGuideGameTest {};

TEST_F(StoresTest, SettingsThatCannotBeWrittenAreToldToThePlayer) {
    LoadGameScene();
    h->Frames(2);
    const auto file = h->DataDir() / "settings.db";
    // From here on an insert into the table aborts with this text, which has to turn up again in
    // WriteFailure.
    RunSql(file,
           "CREATE TRIGGER full BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    // Cleared first, so an older toast cannot satisfy the wait below.
    test::ClearToast();
    engine::Settings::SetInt("probe", 1);
    engine::Settings::Save();
    EXPECT_TRUE(RunUntil([] { return test::LastToast() == engine::StoreNotice::kSettingsNotSaved; }));
    EXPECT_NE(engine::Settings::WriteFailure().find("disk is full"), std::string::npos);
    RunSql(file, "DROP TRIGGER full");
}

TEST_F(StoresTest, FreshAccountsOfADamagedServerFileAreToldOnce) {
    test::TempDir from;
    // The text breaks off with both braces still open, so it does not parse as JSON.
    engine::File::WriteAtomic(from.Path() / "local-server.json", "{\"accounts\": {\"x\": 7");
    // Destroyed before its successor is built; assigning the new harness directly would have both
    // alive for a while.
    h.reset();
    test::Harness::Options options;
    options.localServer = true;
    options.dataFrom = from.Path();
    h = std::make_unique<test::Harness>(options);
    test::StoreGuideFinished();
    LoadGameScene();
    EXPECT_TRUE(RunUntil([] { return test::LastToast() == sim::server::kFreshAccountNotice; }));

    h->Restart();
    LoadGameScene();
    test::ClearToast();
    h->Step(2);
    EXPECT_NE(test::LastToast(), sim::server::kFreshAccountNotice) << "the next start finds a sound file";
}

}  // namespace
}  // namespace stores_test
