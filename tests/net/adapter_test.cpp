// The REST adapter over a scripted transport: URL building, the route cache, the observable road (cold,
// one request per subscription, dispose cancels, the interceptor first), per-call data, the callback form.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThread.h"
#include "engine/scene/SceneObject.h"
#include "game/net/DefalutConvert.h"
#include "game/net/RestAdapter.h"
#include "tests/net/NetFixture.h"
#include "tests/support/Harness.h"

namespace {

using namespace game::Restwire;
using game::Rx::Observable;
using Methods::GetAttribute;
using Methods::PostAttribute;
using Parameters::BodyAttribute;
using Parameters::FieldAttribute;
using Parameters::HeaderAttribute;
using Parameters::PartAttribute;
using Parameters::PathAttribute;
using Parameters::QueryAttribute;
using Parameters::QueryMapAttribute;

// Records what the adapter asks of a transport; answers when told to.
class FakeTransport : public HttpImpl::RxHttpImplement, public HttpImpl::HttpImplement {
public:
    // Holds the RestMethodInfo by value, so a test can still check what one call carried after
    // later calls have parsed their own arguments.
    struct Built {
        int id;
        std::string url;
        RestMethodInfo info;
    };

    // The request object is nothing but a number, counted from 1 and also stored in the Built
    // entry. A cancelled id can therefore be traced back to its subscription: the second
    // subscription of a test gets 2.
    RequestObject RxBuildRequest(std::shared_ptr<HttpImpl::ResponseSink>,
                                 std::shared_ptr<Converter::Converter>, const RestMethodInfo& info,
                                 const std::string& url) override {
        order.push_back("build");
        built.push_back({nextId, url, info});
        return nextId++;
    }
    // Parks the sink and converter instead of answering, so a test decides when, and whether, an
    // answer comes. The any_cast throws if the request no longer holds the int made at build time.
    void RxSendRequest(std::shared_ptr<HttpImpl::ResponseSink> sink,
                       std::shared_ptr<Converter::Converter> convert, RequestObject request) override {
        order.push_back("send");
        pending.push_back({std::any_cast<int>(request), sink, convert});
    }
    // Only notes the id. The entry stays in pending, so Respond can still push an answer at a
    // disposed subscriber, which is how the dispose test proves that it stays silent.
    void Cancel(RequestObject request) override { cancelled.push_back(std::any_cast<int>(request)); }
    // Answers the oldest pending request with a body.
    void Respond(const std::string& body) {
        // Needs at least one pending request, since front() of an empty vector is undefined. The
        // entry is copied because the erase would leave a reference pointing at the wrong element
        // or past the end.
        auto p = pending.front();
        pending.erase(pending.begin());
        // The converter fills the sink's reader first; OnRead then finds the value in place.
        p.convert->FromBody(body, p.sink->Reader());
        p.sink->OnRead();
    }

    // The callback form shares the id counter and the built list with the observable form but
    // writes nothing to order, so "build" and "send" in that list come from observable requests
    // alone.
    RequestObject BuildRequest(const RestMethodInfo& info, const std::string& url) override {
        built.push_back({nextId, url, info});
        return nextId++;
    }
    engine::Routine SendRequest(engine::Component*, RequestObject request,
                                std::shared_ptr<Utils::RoutineWithData> data) override {
        // Waits one frame before handing over the data, so a caller never gets its answer inside
        // the sending call and tests must run frames to see it.
        co_await engine::NextFrame();
        data->Yield(request);
    }
    // An empty nextError means success. Both this and nextBody are read when the adapter asks, not
    // when the request is sent, so a test must leave them alone until the frames have run.
    bool IsRequestError(const std::any&, std::string& error) override {
        error = nextError;
        return !nextError.empty();
    }
    std::string GetSuccessResponse(const std::any&) override { return nextBody; }

    struct Pending {
        int id;
        std::shared_ptr<HttpImpl::ResponseSink> sink;
        std::shared_ptr<Converter::Converter> convert;
    };
    int nextId = 1;
    std::vector<Built> built;
    std::vector<Pending> pending;
    std::vector<int> cancelled;
    // One list for the transport and the interceptor, so the relative order of build, intercept
    // and send can be compared as a whole.
    std::vector<std::string> order;
    std::string nextError;
    std::string nextBody;
};

class OrderInterceptor : public RequestInterceptor {
public:
    // Keeps a reference into the transport's own list; the transport has to outlive the
    // interceptor.
    explicit OrderInterceptor(std::vector<std::string>& order) : order_(order) {}
    void Intercept(RequestObject&) override { order_.push_back("intercept"); }

private:
    std::vector<std::string>& order_;
};

// A RestAdapter subclass configured from statics set before it is added.
class TestAdapter : public RestAdapter {
public:
    // A bare pointer: the table it names must live as long as an adapter uses it. SetUp points it
    // back to Api() for each test, because RouteCache moves it to a local table.
    static inline const InterfaceDecl* api = nullptr;
    static inline std::shared_ptr<FakeTransport> transport;
    static inline bool debug = true;
    bool EnableDebug() override { return debug; }

protected:
    std::shared_ptr<RequestInterceptor> SetIntercepter() override {
        // Dereferences the transport, so the static must be set before an adapter asks for its
        // interceptor.
        return std::make_shared<OrderInterceptor>(transport->order);
    }
    // The one fake serves both roads, being an RxHttpImplement as well as an HttpImplement, so T()
    // shows the requests of either.
    std::shared_ptr<HttpImpl::HttpImplement> SetHttpImpl() override { return transport; }
    void SetRestAPI() override {
        baseUrl = "http://base";
        iRestInterface = api;
    }
    std::shared_ptr<Converter::Converter> SetConvertImpl() override {
        return std::make_shared<Converter::DefalutConvert>();
    }
};

// The one Describe serves both directions: Foo{3} is written as {"n":3}, and {"n":20} is read back
// into n.
struct Foo {
    int32_t n = 0;
    template <class V>
    void Describe(V& v) {
        v("n", n);
    }
};

const InterfaceDecl& Api() {
    // Built once and kept for the whole process, so the pointer stored in TestAdapter::api stays
    // valid across tests.
    static const InterfaceDecl api = [] {
        InterfaceDecl a;
        a.name = "test.Api";
        // MapGet and MapPost share these parameters and the path, leaving the HTTP verb as the
        // only cause of a different URL.
        auto mapParams = std::vector<ParameterDecl>{Param("a", "int", QueryAttribute("a")),
                                                    Param("map", "Dictionary", QueryMapAttribute())};
        a.operations = {
            Route("Plain", "Foo", GetAttribute("/plain")),
            Route("User", "Foo", GetAttribute("/user/{id}"), {Param("id", "int", PathAttribute("id"))}),
            Route("Two", "Foo", GetAttribute("/q"),
                  {Param("a", "int", QueryAttribute("a")), Param("b", "string", QueryAttribute("b"))}),
            Route("MapGet", "Foo", GetAttribute("/m"), mapParams),
            Route("MapPost", "Foo", PostAttribute("/m"), mapParams),
            Route("Header", "Foo", PostAttribute("/h"),
                  {Param("x", "int", HeaderAttribute("X-A")), Param("y", "string", HeaderAttribute("X-B"))}),
            Route("BodyAndField", "Foo", PostAttribute("/bf"),
                  {Param("req", "Foo", BodyAttribute()), Param("f", "string", FieldAttribute("f"))}),
            Route("SameField", "Foo", PostAttribute("/f"),
                  {Param("f1", "string", FieldAttribute("f")), Param("f2", "string", FieldAttribute("f"))}),
        };
        // Filled by hand because its result is void and its first parameter is a callback. That
        // parameter has no marker, so it plays no part in the URL; only "q" does.
        OperationDecl sync;
        sync.name = "Sync";
        sync.resultKind = TypeKind::Void;
        sync.methodMarkers = {GetAttribute("/sync")};
        sync.parameters = {{"cb", "Callback`1[Foo]", TypeKind::Callback, {}},
                           Param("q", "string", QueryAttribute("q"))};
        a.operations.push_back(sync);
        return a;
    }();
    return api;
}

class AdapterTest : public ::testing::Test {
protected:
    // A new transport for each test restarts the ids at 1 and empties the recorded lists, which
    // the exact ids and counts below depend on.
    void SetUp() override {
        TestAdapter::api = &Api();
        TestAdapter::transport = std::make_shared<FakeTransport>();
        TestAdapter::debug = true;
    }
    TestAdapter* Make() { return engine::SceneObject::Create("Adapter")->AddComponent<TestAdapter>(); }
    // Dereferences the lookup unchecked, so the name must exist in the table that api points to at
    // that moment.
    const OperationDecl& Op(std::string_view name) { return *TestAdapter::api->Find(name); }
    FakeTransport& T() { return *TestAdapter::transport; }

    test::Harness harness;
};

TEST_F(AdapterTest, UrlBuildingAndPerCallData) {
    auto* adapter = Make();
    struct Case {
        const char* op;
        Args args;
        std::string url;
    };
    StringMap map;
    map.Set("k", "v");
    // Null becomes empty text, as in "/user/" and "b=". A bool is written with a capital, "True".
    // Reserved characters are escaped, so the slash in "a/b c" cannot add a path segment. A map
    // joins the query on GET but not on POST, and an argument that is not a map is dropped without
    // an error.
    std::vector<Case> cases = {
        {"Plain", {}, "http://base/plain"},
        {"User", {7}, "http://base/user/7"},
        {"User", {nullptr}, "http://base/user/"},
        {"User", {"a/b c"}, "http://base/user/a%2Fb%20c"},
        {"Two", {1, nullptr}, "http://base/q?a=1&b="},
        {"Two", {true, "x&y=z#"}, "http://base/q?a=True&b=x%26y%3Dz%23"},
        {"MapGet", {1, map}, "http://base/m?a=1&k=v"},
        {"MapPost", {1, map}, "http://base/m?a=1"},
        {"MapGet", {1, "not a map"}, "http://base/m?a=1"},
    };
    for (auto& c : cases) {
        // Parsing writes into the info it is given, so every case starts from its own copy.
        RestMethodInfo info = adapter->GetRestMethodInfo(Op(c.op));
        EXPECT_EQ(adapter->ParseRestParameters(info, c.args), c.url) << c.op;
        // Path and query arguments leave the body and the form fields empty. This holds for
        // MapPost too: its map is not turned into fields.
        EXPECT_TRUE(info.bodyString.empty());
        EXPECT_TRUE(info.FieldParameterMap.Empty());
    }

    RestMethodInfo header = adapter->GetRestMethodInfo(Op("Header"));
    adapter->ParseRestParameters(header, {5, "v"});
    // Only text becomes a header value: the number 5 leaves "X-A" listed but without a value,
    // while "v" is kept for "X-B".
    EXPECT_FALSE(header.HeaderParameterMap.Find("X-A")->has_value());
    EXPECT_EQ(*header.HeaderParameterMap.Find("X-B"), "v");

    RestMethodInfo both = adapter->GetRestMethodInfo(Op("BodyAndField"));
    // A body and a field in one call do not displace each other; each lands in its own member.
    adapter->ParseRestParameters(both, {Arg::From(Foo{3}), "field"});
    EXPECT_EQ(both.bodyString, R"({"n":3})");
    EXPECT_EQ(*both.FieldParameterMap.Find("f")->AsString(), "field");

    RestMethodInfo same = adapter->GetRestMethodInfo(Op("SameField"));
    // Both parameters use the key "f". The second one throws instead of overwriting the first.
    EXPECT_THROW(adapter->ParseRestParameters(same, {"a", "b"}), std::invalid_argument);
    RestMethodInfo plain = adapter->GetRestMethodInfo(Op("Plain"));
    EXPECT_THROW(adapter->ParseRestParameters(plain, {1}),
                 std::invalid_argument);  // more arguments than roles
}

TEST_F(AdapterTest, RouteCache) {
    // Must exist before the adapter, so that messages from building the cache are captured as
    // well.
    test::LogCapture logs;
    auto* adapter = Make();
    EXPECT_TRUE(adapter->GenMethodInfoComplete());
    EXPECT_EQ(adapter->CachedRouteCount(), Api().operations.size());

    // A caller whose signature is not cached, once the cache is complete: logged, parsed and stored.
    OperationDecl other = Op("Plain");
    // Name and path still match the cached "Plain"; the changed result type alone is enough to
    // miss the cache.
    other.resultType = "Bar";
    EXPECT_EQ(adapter->GetRestMethodInfo(other).Path, "/plain");
    EXPECT_TRUE(logs.Contains("RestAdapter Gen Cache Process Error!!!!"));
    EXPECT_EQ(adapter->CachedRouteCount(), Api().operations.size() + 1);

    // A route error while the cache is built: later operations stay uncached and are parsed per call.
    InterfaceDecl faulty;
    faulty.operations = {
        Route("First", "Foo", GetAttribute("/1")),
        Route("Broken", "Foo", GetAttribute("/2"), {Param("p", "FileInfo", PartAttribute())}),
        Route("Third", "Foo", GetAttribute("/3"))};
    // The table is local to this test, and the new adapter reads it while being added, so the
    // switch has to come before Make.
    TestAdapter::api = &faulty;
    auto* broken = Make();
    EXPECT_FALSE(broken->GenMethodInfoComplete());
    // Only "/1" was stored before "Broken" stopped the build.
    EXPECT_EQ(broken->CachedRouteCount(), 1u);
    EXPECT_EQ(broken->GetRestMethodInfo(faulty.operations[2]).Path, "/3");
    // Unlike the complete cache above, an unfinished one does not take in what is parsed later, so
    // the count stays at 1.
    EXPECT_EQ(broken->CachedRouteCount(), 1u);
    EXPECT_THROW(broken->GetRestMethodInfo(faulty.operations[1]), std::invalid_argument);
    // Asked twice to show that the failure leaves no entry behind: the second call parses the
    // route again and throws again.
    EXPECT_THROW(broken->GetRestMethodInfo(faulty.operations[1]), std::invalid_argument);
}

TEST_F(AdapterTest, ObservableIsColdAndEachSubscriptionSendsItsOwnRequest) {
    auto* adapter = Make();
    auto first = adapter->SendRequest<Foo>(Op("BodyAndField"), {Arg::From(Foo{1}), "a"});
    auto second = adapter->SendRequest<Foo>(Op("BodyAndField"), {Arg::From(Foo{2}), "b"});
    EXPECT_TRUE(T().built.empty());  // never subscribed: nothing built or sent

    // Built only when subscribed, each from its own call's data (not the latest call's).
    auto b = nettest::Subscribe(second);
    // Subscribing in reverse order makes built[0] belong to the second call, with n 2, and
    // built[1] to the first, with n 1. If the calls shared one record, both would show 2.
    auto a = nettest::Subscribe(first);
    ASSERT_EQ(T().built.size(), 2u);
    EXPECT_EQ(T().built[0].info.bodyString, R"({"n":2})");
    EXPECT_EQ(T().built[1].info.bodyString, R"({"n":1})");
    EXPECT_EQ(*T().built[1].info.FieldParameterMap.Find("f")->AsString(), "a");
    // The interceptor gets a built request that has not been sent yet. Each subscription finishes
    // all three steps before Subscribe returns, so the two groups do not mix.
    EXPECT_EQ(T().order,
              (std::vector<std::string>{"build", "intercept", "send", "build", "intercept", "send"}));

    // Two subscriptions of one observable: two requests to the same URL.
    auto c = nettest::Subscribe(first);
    ASSERT_EQ(T().built.size(), 3u);
    EXPECT_EQ(T().built[2].url, T().built[1].url);

    // The oldest pending request is that of b, which subscribed first. No frame runs before the
    // checks, because an answer given on the main thread is delivered directly.
    T().Respond(R"({"n":20})");
    EXPECT_TRUE(b->completed);
    EXPECT_EQ(b->value->n, 20);
}

TEST_F(AdapterTest, DisposeCancelsThatRequestAndSilencesTheSubscriber) {
    auto* adapter = Make();
    auto observable = adapter->SendRequest<Foo>(Op("Plain"), {});
    bool heard = false;
    // Takes id 1 and stays subscribed, so the test can tell cancelling this one request from
    // cancelling whatever came first.
    nettest::Subscribe(observable);
    auto subscription = observable.Subscribe([&](std::optional<Foo>) { heard = true; },
                                             [&](const game::Rx::Error&) { heard = true; });
    subscription.Dispose();
    // A second Dispose must not cancel again: the list holds a single 2.
    subscription.Dispose();
    EXPECT_EQ(T().cancelled, std::vector<int>{2});
    // The first answer goes to request 1 and the second to the disposed request 2, whose
    // subscriber must not hear it.
    T().Respond(R"({"n":1})");
    T().Respond(R"({"n":1})");
    EXPECT_FALSE(heard);
}

TEST_F(AdapterTest, CallbackForm) {
    auto* adapter = Make();
    std::vector<std::string> errors;
    std::vector<int> values;
    Callback<Foo> cb;
    // Here -1 marks a success that came without a value, to keep it apart from a real number.
    cb.successCB = [&](std::optional<Foo> f) { values.push_back(f ? f->n : -1); };
    cb.errorCB = [&](std::string e) { errors.push_back(e); };

    T().nextError = "no route to host";
    auto none = adapter->SendRequest<Foo>(Op("Sync"), {Arg::Any(cb), "x"});
    // With a callback among the arguments the answer goes to it, and the returned observable is an
    // invalid one.
    EXPECT_FALSE(none.Valid());
    ASSERT_EQ(T().built.size(), 1u);
    EXPECT_EQ(T().built[0].url, "http://base/sync?q=x");
    harness.Frames(2);
    EXPECT_EQ(errors, std::vector<std::string>{"no route to host"});

    T().nextError.clear();
    // The transport succeeds but "bad" is no int, so the conversion error, naming the field, goes
    // to errorCB and successCB is not called.
    T().nextBody = R"({"n":"bad"})";
    // This overload takes the callback apart from the arguments, so the list starts with the value
    // for "q".
    adapter->SendRequest(cb, Op("Sync"), {"y"});
    harness.Frames(2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("Path 'n'"), std::string::npos);
    EXPECT_TRUE(values.empty());

    T().nextBody = R"({"n":4})";
    adapter->SendRequest(cb, Op("Sync"), {"z"});
    harness.Frames(2);
    EXPECT_EQ(values, std::vector<int>{4});

    // A string callback receives the body as it is, with no JSON parsing; "not json" would fail
    // for Foo.
    Callback<std::string> raw;
    std::string text;
    raw.successCB = [&](std::optional<std::string> s) { text = *s; };
    T().nextBody = "not json";
    adapter->SendRequest(raw, Op("Sync"), {"r"});
    harness.Frames(2);
    EXPECT_EQ(text, "not json");

    // Unset actions are skipped, not called.
    adapter->SendRequest(Callback<Foo>{}, Op("Sync"), {"s"});
    harness.Frames(2);
    // An observable operation cannot be sent without a callback on the callback road.
    EXPECT_THROW(adapter->SendRequest<Foo>(Op("Sync"), {"x"}), std::invalid_argument);
}

TEST(Observable, DeliversOnTheMainThread) {
    test::Harness harness;
    // Keeps the observer beyond the subscribe function, so that another thread can emit through it
    // later.
    std::shared_ptr<game::Rx::Observer<int>> held;
    auto observable =
        game::Rx::Observable<int>::Create([&](const std::shared_ptr<game::Rx::Observer<int>>& o) {
            held = o;
            return game::Rx::Disposable();
        });
    bool onMain = false;
    std::optional<int> got;
    observable.Subscribe([&](std::optional<int> v) {
        onMain = engine::MainThread::IsMainThread();
        got = v;
    });
    // The join makes sure OnNext has returned before the check, so an empty value shows that
    // delivery was queued and not merely late.
    std::thread([&] { held->OnNext(5); }).join();
    EXPECT_FALSE(got);
    // One frame is enough to run the queued delivery on the main thread.
    harness.Frames(1);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(got, 5);

    // A failure in the subscribe function reaches the failure action, typed.
    auto failing = game::Rx::Observable<int>::Create(
        [](const std::shared_ptr<game::Rx::Observer<int>>&) -> game::Rx::Disposable {
            throw std::out_of_range("x");
        });
    bool typed = false;
    failing.Subscribe([](std::optional<int>) {},
                      [&](const game::Rx::Error& e) { typed = e.Is<std::out_of_range>(); });
    // Already set without a frame: the exception is caught during Subscribe and handed to the
    // failure action with its type kept.
    EXPECT_TRUE(typed);
}

}  // namespace
