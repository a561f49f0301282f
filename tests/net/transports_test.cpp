// The HTTP-client and legacy transports, the builder adapter and ApiService.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/net/ApiConverterImpl.h"
#include "game/net/ApiHttpClientImpl.h"
#include "game/net/ApiService.h"
#include "game/net/DefalutConvert.h"
#include "game/net/HttpClientImpl.h"
#include "game/net/LegacyHttpImpl.h"
#include "game/net/RestwireAdapter.h"
#include "tests/net/NetFixture.h"

namespace {

using namespace game::Restwire;
using game::Restwire::Object;
using nettest::NetFixture;
using sim::server::Answer;

// Builds by hand the RestMethodInfo that the client tests need, so no adapter or server takes
// part. The route is parsed first and the call's values are filled in afterwards; arguments left
// out mean no body, no fields and no part.
RestMethodInfo Info(Methods::Method method, std::string body = {},
                    std::vector<std::pair<std::string, std::string>> fields = {},
                    std::optional<MultipartBody> part = std::nullopt) {
    OperationDecl op = Route("Op", "object", {method, "/x"});
    op.multipart = part.has_value();
    RestMethodInfo info(op);
    RestMethodInfo::ParseMethodAttributes(op, info);
    info.bodyString = std::move(body);
    for (auto& [n, v] : fields) info.FieldParameterMap.Add(n, Arg(v));
    info.Part = std::move(part);
    return info;
}

// The cases cover how content is chosen from what a call carries. A part gives
// multipart/form-data, and fields beside it become further parts; fields alone give a url-encoded
// form; a body gives JSON and wins over fields; GET gets no content. Each case has a request of
// its own, so content set by one cannot satisfy the next.
TEST(HttpClientImpl, ContentSelection) {
    using HttpImpl::HttpClientImpl;
    MultipartBody part(std::string("PNGDATA"), "a.png", "avatar", "image/png");

    game::Http::HttpRequest multipart("http://127.0.0.1/x");
    HttpClientImpl::ConfigureRESTfulApi(Info(Methods::Method::Post, {}, {}, part), multipart);
    ASSERT_TRUE(multipart.content);
    EXPECT_EQ(multipart.content->mediaType.rfind("multipart/form-data; boundary=", 0), 0u);
    EXPECT_NE(multipart.content->bytes.find("name=\"avatar\"; filename=\"a.png\""), std::string::npos);
    EXPECT_NE(multipart.content->bytes.find("PNGDATA"), std::string::npos);

    game::Http::HttpRequest withFields("http://127.0.0.1/x");
    HttpClientImpl::ConfigureRESTfulApi(Info(Methods::Method::Post, {}, {{"a", "1"}, {"b", "x y"}}, part),
                                        withFields);
    // The blank line ends the part's headers and the value follows as it is: the space in "x y" is
    // not escaped here, whereas the form below turns it into %20.
    EXPECT_NE(withFields.content->bytes.find("name=\"b\"\r\n\r\nx y"), std::string::npos);

    game::Http::HttpRequest form("http://127.0.0.1/x");
    HttpClientImpl::ConfigureRESTfulApi(Info(Methods::Method::Post, {}, {{"a", "1"}, {"b", "x y"}}), form);
    EXPECT_EQ(form.content->bytes, "a=1&b=x%20y");
    EXPECT_EQ(form.content->mediaType, "application/x-www-form-urlencoded");

    game::Http::HttpRequest body("http://127.0.0.1/x");
    HttpClientImpl::ConfigureRESTfulApi(Info(Methods::Method::Put, R"({"k":1})", {{"a", "1"}}), body);
    EXPECT_EQ(body.method, game::Http::HttpMethod::Put);
    EXPECT_EQ(body.content->bytes, R"({"k":1})");
    EXPECT_EQ(body.content->mediaType, "application/json; charset=utf-8");

    game::Http::HttpRequest get("http://127.0.0.1/x");
    HttpClientImpl::ConfigureRESTfulApi(Info(Methods::Method::Get, {}, {{"a", "1"}}), get);
    EXPECT_FALSE(get.content);

    game::Http::HttpRequest head("http://127.0.0.1/x");
    EXPECT_THROW(HttpClientImpl::ConfigureRESTfulApi(Info(Methods::Method::Head), head),
                 std::invalid_argument);
    HttpClientImpl impl;
    // Both calls end in an exception on this client. std::invalid_argument derives from
    // std::logic_error, so these two checks would accept it as well.
    EXPECT_THROW(impl.BuildRequest(Info(Methods::Method::Get), "u"), std::logic_error);
    EXPECT_THROW(impl.SendRequest(nullptr, {}, nullptr), std::logic_error);
}

// The failure text depends on what the response holds: a status code with its reason, for code 0
// the transport's own error, or a general text if that is empty too. The string is reused between
// calls, so the exact comparisons also show that IsRequestError replaces its content and does not
// append.
TEST(HttpClientImpl, FailureTexts) {
    HttpImpl::HttpClientImpl impl;
    std::string error;
    game::Http::HttpResponse notFound{"http://h/p", 404, "Not Found", std::string("gone"), {}};
    EXPECT_TRUE(impl.IsRequestError(notFound, error));
    EXPECT_EQ(error, "error code :404 message : Not Found url:http://h/p");
    game::Http::HttpResponse broken{"http://h/p", 0, {}, std::nullopt, "Connection refused"};
    EXPECT_TRUE(impl.IsRequestError(broken, error));
    EXPECT_EQ(error, "Connection refused url:http://h/p");
    game::Http::HttpResponse silent{"http://h/p", 0, {}, std::nullopt, {}};
    EXPECT_TRUE(impl.IsRequestError(silent, error));
    EXPECT_EQ(error, "service error, url:http://h/p");
    game::Http::HttpResponse ok{"http://h/p", 200, "OK", std::string("{}"), {}};
    EXPECT_FALSE(impl.IsRequestError(ok, error));
    EXPECT_EQ(impl.GetSuccessResponse(ok), "{}");
}

class TransportsTest : public NetFixture {};

TEST_F(TransportsTest, BuilderRefusalsAndDefaults) {
    RestwireAdapter::Builder builder;
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // All cases share one builder and their order matters: Build comes last and must still find no
    // base address, which also shows that the refused SetEndpoint calls stored nothing.
    std::vector<Case> cases = {
        {[&] { builder.SetEndpoint(""); }, "BaseUrl may not be blank."},
        {[&] { builder.SetEndpoint(std::nullopt); }, "BaseUrl may not be blank."},
        {[&] { builder.SetClient(nullptr); }, "Client may not be null."},
        {[&] { builder.SetRequestInterceptor(nullptr); }, "Request interceptor may not be null."},
        {[&] { builder.SetConverter(nullptr); }, "Converter may not be null."},
        {[&] { builder.SetErrorHandler(nullptr); }, "Error handler may not be null."},
        {[&] { builder.Build(); }, "BaseUrl may not be null."},
    };
    for (auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    builder.SetEndpoint(Base());
    EXPECT_THROW(builder.SetEndpoint(""), std::invalid_argument);
    EXPECT_EQ(builder.baseUrl, Base());  // a refusal keeps the former value

    // An empty alias counts as none, so the owner is named after the base address; the alias "Api"
    // further down replaces that name. The casts then check the defaults that stand in for the
    // parts never set.
    auto* adapter = builder.SetGoAlias("").Build();
    EXPECT_EQ(adapter->Owner()->Name(), Base());
    EXPECT_TRUE(std::dynamic_pointer_cast<Converter::DefalutConvert>(adapter->Convert()));
    EXPECT_TRUE(std::dynamic_pointer_cast<HttpImpl::HttpClientImpl>(adapter->HttpImpl()));
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultRequestInterceptor>(adapter->Interceptor()));
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultErrorHandler>(adapter->errorHandler));
    EXPECT_EQ(RestwireAdapter::Builder().SetEndpoint(Base()).SetGoAlias("Api").Build()->Owner()->Name(),
              "Api");

    InterfaceDecl notInterface;
    notInterface.isInterface = false;
    notInterface.operations = {Route("A", "object", Methods::GetAttribute("/a"))};
    // Copied while isInterface is false and then set back to true, so the base interface is the
    // one difference that can make Create refuse it.
    InterfaceDecl extending = notInterface;
    extending.isInterface = true;
    extending.extends = {"Base"};
    try {
        adapter->Create(notInterface);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Only interface endpoint definitions are supported.");
    }
    try {
        adapter->Create(extending);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Interface definitions must not extend other interfaces.");
    }
    // Both declarations hold a route, so a count of 0 shows that a refused Create leaves nothing
    // in the cache.
    EXPECT_EQ(adapter->CachedRouteCount(), 0u);
}

TEST_F(TransportsTest, ApiServiceProxyOverTheHttpClient) {
    auto& service = game::ApiService::GetInstance();
    // The service is a singleton and its cache outlives a test. It is cleared here and again at
    // the end, so no proxy passes from one test to another.
    service.apiCache.clear();
    auto proxy = service.GetApi<game::IApiInterface>();
    EXPECT_EQ(service.GetApi<game::IApiInterface>(), proxy);
    EXPECT_EQ(service.GetApi<game::IApiInterface>(Base()), proxy);  // the default base address written out
    // The routes are cached when the proxy is made, not on the first call: no request has been
    // sent yet and the count is already 40.
    EXPECT_EQ(proxy->Adapter()->CachedRouteCount(), 40u);

    server.ScriptNext("/zuv/building/fuli/info", Answer::Data({{"days", 3}}));
    auto info = nettest::Subscribe(proxy->QueryWelfareCenterInfo<Object>());
    server.ScriptNext("/zuv/building/fuli/sign-in", Answer::Raw(404, "gone"));
    auto missing = nettest::Subscribe(proxy->WelfareCenterSignIn<Object>());
    // Both requests are under way together, so the wait is for both and assumes nothing about
    // which ends first.
    ASSERT_TRUE(RunUntil([&] { return info->done && missing->done; }));
    ASSERT_TRUE(info->completed) << info->error.Message();
    EXPECT_EQ((*info->value)["days"], 3);
    EXPECT_EQ(missing->error.Message(),
              "error code :404 message : Not Found url:" + Base() + "/zuv/building/fuli/sign-in");
    auto rec = server.LastRequest("/zuv/building/fuli/info");
    ASSERT_TRUE(rec->Header("Cookie"));

    // A JSON body wins over fields; HEAD cannot be sent.
    server.ScriptNext("/zuv/building/fuli/claim_prop", Answer::Data(Object::object()));
    auto claim = nettest::Subscribe(proxy->WelfareCenterClaimProp<Object, Object>({{"prop", 1}}));
    ASSERT_TRUE(RunUntil([&] { return claim->done; }));
    EXPECT_EQ(server.LastRequest("/zuv/building/fuli/claim_prop")->body, R"({"prop":1})");
    EXPECT_EQ(server.LastRequest("/zuv/building/fuli/claim_prop")->Header("Content-Type"),
              "application/json; charset=utf-8");
    service.apiCache.clear();
}

// Follows a callback-style operation through the legacy transport: the declaration says POST with
// a body, yet the server sees a GET with an empty body and no Cookie header. The result arrives
// through the callback, not through the return value.
TEST_F(TransportsTest, LegacyTransportSendsAGet) {
    InterfaceDecl api;
    api.name = "test.Legacy";
    OperationDecl op;
    op.name = "Post";
    op.resultKind = TypeKind::Void;
    op.methodMarkers = {Methods::PostAttribute("/legacy")};
    op.parameters = {{"cb", "Callback`1[Object]", TypeKind::Callback, {}},
                     Param("req", "Foo", Parameters::BodyAttribute())};
    api.operations = {op};
    // The temporary Builder is gone after this statement while the adapter is used to the end of
    // the test, so the adapter must not lean on its builder.
    auto* adapter = RestwireAdapter::Builder()
                        .SetEndpoint(Base())
                        .SetClient(std::make_shared<HttpImpl::LegacyHttpImpl>())
                        .SetConverter(std::make_shared<game::ApiConverterImpl>())
                        .Build();
    adapter->Create(api);
    server.ScriptNext("/legacy", Answer::Data({{"ok", true}}));
    // Filled by successCB through a reference, so it has to live until RunUntil has returned. An
    // error leaves it empty and fails the test through errorCB.
    std::optional<Object> got;
    Callback<Object> cb;
    cb.successCB = [&](std::optional<Object> v) { got = v; };
    cb.errorCB = [](std::string e) { ADD_FAILURE() << e; };
    // Arguments go by position, as in op.parameters: the callback for cb first, then the record
    // for req.
    auto none = adapter->Intercept<Object>(*api.Find("Post"), {Arg::Any(cb), Arg::Record({{"a", 1}})});
    EXPECT_FALSE(none.Valid());
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_EQ((*got)["ok"], true);
    auto rec = server.LastRequest("/legacy");
    EXPECT_EQ(rec->method, "GET");
    EXPECT_EQ(rec->body, "");
    EXPECT_FALSE(rec->Header("Cookie"));
}

}  // namespace
