#include "game/net/RestwireAdapter.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "game/net/DefalutConvert.h"
#include "game/net/HttpClientImpl.h"

namespace game::Restwire {

void Utils::RestwireUtils::ValidateServiceClass(const InterfaceDecl& api) {
    if (!api.isInterface) throw std::invalid_argument("Only interface endpoint definitions are supported.");
    if (!api.extends.empty())
        throw std::invalid_argument("Interface definitions must not extend other interfaces.");
}

RestwireAdapter::Builder& RestwireAdapter::Builder::EnableLog(bool enable) {
    enableLog = enable;
    return *this;
}

RestwireAdapter::Builder& RestwireAdapter::Builder::SetGoAlias(std::string alias) {
    goAlias = std::move(alias);
    return *this;
}

RestwireAdapter::Builder& RestwireAdapter::Builder::SetEndpoint(std::optional<std::string> url) {
    if (!url || url->empty()) throw std::invalid_argument("BaseUrl may not be blank.");
    baseUrl = std::move(url);
    return *this;
}

RestwireAdapter::Builder& RestwireAdapter::Builder::SetClient(
    std::shared_ptr<HttpImpl::HttpImplement> client) {
    if (!client) throw std::invalid_argument("Client may not be null.");
    httpImpl = std::move(client);
    return *this;
}

RestwireAdapter::Builder& RestwireAdapter::Builder::SetRequestInterceptor(
    std::shared_ptr<RequestInterceptor> value) {
    if (!value) throw std::invalid_argument("Request interceptor may not be null.");
    requestInterceptor = std::move(value);
    return *this;
}

RestwireAdapter::Builder& RestwireAdapter::Builder::SetConverter(
    std::shared_ptr<Converter::Converter> value) {
    if (!value) throw std::invalid_argument("Converter may not be null.");
    converter = std::move(value);
    return *this;
}

RestwireAdapter::Builder& RestwireAdapter::Builder::SetErrorHandler(std::shared_ptr<ErrorHandler> handler) {
    if (!handler) throw std::invalid_argument("Error handler may not be null.");
    errorHandler = std::move(handler);
    return *this;
}

RestwireAdapter* RestwireAdapter::Builder::Build() {
    if (!baseUrl) throw std::invalid_argument("BaseUrl may not be null.");
    if (!converter) converter = std::make_shared<Converter::DefalutConvert>();
    if (!httpImpl) httpImpl = std::make_shared<HttpImpl::HttpClientImpl>();
    if (!errorHandler) errorHandler = std::make_shared<DefaultErrorHandler>();
    if (!requestInterceptor) requestInterceptor = std::make_shared<DefaultRequestInterceptor>();
    auto* host = engine::SceneObject::Create(goAlias.empty() ? *baseUrl : goAlias);
    auto* adapter = host->AddComponent<RestwireAdapter>();
    adapter->Init(enableLog, *baseUrl, httpImpl, requestInterceptor, converter, errorHandler);
    return adapter;
}

void RestwireAdapter::Init(bool enableLog, std::string url, std::shared_ptr<HttpImpl::HttpImplement> client,
                           std::shared_ptr<RequestInterceptor> requestInterceptor,
                           std::shared_ptr<Converter::Converter> converter,
                           std::shared_ptr<ErrorHandler> handler) {
    methodInfoCache.clear();
    enableDebug = enableLog;
    httpImpl = std::move(client);
    interceptor = std::move(requestInterceptor);
    baseUrl = std::move(url);
    convert = std::move(converter);
    errorHandler = std::move(handler);
    rxSupport = std::make_unique<RxSupport>(convert, httpImpl, interceptor);
}

void RestwireAdapter::Create(const InterfaceDecl& api) {
    Utils::RestwireUtils::ValidateServiceClass(api);
    iRestInterface = &api;
    StartRoutine(GenMethodCache(), "GenMethodCache");
}

}  // namespace game::Restwire
