// The route model: classifying a method, header lines, parameter roles and the multipart rules, the file
// part and the text helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/File.h"
#include "game/net/MultipartBody.h"
#include "game/net/RestMethodInfo.h"
#include "game/net/StringUtils.h"
#include "tests/support/Harness.h"

namespace {

using namespace game::Restwire;
using Methods::HeadersAttribute;
using Parameters::BodyAttribute;
using Parameters::FieldAttribute;
using Parameters::PartAttribute;

// Declares operations by hand and runs the parsing steps of RestMethodInfo on them directly,
// without a server or an adapter. Op and Typed build the declarations, and Message turns a thrown
// exception into its text so that wording can be compared exactly. Parsing goes in stages: the
// constructor classifies the result type, ParseMethodAttributes takes in the route, and
// ParseParameters gives parameters their roles and enforces the multipart rules. The file part and
// the text helpers are tested alone.
OperationDecl Op(TypeKind result, std::vector<ParameterDecl> params = {}) {
    OperationDecl op;
    op.name = "Op";
    op.resultKind = result;
    op.resultType = "Foo";
    op.parameters = std::move(params);
    return op;
}

// The type name is always "T", since these tests turn on the kind and the markers.
ParameterDecl Typed(std::string name, TypeKind kind, std::vector<Parameters::ParameterAttribute> markers) {
    return {std::move(name), "T", kind, std::move(markers)};
}

// An empty result means nothing was thrown, so comparing with a non-empty text checks both that
// the call failed and why. The exception type is lost here and needs its own EXPECT_THROW.
std::string Message(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(RouteModel, ClassificationMessages) {
    EXPECT_TRUE(RestMethodInfo(Op(TypeKind::Observable)).IsObservable);
    EXPECT_FALSE(RestMethodInfo(Op(TypeKind::Void, {Typed("cb", TypeKind::Callback, {})})).IsObservable);

    // One message serves two mistakes: a void operation with no parameters, and one whose first
    // parameter is not a callback.
    const std::string sync = "Sync Restwire first parameter type must be Callback<>!";
    EXPECT_EQ(Message([] { RestMethodInfo info(Op(TypeKind::Void)); }), sync);
    EXPECT_EQ(
        Message([] { RestMethodInfo info(Op(TypeKind::Void, {Param("req", "Foo", BodyAttribute())})); }),
        sync);
    EXPECT_THROW(RestMethodInfo(Op(TypeKind::Void)), std::invalid_argument);
    // The text is compared letter for letter, so its spelling is part of what callers see.
    EXPECT_EQ(Message([] { RestMethodInfo info(Op(TypeKind::Other)); }),
              "Restwire return type must be IObserable<>!");
}

TEST(RouteModel, HeaderLines) {
    InterfaceDecl api;
    api.headers = {
        HeadersAttribute(std::vector<std::optional<std::string>>{"X-Shared: interface", "X-Kept: 1"})};
    OperationDecl op = Op(TypeKind::Observable);
    op.headers = {HeadersAttribute(std::vector<std::optional<std::string>>{
        "  X-Time :  a:b:c  ", "NoColon  ", "   ", std::nullopt, "X-Shared: operation"})};
    auto headers = RestMethodInfo::ParseHeaders(api, op);
    // Seven lines go in and four headers come out: X-Shared is given twice and the operation's
    // value wins, while the blank line and the absent one are dropped.
    ASSERT_EQ(headers.Count(), 4u);
    EXPECT_EQ(*headers.Find("X-Shared"), "operation");
    EXPECT_EQ(*headers.Find("X-Kept"), "1");
    // The split is at the first colon, and both sides are trimmed; later colons stay in the value.
    EXPECT_EQ(*headers.Find("X-Time"), "a:b:c");
    // Two levels of absence: the header is present, but it has no value. A header never given
    // would not be found at all.
    ASSERT_TRUE(headers.Find("NoColon"));
    EXPECT_FALSE(headers.Find("NoColon")->has_value());
    EXPECT_EQ(RestMethodInfo::ParseHeaders(api, Op(TypeKind::Observable)).Count(), 2u);
    // An absent array is an empty one.
    EXPECT_TRUE(HeadersAttribute(std::nullopt).Headers.empty());
}

TEST(RouteModel, ParameterRolesAndMultipartRules) {
    // Takes the operation by value, so setting multipart leaves the caller's declaration alone.
    // The argumentError flag picks the exception type for a Part of the wrong kind, and the empty
    // last argument means no log function.
    auto parse = [](OperationDecl op, bool multipart, bool argumentError = false) {
        op.multipart = multipart;
        RestMethodInfo info(op);
        RestMethodInfo::ParseMethodAttributes(op, info);
        RestMethodInfo::ParseParameters(op, info, argumentError, {});
        return info;
    };
    auto part = [](TypeKind kind) { return Typed("file", kind, {PartAttribute()}); };
    auto field = Typed("f", TypeKind::Text, {FieldAttribute("f")});
    auto body = Typed("b", TypeKind::Other, {BodyAttribute()});

    auto ok = parse(Op(TypeKind::Observable, {part(TypeKind::MultipartBody), field}), true);
    EXPECT_TRUE(ok.GotPart);
    EXPECT_EQ(ok.ParameterUsage, (std::vector<ParamUsage>{ParamUsage::Part, ParamUsage::Field}));

    struct Case {
        std::vector<ParameterDecl> params;
        bool multipart;
        std::string message;
    };
    // Each row breaks one rule: a Part without multipart, two Parts, multipart without a Part, a
    // Part beside a Body, and a Part of a kind that cannot carry a file.
    std::vector<Case> cases = {
        {{part(TypeKind::FileInfo), field},
         false,
         "[Part] parameters can only be used with multipart encoding."},
        {{part(TypeKind::FileInfo), part(TypeKind::FileInfo)},
         true,
         "Multipart requests can only contain One Part parameter at most"},
        {{field}, true, "Multipart must contain Part parameter"},
        {{part(TypeKind::FileInfo), body}, true, "Multipart requests may not contain a Body parameter"},
        {{part(TypeKind::Text)},
         true,
         "[Part] parameter type can only be FileInfo or string or MultipartBody."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Message([&] { parse(Op(TypeKind::Observable, c.params), c.multipart); }), c.message)
            << c.message;
    }
    // The Part type error is a general error for RestAdapter and an argument error for RestwireAdapter.
    auto textPart = Op(TypeKind::Observable, {part(TypeKind::Text)});
    // std::invalid_argument derives from std::logic_error, not std::runtime_error, so the two
    // checks tell the adapters' errors apart.
    EXPECT_THROW(parse(textPart, true, false), std::runtime_error);
    try {
        parse(textPart, true, false);
    } catch (const std::invalid_argument&) {
        ADD_FAILURE() << "general error expected";
    } catch (...) {
    }
    EXPECT_THROW(parse(textPart, true, true), std::invalid_argument);

    // A callback operation: only the Body parameter has a role.
    OperationDecl callback = Op(TypeKind::Void, {Typed("cb", TypeKind::Callback, {}), body});
    auto info = parse(callback, false);
    // Two parameters but one entry: the callback takes no place in the list, so an index into
    // ParameterUsage is not an index into the declared parameters.
    EXPECT_EQ(info.ParameterUsage, std::vector<ParamUsage>{ParamUsage::Body});
    EXPECT_TRUE(info.HasBody);
    // An unannotated parameter is skipped with a log line; a callback without one is skipped silently.
    std::vector<std::string> lines;
    OperationDecl bare =
        Op(TypeKind::Void, {Typed("cb", TypeKind::Callback, {}), Typed("x", TypeKind::Text, {})});
    RestMethodInfo bareInfo(bare);
    RestMethodInfo::ParseParameters(bare, bareInfo, false, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_TRUE(bareInfo.ParameterUsage.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"No annotation found on parameter x of Op"});
}

TEST(RouteModel, FilePartWarnsAboveFiveMebibytes) {
    test::TempDir dir;
    test::LogCapture logs;
    const std::string warning = "File size is bigger than 5M, recommand to upload by chunks highly";
    auto file = dir.Path() / "part.bin";
    engine::File::WriteAtomic(file, std::string(MultipartBody::DEFAULT_MAX_FILE_SIZE, 'x'));
    MultipartBody exact{FileInfo(file)};
    EXPECT_EQ(exact.Field, "file");
    EXPECT_EQ(exact.Mimetype, "application/octet-stream");
    EXPECT_EQ(exact.FileName, "part.bin");
    EXPECT_EQ(exact.GetBinaryData()->size(), 5242880u);
    EXPECT_FALSE(logs.Contains(warning));
    engine::File::WriteAtomic(file, std::string(MultipartBody::DEFAULT_MAX_FILE_SIZE + 1, 'x'));
    // The same object now returns one byte more, so the file is read at each GetBinaryData call
    // rather than when the part is made. 5242880 bytes is still within the limit; 5242881 brings
    // the warning.
    EXPECT_EQ(exact.GetBinaryData()->size(), 5242881u);
    EXPECT_TRUE(logs.Contains(warning));

    MultipartBody raw(std::string("abc"), "a.txt", "upload", "text/plain");
    EXPECT_EQ(*raw.GetBinaryData(), "abc");
    EXPECT_FALSE(raw.FileInfo.has_value());
    // Text and an absent argument give no part; a FileInfo is wrapped in a new one, and a ready
    // MultipartBody keeps its own field name.
    EXPECT_FALSE(MultipartBody::Convert(Arg("text")).has_value());
    EXPECT_FALSE(MultipartBody::Convert(Arg()).has_value());
    EXPECT_EQ(MultipartBody::Convert(Arg(FileInfo(file)))->FileName, "part.bin");
    EXPECT_EQ(MultipartBody::Convert(Arg(raw))->Field, "upload");
}

TEST(RouteModel, TextHelpers) {
    using game::Restwire::Utils::StringUtils;
    EXPECT_TRUE(StringUtils::IsNullOrWhiteSpace(std::nullopt));
    EXPECT_TRUE(StringUtils::IsNullOrWhiteSpace(""));
    // U+3000, the wide space of Chinese text, counts as blank too, though it takes three bytes in
    // UTF-8.
    EXPECT_TRUE(StringUtils::IsNullOrWhiteSpace(" \t\r\n\u3000"));
    EXPECT_FALSE(StringUtils::IsNullOrWhiteSpace(" a "));

    using List = std::vector<std::optional<std::string>>;
    // An absent element joins as empty text and keeps its separators; an absent separator joins as
    // nothing. An absent list, by contrast, is an error that names the argument.
    EXPECT_EQ(StringUtils::Join(",", List{"a", std::nullopt, "c"}), "a,,c");
    EXPECT_EQ(StringUtils::Join(std::nullopt, List{"a", "b"}), "ab");
    EXPECT_EQ(StringUtils::Join(",", List{}), "");
    EXPECT_EQ(Message([] { StringUtils::Join(",", std::nullopt); }).find("values") != std::string::npos,
              true);
    EXPECT_THROW(StringUtils::Join(",", std::nullopt), std::invalid_argument);
}

}  // namespace
