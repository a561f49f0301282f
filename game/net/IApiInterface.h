#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game/net/ApiOperations.h"
#include "game/net/RouteDeclaration.h"

namespace game {

namespace Restwire {
class RestwireAdapter;
}

// The game server's API: its forty operations with their routes, declared once as data and parsed by
// the adapter when it starts. The operations themselves (typed arguments and results) are those of
// ApiOperations; ApiServiceManager implements them over RestAdapter, and Proxy over a builder-made
// RestwireAdapter.
class IApiInterface {
public:
    static const Restwire::InterfaceDecl& Declaration();
    // The declaration of one operation; an unknown name is an argument error.
    static const Restwire::OperationDecl& Operation(std::string_view name);

    // The interface implemented by forwarding every operation to RestwireAdapter::Intercept.
    class Proxy : public ApiOperations<Proxy> {
    public:
        explicit Proxy(Restwire::RestwireAdapter* adapter);
        template <class Resp>
        Rx::Observable<Resp> Dispatch(std::string_view operation, const Restwire::Args& args);
        Restwire::RestwireAdapter* Adapter() const;

    private:
        engine::Ref<Restwire::RestwireAdapter> adapter_;
    };
};

}  // namespace game

#include "game/net/RestwireAdapter.h"

namespace game {

template <class Resp>
Rx::Observable<Resp> IApiInterface::Proxy::Dispatch(std::string_view operation, const Restwire::Args& args) {
    auto* adapter = adapter_.Get();
    if (!adapter) throw std::logic_error("IApiInterface::Proxy: its adapter was destroyed");
    return adapter->Intercept<Resp>(Operation(operation), args);
}

}  // namespace game
