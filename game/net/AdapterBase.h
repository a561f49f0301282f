#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/net/Arg.h"
#include "game/net/Callback.h"
#include "game/net/Converter.h"
#include "game/net/HttpImplement.h"
#include "game/net/Observable.h"
#include "game/net/RequestInterceptor.h"
#include "game/net/RestMethodInfo.h"
#include "game/net/RouteDeclaration.h"
#include "game/net/RxSupport.h"

namespace game::Restwire {

// What the two REST adapters (RestAdapter, RestwireAdapter) share: the route cache, the URL building, the
// observable road and the callback routine. A call names the method it comes from (the operation of the
// same name in the API interface has the same signature), since C++ cannot look up its caller.
class AdapterBase : public engine::Component {
public:
    // The observable of the call (nothing is sent before it is subscribed); for a callback operation the
    // request is started at once with the Callback<T> that is the first argument, and the observable is
    // empty.
    template <class T>
    Rx::Observable<T> SendRequest(const OperationDecl& caller, const Args& args) {
        RestMethodInfo info = GetRestMethodInfo(caller);
        if (info.IsObservable && rxSupport && rxSupport->rxHttpImpl) {
            std::string url = ParseRestParameters(info, args);
            return rxSupport->CreateRequestObservable<T>(std::move(info), std::move(url), args);
        }
        const Callback<T>* callback = nullptr;
        if (!args.empty() && args.front().AsAny())
            callback = std::any_cast<Callback<T>>(args.front().AsAny());
        if (!callback)
            throw std::invalid_argument("The first argument of " + caller.name + " must be a Callback");
        Args routeArgs(args.begin() + 1, args.end());
        std::string url = ParseRestParameters(info, routeArgs);
        StartRoutine(Request<T>(std::move(info), std::move(url), *callback));
        return {};
    }
    // The callback form with the callback apart; `args` holds the route arguments only.
    template <class T>
    void SendRequest(Callback<T> callback, const OperationDecl& caller, const Args& args) {
        RestMethodInfo info = GetRestMethodInfo(caller);
        std::string url = ParseRestParameters(info, args);
        StartRoutine(Request<T>(std::move(info), std::move(url), std::move(callback)));
    }

    // The route of the calling method: from the cache, else parsed (and stored once the cache is
    // complete, with an error line, since that should not happen).
    RestMethodInfo GetRestMethodInfo(const OperationDecl& caller);
    // A new route parsed for the calling method from the interface operation of the same name.
    RestMethodInfo ParseRequestInfoByAttribute(const OperationDecl& caller);
    // Builds the URL and fills the call's per-call data in `callInfo` (a copy of the route).
    std::string ParseRestParameters(RestMethodInfo& callInfo, const Args& args);
    static RestMethodInfo::HeaderMap BuildHeaderParameterMap(
        const std::vector<std::string>& names, const std::vector<std::optional<std::string>>& values);
    static RestMethodInfo::FieldMap BuildFieldParameterMap(const std::vector<std::string>& names,
                                                           const std::vector<Arg>& values);
    void InterceptRequest(RequestObject& request);
    void Log(const std::string& text);

    const std::string& BaseUrl() const { return baseUrl; }
    bool GenMethodInfoComplete() const { return genMethodInfoComplete; }
    size_t CachedRouteCount() const { return methodInfoCache.size(); }
    bool IsCached(const OperationDecl& method) const { return methodInfoCache.count(method.Signature()) > 0; }
    const InterfaceDecl* RestInterface() const { return iRestInterface; }

protected:
    // The adapter's own log lines are on.
    virtual bool DebugOn() = 0;
    // The Part type error is an argument error (else a general one).
    virtual bool PartTypeIsArgumentError() const { return false; }

    // Parses every operation of the interface into the cache, marks it complete, waits a frame.
    engine::Routine GenMethodCache();

    template <class T>
    engine::Routine Request(RestMethodInfo info, std::string url, Callback<T> callback) {
        RequestObject request = httpImpl->BuildRequest(info, url);
        InterceptRequest(request);
        auto data = std::make_shared<Utils::RoutineWithData>();
        co_await httpImpl->SendRequest(this, request, data);
        std::string error;
        if (httpImpl->IsRequestError(data->result, error)) {
            if (callback.errorCB) callback.errorCB(error);
            co_return;
        }
        std::string body = httpImpl->GetSuccessResponse(data->result);
        Log("Response:" + body);
        if constexpr (std::is_same_v<T, std::string>) {
            if (callback.successCB) callback.successCB(std::move(body));
        } else {
            std::optional<T> value;
            bool failed = false;
            std::string message;
            try {
                value = convert->template FromBody<T>(body);
            } catch (const std::exception& e) {
                failed = true;
                message = e.what();
            }
            if (failed) {
                if (callback.errorCB) callback.errorCB(message);
            } else if (callback.successCB) {
                callback.successCB(std::move(value));
            }
        }
    }

    std::string baseUrl;
    std::shared_ptr<Converter::Converter> convert;
    std::shared_ptr<HttpImpl::HttpImplement> httpImpl;
    std::shared_ptr<RequestInterceptor> interceptor;
    std::unique_ptr<RxSupport> rxSupport;
    const InterfaceDecl* iRestInterface = nullptr;
    std::map<std::string, RestMethodInfo> methodInfoCache;
    bool genMethodInfoComplete = false;
};

}  // namespace game::Restwire
