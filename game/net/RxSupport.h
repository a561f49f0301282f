#pragma once

#include <memory>
#include <string>

#include "game/net/HttpImplement.h"
#include "game/net/Observable.h"

namespace game::Restwire {

// Turns one call of an observable operation into a cold observable: each subscription builds its own
// request, passes it to the interceptor and sends it through the transport's observable side; disposing
// the subscription asks the transport to cancel that request.
class RxSupport {
public:
    RxSupport(std::shared_ptr<Converter::Converter> convert,
              const std::shared_ptr<HttpImpl::HttpImplement>& httpImpl,
              std::shared_ptr<RequestInterceptor> interceptor);

    std::shared_ptr<Converter::Converter> convert;
    std::shared_ptr<HttpImpl::RxHttpImplement> rxHttpImpl;  // none when the transport has no observable side
    std::shared_ptr<RequestInterceptor> interceptor;

    static bool IsObservable(TypeKind type) { return type == TypeKind::Observable; }

    // `methodInfo` is this call's own copy of the route with its per-call data.
    template <class T>
    Rx::Observable<T> CreateRequestObservable(RestMethodInfo methodInfo, std::string url, const Args&) const {
        auto info = std::make_shared<const RestMethodInfo>(std::move(methodInfo));
        return Rx::Observable<T>::Create(
            [convert = convert, rx = rxHttpImpl, interceptor = interceptor, info,
             url = std::move(url)](const std::shared_ptr<Rx::Observer<T>>& observer) {
                if (!rx) throw std::logic_error("RxSupport: the transport has no observable side");
                auto sink = std::make_shared<HttpImpl::ObserverSink<T>>(observer);
                RequestObject request = rx->RxBuildRequest(sink, convert, *info, url);
                if (interceptor) interceptor->Intercept(request);
                rx->RxSendRequest(sink, convert, request);
                return Rx::Disposable([rx, request] { rx->Cancel(request); });
            });
    }
};

}  // namespace game::Restwire
