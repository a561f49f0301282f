/*
 * Supplies the parts that the RestAdapter base asks for through its virtual hooks, and creates the
 * component that carries them on first use. Each hook that returns a part makes a new one.
 */
#include "game/net/ApiServiceManager.h"

#include "engine/scene/SceneObject.h"
#include "game/net/ApiConverterImpl.h"
#include "game/net/ApiRequestInterceptor.h"
#include "game/net/ServerUtils.h"
#include "game/net/WebRequestImpl.h"

namespace game {

ApiServiceManager* ApiServiceManager::GetInstance() {
    if (!_instance) {
        auto* host = engine::SceneObject::Create("ApiServiceManager");
        _instance = host->AddComponent<ApiServiceManager>();
    }
    return _instance.Get();
}

std::shared_ptr<Restwire::RequestInterceptor> ApiServiceManager::SetIntercepter() {
    return std::make_shared<ApiRequestInterceptor>();
}

std::shared_ptr<Restwire::HttpImpl::HttpImplement> ApiServiceManager::SetHttpImpl() {
    auto transport = std::make_shared<Restwire::HttpImpl::WebRequestImpl>();
    transport->EnableDebug = ServerUtils::IsBetaServer();
    return transport;
}

// Stores the address of the declaration, not a copy, so the object that Declaration() refers to
// has to outlive this manager.
void ApiServiceManager::SetRestAPI() {
    baseUrl = ServerUtils::GetUrlWithSuffix("");
    iRestInterface = &IApiInterface::Declaration();
}

std::shared_ptr<Restwire::Converter::Converter> ApiServiceManager::SetConvertImpl() {
    return std::make_shared<ApiConverterImpl>();
}

}  // namespace game
