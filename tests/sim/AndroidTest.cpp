/*
 * Checks that Java calls made through the bridge are answered by the simulated Android side, from
 * the script where it has a value and otherwise from the configuration. The script is shared
 * global state, so the fixture resets it around every test. The later tests load scripts from a
 * file, run timed work on the UI thread, and start a local game server whose address the server
 * locator then reports.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Config.h"
#include "engine/io/Paths.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/WebRequest.h"
#include "sim/android/Android.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"
#include "sim/server/LocalServer.h"
#include "tests/net_engine/NetPump.h"

namespace java = engine::java;
using sim::android::Script;
using sim::android::UiThread;

namespace {

class AndroidTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before every test because a test can replace them: the local server publishes
        // its own address as the production one.
        engine::Config::Set("sim.token", "configured-token");
        engine::Config::Set("server.production", "api.example-game.cn");
        engine::Config::Set("server.beta", "beta.example-game.cn");
        Script::Reset();
        sim::android::Install();
    }
    void TearDown() override {
        sim::android::Shutdown();
        Script::Reset();
    }
    // The optional result lets a Java null come back as nullopt instead of as an error.
    static std::optional<std::string> Token() {
        return java::Class::ForName("com.Varnel.business.DravoCore")
            .CallStatic<std::optional<std::string>>("getToken");
    }
    // With full set the address carries its https scheme, otherwise it is the bare host name.
    static std::optional<std::string> Address(bool full = true) {
        return java::Class::ForName("com.Varnel.Sarvik.serverlocating.ServerLocator")
            .CallStatic<std::optional<std::string>>("getFullServerAddress", full);
    }
};

TEST_F(AndroidTest, TokenComesFromTheScriptElseTheConfiguration) {
    EXPECT_EQ(Token(), "configured-token");
    Script::SetToken("scripted");
    EXPECT_EQ(Token(), "scripted");
    // Scripting nullopt means that the answer is null. It does not fall back to the configured
    // token.
    Script::SetToken(std::nullopt);
    EXPECT_EQ(Token(), std::nullopt);
}

TEST_F(AndroidTest, ServerLocatorReportsProductionOrWhenScriptedBeta) {
    EXPECT_EQ(Address(), "https://api.example-game.cn");
    EXPECT_EQ(Address(false), "api.example-game.cn");
    Script::SetBetaServer(true);
    EXPECT_EQ(Address(), "https://beta.example-game.cn");
    // The beta flag is still set here, so a scripted address outranks it, and so does the scripted
    // null below.
    Script::SetServerAddress("https://other.example/x");
    EXPECT_EQ(Address(), "https://other.example/x");
    Script::SetServerAddress(std::nullopt);
    EXPECT_EQ(Address(), std::nullopt);
    // Asks for a plain string and passes no argument, unlike Address(). The call must throw rather
    // than hand back an empty string.
    EXPECT_THROW(java::Class::ForName("com.Varnel.Sarvik.serverlocating.ServerLocator")
                     .CallStatic<std::string>("getFullServerAddress"),
                 java::Exception);
}

TEST_F(AndroidTest, ScriptFileAndQueues) {
    auto file =
        std::filesystem::temp_directory_path() / ("android-script-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before LoadFile reads it.
    std::ofstream(file) << R"({"token": "from-file", "serverLocator": {"beta": true},
        "launchIntent": {"action": "push", "extras": {"launch_type": "daily_task"}},
        "queues": {"ads.load": ["fail", "ok"]}})";
    Script::LoadFile(file);
    EXPECT_EQ(Token(), "from-file");
    EXPECT_EQ(Address(), "https://beta.example-game.cn");
    auto intent = java::CurrentActivity().Call<java::Object>("getIntent");
    EXPECT_EQ(intent.Call<std::string>("getStringExtra", "launch_type"), "daily_task");
    // Each call takes one entry from the front of the queue, and an exhausted queue gives nullopt.
    EXPECT_EQ(Script::Next("ads.load"), "fail");
    EXPECT_EQ(Script::Next("ads.load"), "ok");
    EXPECT_EQ(Script::Next("ads.load"), std::nullopt);

    // Cut off in the middle, so parsing fails. The error must name the file, which is what someone
    // with a broken script needs to find it.
    std::ofstream(file) << "{\"token\": ";
    try {
        Script::LoadFile(file);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(Token(), "from-file");  // a bad file changes nothing
    // Valid JSON of the wrong shape: a queue must be a list, so the number is refused too.
    std::ofstream(file) << R"({"queues": {"x": 1}})";
    EXPECT_THROW(Script::LoadFile(file), std::runtime_error);
    std::filesystem::remove(file);
}

TEST_F(AndroidTest, UiThreadRunsDueWorkInOrderAndSurvivesFailures) {
    // Atomic because the UI thread may read it while the test writes it. A static keeps its value
    // if the test is repeated, hence the reset to zero.
    static std::atomic<double> now;
    now = 0;
    UiThread::SetTimeSource([&] { return now.load(); });
    std::mutex mutex;
    std::vector<std::string> ran;
    auto record = [&](std::string what) {
        // The name is copied because the parameter is gone by the time the work runs. The list and
        // the mutex are held by reference and live until the test ends.
        return [&, what] {
            std::lock_guard lock(mutex);
            ran.push_back(what);
        };
    };
    UiThread::Post(record("later"), 1.0);
    UiThread::Post(record("first"));
    UiThread::Post([] { throw std::runtime_error("boom"); });
    UiThread::Post(record("second"));
    // Idle means that no due work is left, so the wait succeeds while "later" is still pending.
    // The throwing task between the two must not stop "second".
    ASSERT_TRUE(UiThread::WaitIdle());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(UiThread::PendingCount(), 1u);
    // Posted at 0 with a delay of 1.0, the work is due at exactly 1.0, so reaching the due time is
    // enough.
    now = 1.0;
    ASSERT_TRUE(UiThread::WaitIdle());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "later"}));
    UiThread::SetTimeSource(nullptr);
}

TEST_F(AndroidTest, LocalServerAnswersTheSimulatedPhone) {
    auto dir = std::filesystem::temp_directory_path() / ("local-server-" + std::to_string(::getpid()));
    // Set before the server starts, because its state file goes into this directory.
    engine::Paths::SetPersistentData(dir);
    auto server = sim::server::StartLocalGameServer();
    EXPECT_EQ(Address(), server->BaseUrl());
    Script::SetBetaServer(true);
    EXPECT_NE(Address(), server->BaseUrl());

    // The beta flag is still on, so this goes to the beta address. The uid below shows that the
    // same server answers there.
    auto request = engine::WebRequest::Post(*Address() + "/zuv/building/common/index", std::nullopt);
    request->SetRequestHeader("Cookie", "auth_token=" + Token().value_or(""));
    nettest::SendAndWait(request);
    auto body = nlohmann::json::parse(request->Text());
    EXPECT_EQ(body["error_code"], 0) << request->Text();
    // No account is added in this test: the started server already knows the configured token.
    EXPECT_EQ(body["data"]["uid"], *server->AccountUid("configured-token"));
    server->Stop();
    EXPECT_TRUE(std::filesystem::exists(dir / "local-server.json"));
    std::filesystem::remove_all(dir);
}

}  // namespace
