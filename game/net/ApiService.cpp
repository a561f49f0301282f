/*
 * Assembles an adapter from a fresh client, converter and interceptor on each call, while the
 * service itself is a single object created on first use.
 */
#include "game/net/ApiService.h"

#include "game/net/ApiConverterImpl.h"
#include "game/net/ApiHttpClientImpl.h"
#include "game/net/ApiRequestInterceptor.h"
#include "game/net/RestwireAdapter.h"
#include "game/net/ServerUtils.h"

namespace game {

ApiService& ApiService::GetInstance() {
    static ApiService instance;
    return instance;
}

std::string ApiService::DefaultBaseUrl() {
    return ServerUtils::GetUrlWithSuffix("");
}

// Only an absent baseUrl falls back to the default; a present but empty one is passed on as it is.
// EnableDebug is fixed here, when the client is made.
Restwire::RestwireAdapter* ApiService::CreateRestwire(const std::optional<std::string>& baseUrl) {
    auto client = std::make_shared<ApiHttpClientImpl>();
    client->EnableDebug = ServerUtils::IsBetaServer();
    return Restwire::RestwireAdapter::Builder()
        .SetEndpoint(baseUrl ? *baseUrl : DefaultBaseUrl())
        .SetClient(client)
        .SetConverter(std::make_shared<ApiConverterImpl>())
        .SetRequestInterceptor(std::make_shared<ApiRequestInterceptor>())
        .Build();
}

}  // namespace game
