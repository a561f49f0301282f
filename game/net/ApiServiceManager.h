#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/net/ApiOperations.h"
#include "game/net/IApiInterface.h"
#include "game/net/RestAdapter.h"

namespace game {

// The one entry to every server call: a RestAdapter on the scene object "ApiServiceManager" (made by
// GetInstance, not kept across scene loads) with the game's interceptor, web-request transport (debug
// lines only against the beta server), converter and the server's base address. Main thread only.
//
//     ApiServiceManager::GetInstance()->QueryCommonInfo().Subscribe(
//         [](std::optional<CommonInfo> info) { ... },
//         [](const Rx::Error& e) { if (auto* api = e.As<ApiException>()) ...; });
class ApiServiceManager : public Restwire::RestAdapter, public ApiOperations<ApiServiceManager> {
public:
    // The live manager, made (with its set-up and route cache) when there is none.
    static ApiServiceManager* GetInstance();

    template <class Resp>
    Rx::Observable<Resp> Dispatch(std::string_view operation, const Restwire::Args& args) {
        return SendRequest<Resp>(IApiInterface::Operation(operation), args);
    }

protected:
    std::shared_ptr<Restwire::RequestInterceptor> SetIntercepter() override;
    std::shared_ptr<Restwire::HttpImpl::HttpImplement> SetHttpImpl() override;
    void SetRestAPI() override;
    std::shared_ptr<Restwire::Converter::Converter> SetConvertImpl() override;

private:
    static inline engine::Ref<ApiServiceManager> _instance;
};

}  // namespace game
