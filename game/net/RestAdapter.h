#pragma once

#include <memory>

#include "game/net/AdapterBase.h"

namespace game::Restwire {

// The REST client configured by a subclass: when the component is created it takes the converter, the
// transport, the interceptor and the base URL with the API interface from the four configuration
// operations, then parses every route of the interface into its cache. Each operation of the subclass
// packs its arguments and calls SendRequest with the interface operation of its own name.
class RestAdapter : public AdapterBase {
public:
    // The adapter's own log lines.
    virtual bool EnableDebug() { return false; }

    void Awake() override;

protected:
    virtual std::shared_ptr<RequestInterceptor> SetIntercepter() = 0;
    virtual std::shared_ptr<HttpImpl::HttpImplement> SetHttpImpl() = 0;
    // Must set baseUrl and iRestInterface.
    virtual void SetRestAPI() = 0;
    virtual std::shared_ptr<Converter::Converter> SetConvertImpl() = 0;

    bool DebugOn() override { return EnableDebug(); }
};

}  // namespace game::Restwire
