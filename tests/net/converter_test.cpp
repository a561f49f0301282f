// The object mapper, the default converter, the server envelope and the error records.

#include <gtest/gtest.h>

#include "game/net/ApiConverterImpl.h"
#include "game/net/ApiException.h"
#include "game/net/CommonConfig.h"
#include "game/net/DefalutConvert.h"
#include "game/net/FeedbackApi.h"
#include "game/net/JsonMapper.h"
#include "game/net/RestwireError.h"

namespace {

using game::Restwire::Object;
using game::Restwire::Converter::ConversionException;

// Nested in Record both directly and in a list, so error messages have to give a path and not just
// a field name.
struct Inner {
    int32_t level = 0;
    template <class V>
    void Describe(V& v) {
        v("level", level);
    }
};

// One field of each supported kind. Describe is the single list used for reading and writing, and
// the order of its calls fixes the order of the JSON fields.
struct Record {
    int32_t amount = 0;
    int64_t big = 0;
    bool is_double = false;
    float rate = 0;
    // A default that is not empty, so a field missing from the JSON can be told from one that was
    // cleared.
    std::string name = "keep";
    // Takes null as "no value", where a null for a number is an error.
    std::optional<std::string> note;
    std::vector<Inner> items;
    Inner inner;
    template <class V>
    void Describe(V& v) {
        v("amount", amount);
        v("big", big);
        v("is_double", is_double);
        v("rate", rate);
        v("name", name);
        v("note", note);
        v("items", items);
        v("inner", inner);
    }
};

TEST(JsonMapper, WritesFieldsInOrderWithNulls) {
    game::FeedbackApi::FeedbackInfoReq req;
    req.content = "卡住了";
    EXPECT_EQ(game::JsonMapper::Write(req).dump(), R"({"phone_num":"","content":"卡住了","title":null})");
    Record r;
    // Must be printed as 0.1. Widening the float to double first would print digits such as
    // 0.10000000149.
    r.rate = 0.1f;
    r.items = {{3}};
    EXPECT_EQ(
        game::JsonMapper::Write(r).dump(),
        R"({"amount":0,"big":0,"is_double":false,"rate":0.1,"name":"keep","note":null,"items":[{"level":3}],"inner":{"level":0}})");
    // A record without fields is still an object, "{}", and not null.
    EXPECT_EQ(game::JsonMapper::Write(game::BasicInfoReq{}).dump(), "{}");
}

TEST(JsonMapper, ReadsWhatIsThereAndReportsEveryError) {
    game::JsonErrors errors;
    // The text "12" is accepted for a number, 9000000000 needs the 64-bit field, and the unknown
    // "extra" is ignored.
    auto r = game::JsonMapper::Parse<Record>(
        R"({"amount":"12","big":9000000000,"is_double":true,"rate":1.5,"note":null,"items":[{"level":2}],"extra":1})",
        errors);
    ASSERT_TRUE(r) << errors.lastMessage;
    EXPECT_EQ(r->amount, 12);
    EXPECT_EQ(r->big, 9000000000);
    EXPECT_TRUE(r->is_double);
    EXPECT_FLOAT_EQ(r->rate, 1.5f);
    EXPECT_EQ(r->name, "keep");  // missing: the default stays
    EXPECT_FALSE(r->note);
    ASSERT_EQ(r->items.size(), 1u);
    EXPECT_EQ(r->items[0].level, 2);

    // Wrong kinds, null for a number, out of range: each is an error, the last message is kept.
    game::JsonErrors many;
    // Reading goes on after an error, so all three are counted: null for amount, "x" for a level,
    // and 3000000000, which is above the int32 limit of 2147483647. Record describes inner last,
    // so its message is the one kept.
    EXPECT_FALSE(game::JsonMapper::Parse<Record>(
        R"({"amount":null,"items":[{"level":"x"}],"inner":{"level":3000000000}})", many));
    EXPECT_EQ(many.count, 3);
    EXPECT_NE(many.lastMessage.find("Path 'inner.level'"), std::string::npos) << many.lastMessage;
    // Text that is not JSON at all is reported through the same error record and does not throw.
    game::JsonErrors syntax;
    EXPECT_FALSE(game::JsonMapper::Parse<Record>("<html>", syntax));
    EXPECT_TRUE(syntax.Any());
}

TEST(DefalutConvert, FailsOnceWithTheLastMessageAndNoPartialValue) {
    game::Restwire::Converter::DefalutConvert convert;
    try {
        // Both fields are wrong. The exception is thrown after the whole record has been read, so
        // it names is_double, the later one.
        convert.FromBody<Record>(R"({"amount":"a","is_double":[1]})");
        FAIL() << "no ConversionException";
    } catch (const ConversionException& e) {
        EXPECT_NE(std::string(e.what()).find("Path 'is_double'"), std::string::npos) << e.what();
    }
    // The same converter is used again to show that errors of an earlier body do not stick to it.
    auto clean = convert.FromBody<Record>(R"({"amount":5})");
    ASSERT_TRUE(clean);
    EXPECT_EQ(clean->amount, 5);
    // Object keeps the order of insertion, "b" before "a", and a null entry is written out.
    EXPECT_EQ(convert.ToBody(Object{{"b", 1}, {"a", nullptr}}), R"({"b":1,"a":null})");
}

TEST(ApiConverterImpl, EnvelopeOutcomes) {
    game::ApiConverterImpl convert;
    // Success: "msg" is ignored; absent data is none.
    auto ok =
        convert.FromBody<game::CommonConfig>(R"({"error_code":0,"msg":"x","data":{"url":"u","version":5}})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->version, 5);
    // A success without data gives an empty optional and no exception; callers have to check for
    // it.
    EXPECT_FALSE(convert.FromBody<game::CommonConfig>(R"({"error_code":0,"time_unix":1})").has_value());
    EXPECT_FALSE(convert.FromBody<game::CommonConfig>(R"({"error_code":0,"data":null})").has_value());

    struct Case {
        const char* body;
        int32_t code;
        const char* msg;
    };
    // "msg" wins when it has text. If it is empty, "result_message" is used, and with neither
    // present the message is empty, while the code is reported in each case.
    for (const Case& c : {Case{R"({"error_code":5,"msg":"","result_message":"r"})", 5, "r"},
                          Case{R"({"error_code":5,"msg":"m","result_message":"r"})", 5, "m"},
                          Case{R"({"error_code":7})", 7, ""}}) {
        try {
            convert.FromBody<game::CommonConfig>(c.body);
            // Records the failure and lets the loop go on, so one bad case does not hide the
            // others.
            ADD_FAILURE() << c.body;
        } catch (const game::ApiException& e) {
            EXPECT_EQ(e.errorCode, c.code);
            EXPECT_EQ(e.msg, c.msg);
        }
    }
    EXPECT_STREQ(game::ApiException(5, "r").what(), "ApiException errorCode = 5, msg = r");

    // No envelope at all, a missing "error_code", or a bad field: conversion failures.
    for (const char* body : {"<html>oops</html>", "", "null", "[1]", R"({"msg":"gateway"})",
                             R"({"error_code":"x"})", R"({"error_code":0,"data":{"version":"five"}})"}) {
        // "null" and "[1]" are valid JSON but no envelope. A missing "error_code" is not taken as
        // 0, or the gateway's reply would pass for a success.
        EXPECT_THROW(convert.FromBody<game::CommonConfig>(body), ConversionException) << body;
    }
}

TEST(RestwireError, Factories) {
    using game::Restwire::Kind;
    using game::Restwire::RestwireError;
    auto converter = std::make_shared<game::Restwire::Converter::DefalutConvert>();
    // Nothing was received, so response, converter and success type stay empty and only the url
    // and the cause are kept.
    auto network = RestwireError::networkError("u", std::runtime_error("down"));
    EXPECT_EQ(std::string(network.what()), "down");
    EXPECT_EQ(network.kind, Kind::NETWORK);
    EXPECT_EQ(network.response, "");
    EXPECT_EQ(network.converter, nullptr);
    EXPECT_FALSE(network.successType);
    EXPECT_EQ(network.url, "u");
    EXPECT_TRUE(network.innerException);

    auto conversion =
        RestwireError::conversionError("u", "body", converter, "Foo", ConversionException("bad"));
    // The message is taken from the inner exception, while the body that failed to convert stays
    // available in response.
    EXPECT_EQ(std::string(conversion.what()), "bad");
    EXPECT_EQ(conversion.kind, Kind::CONVERSION);
    EXPECT_EQ(conversion.response, "body");
    EXPECT_EQ(conversion.converter, converter);
    EXPECT_EQ(conversion.successType, "Foo");

    auto http = RestwireError::httpError("u", "page", converter, "Foo");
    // An HTTP error uses the response text as its message and has no inner exception, since
    // nothing was thrown.
    EXPECT_EQ(std::string(http.what()), "page");
    EXPECT_EQ(http.kind, Kind::HTTP);
    EXPECT_FALSE(http.innerException);

    auto unexpected = RestwireError::unexpectedError("u", std::logic_error("odd"));
    EXPECT_EQ(unexpected.kind, Kind::UNEXPECTED);
    EXPECT_EQ(unexpected.response, "");
    game::Restwire::DefaultErrorHandler handler;
    // The default handler passes the error on with its message unchanged.
    EXPECT_EQ(std::string(handler.handleError(http).what()), "page");
}

}  // namespace
