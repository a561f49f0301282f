// Hostile and broken answers: nesting too deep to read, and the one log line of every failed call.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Config.h"
#include "game/net/ApiException.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "sim/android/Script.h"
#include "tests/net/NetFixture.h"

namespace {

using game::ApiServiceManager;
using game::Restwire::Object;
using nettest::NetFixture;
using sim::server::Answer;

// Feeds one route of the game's API broken, refused, late and over-deep answers from the local
// server, then checks what the caller gets and what the log keeps. Call scripts an answer for
// kPath, subscribes through the manager and runs until the outcome is done; FailureLines then
// picks out the log lines naming kPath. Scripting has to come before subscribing, and the log has
// to be cleared between cases, or a test would read the traces of an earlier call.
const std::string kPath = "/zuv/building/common/index";

// A success envelope whose data is `depth` nested arrays.
std::string Nested(size_t depth) {
    // Nested(2) gives {"error_code":0,"data":[[]]}: the arrays close again, so depth alone can
    // make the text unreadable.
    return R"({"error_code":0,"data":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class FailuresTest : public NetFixture {
protected:
    template <class T>
    std::shared_ptr<nettest::Outcome<T>> Call(Answer answer) {
        server.ScriptNext(kPath, std::move(answer));
        auto out = nettest::Subscribe(ApiServiceManager::GetInstance()->QueryCommonInfo<T>());
        // A non-fatal check, since ASSERT_TRUE needs a function returning void; a call that never
        // ends still hands back its unfinished outcome.
        EXPECT_TRUE(RunUntil([&] { return out->done; }));
        return out;
    }
    // Matches on the route, not on the word "failed", so a count of one also rules out a second
    // line of another wording.
    std::vector<std::string> FailureLines() {
        std::vector<std::string> lines;
        for (const auto& line : harness->Logs().Lines())
            if (line.text.find(kPath) != std::string::npos) lines.push_back(line.text);
        return lines;
    }
};

TEST_F(FailuresTest, AnAnswerNestedTooDeepIsAConversionFailureNotACrash) {
    // The limit counts the envelope: kMaxDepth arrays plus the object make kMaxDepth + 1 levels
    // and are refused, while kMaxDepth - 1 arrays reach exactly kMaxDepth and are read.
    struct Case {
        size_t depth;
        bool readable;
    };
    // The data sits one level below the envelope object.
    for (const Case& c : {Case{300000, false}, Case{game::JsonMapper::kMaxDepth, false},
                          Case{game::JsonMapper::kMaxDepth - 1, true}}) {
        SCOPED_TRACE(c.depth);
        auto out = Call<Object>(Answer::Raw(200, Nested(c.depth), {{"Content-Type", "application/json"}}));
        EXPECT_EQ(out->completed, c.readable);
        if (c.readable) {
            ASSERT_TRUE(out->value);
            EXPECT_TRUE(out->value->is_array());
        } else {
            ASSERT_TRUE(out->error);
            // ApiException carries an error code sent by the server; a reading failure must not
            // pass for one.
            EXPECT_FALSE(out->error.Is<game::ApiException>());
            EXPECT_NE(out->error.Message().find("nested deeper"), std::string::npos) << out->error.Message();
        }
    }
    // The stored-record reader refuses it the same way.
    game::JsonErrors errors;
    EXPECT_FALSE(game::JsonMapper::ParseText(std::string(400000, '{'), errors));
    EXPECT_TRUE(errors.Any());
}

// Against the beta server the transport logs the masked answer: a deep one is not walked.
TEST_F(FailuresTest, TheBetaServersAnswerLogSkipsADeepAnswer) {
    UseBetaServer(true);
    auto out = Call<Object>(Answer::Raw(200, Nested(300000), {{"Content-Type", "application/json"}}));
    ASSERT_TRUE(out->error);
    EXPECT_TRUE(harness->Logs().Contains("nested too deep to show"));
    UseBetaServer(false);
}

TEST_F(FailuresTest, EachFailedCallLogsItsRouteKindAndStatusOnceWithoutItsBody) {
    const std::string secret = "13800138000";
    const std::string token = sim::android::Script::ConfiguredToken();
    // Two seconds is below the delay of 4 in the "timed out" case, so that call ends by timeout.
    engine::Config::Set("net.timeoutSeconds", 2);
    // The destructor sets 30 again on the early return of a failed ASSERT too.
    struct Restore {
        ~Restore() { engine::Config::Set("net.timeoutSeconds", 30); }
    } restore;
    struct Case {
        const char* name;
        Answer answer;
        std::string expected;  // in the line
    };
    // The byte counts follow from the 11 digits of secret: 6 + 11 + 7 = 24 for the HTML page, 6 +
    // 11 = 17 for the "phone=" text.
    const Case cases[] = {
        {"HTTP 500 page", Answer::Raw(500, "<html>" + secret + "</html>", {{"Content-Type", "text/html"}}),
         "unreadable answer of 24 bytes, status 500"},
        {"not JSON", Answer::Malformed("phone=" + secret), "unreadable answer of 17 bytes, status 200"},
        {"truncated",
         Answer::Raw(200, R"({"error_code":0,"data":{"phone":")" + secret,
                     {{"Content-Type", "application/json"}}),
         "unreadable answer"},
        {"empty", Answer::Empty(), "empty answer, status 200"},
        {"wrong kind quoting a personal value", Answer::Data({{"phone", secret}}), "unreadable answer"},
        {"refusal", Answer::Error(1001, secret), "error code 1001, status 200"},
        {"dropped", Answer::Close(), "no answer ("},
        {"timed out", Answer::Normal().Delay(4), "no answer (Request timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness->Logs().Clear();
        // An int cannot hold the data object, so that case fails while reading.
        auto out = Call<int>(c.answer);
        ASSERT_TRUE(out->error);
        auto lines = FailureLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("POST " + kPath + " failed: "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
        for (const auto& line : harness->Logs().Lines()) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
            // Searching for an empty string matches at position 0 of every line, so an empty token
            // has to skip this check.
            if (!token.empty()) {
                EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
            }
        }
    }
    // A call that succeeds logs nothing of the kind.
    harness->Logs().Clear();
    auto ok = Call<Object>(Answer::Data({{"uid", "1"}}));
    EXPECT_TRUE(ok->completed);
    EXPECT_TRUE(FailureLines().empty());
}

}  // namespace
