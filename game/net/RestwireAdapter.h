#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/net/AdapterBase.h"
#include "game/net/RestwireError.h"

namespace game::Restwire {

namespace Utils {
class RestwireUtils {
public:
    // Accepts an interface that extends no other interface; else an argument error.
    static void ValidateServiceClass(const InterfaceDecl& api);
};
}  // namespace Utils

// The REST client configured by a builder, on a scene object of its own. Create hands out an object that
// implements an API interface by forwarding every operation to Intercept (C++ has no dynamic proxies: the
// interface supplies its forwarding class as T::Proxy, made from the adapter).
class RestwireAdapter : public AdapterBase {
public:
    class Builder {
    public:
        Builder& EnableLog(bool enable);
        Builder& SetGoAlias(std::string alias);
        Builder& SetEndpoint(std::optional<std::string> baseUrl);
        Builder& SetClient(std::shared_ptr<HttpImpl::HttpImplement> client);
        Builder& SetRequestInterceptor(std::shared_ptr<RequestInterceptor> interceptor);
        Builder& SetConverter(std::shared_ptr<Converter::Converter> converter);
        Builder& SetErrorHandler(std::shared_ptr<ErrorHandler> handler);
        // A new adapter on a new scene object named by the alias, else by the base URL; missing parts get
        // the defaults.
        RestwireAdapter* Build();

        bool enableLog = false;
        std::string goAlias;
        std::optional<std::string> baseUrl;
        std::shared_ptr<Converter::Converter> converter;
        std::shared_ptr<ErrorHandler> errorHandler;
        std::shared_ptr<HttpImpl::HttpImplement> httpImpl;
        std::shared_ptr<RequestInterceptor> requestInterceptor;
    };

    void Init(bool enableLog, std::string baseUrl, std::shared_ptr<HttpImpl::HttpImplement> client,
              std::shared_ptr<RequestInterceptor> requestInterceptor,
              std::shared_ptr<Converter::Converter> converter, std::shared_ptr<ErrorHandler> handler);

    // Checks T's declaration, caches its routes and returns its forwarding object.
    template <class T>
    std::shared_ptr<typename T::Proxy> Create() {
        Create(T::Declaration());
        return std::make_shared<typename T::Proxy>(this);
    }
    void Create(const InterfaceDecl& api);

    // Every operation of a proxy lands here: the observable road, or the callback road when the first
    // argument is a Callback<R>.
    template <class R>
    Rx::Observable<R> Intercept(const OperationDecl& invoked, const Args& args) {
        return SendRequest<R>(invoked, args);
    }
    template <class R>
    void RoutineRequest(RestMethodInfo info, std::string url, Callback<R> callback) {
        StartRoutine(Request<R>(std::move(info), std::move(url), std::move(callback)));
    }

    std::shared_ptr<Converter::Converter> Convert() const { return convert; }
    std::shared_ptr<HttpImpl::HttpImplement> HttpImpl() const { return httpImpl; }
    std::shared_ptr<RequestInterceptor> Interceptor() const { return interceptor; }

    std::shared_ptr<ErrorHandler> errorHandler;
    bool enableDebug = false;

protected:
    bool DebugOn() override { return enableDebug; }
    bool PartTypeIsArgumentError() const override { return true; }
};

}  // namespace game::Restwire
