#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/net/IApiInterface.h"

namespace game {

namespace Restwire {
class RestwireAdapter;
}

// The builder-made road to an API interface (RestwireAdapter on the HTTP-client transport), one proxy per
// base address and interface. Nothing in the game calls it.
class ApiService {
public:
    static ApiService& GetInstance();

    // T is the API interface (it supplies Declaration() and its Proxy). No base URL means the server's
    // default base address.
    template <class T>
    std::shared_ptr<typename T::Proxy> GetApi(std::optional<std::string> baseUrl = std::nullopt) {
        std::string key = baseUrl.value_or(DefaultBaseUrl()) + T::Declaration().name;
        if (auto it = apiCache.find(key); it != apiCache.end()) {
            return std::any_cast<std::shared_ptr<typename T::Proxy>>(
                it->second);  // another type: a cast error
        }
        auto proxy = CreateRestwire(baseUrl)->template Create<T>();
        apiCache.emplace(key, proxy);
        return proxy;
    }

    // An adapter for the base URL (none: the default base address) with the game's interceptor, converter
    // and an HTTP-client transport whose debug lines are on against the beta server.
    Restwire::RestwireAdapter* CreateRestwire(const std::optional<std::string>& baseUrl);

    std::map<std::string, std::any> apiCache;

private:
    ApiService() = default;
    static std::string DefaultBaseUrl();
};

}  // namespace game
