#include "game/net/RxSupport.h"

namespace game::Restwire {

RxSupport::RxSupport(std::shared_ptr<Converter::Converter> convert,
                     const std::shared_ptr<HttpImpl::HttpImplement>& httpImpl,
                     std::shared_ptr<RequestInterceptor> interceptor)
    : convert(std::move(convert)),
      rxHttpImpl(std::dynamic_pointer_cast<HttpImpl::RxHttpImplement>(httpImpl)),
      interceptor(std::move(interceptor)) {}

}  // namespace game::Restwire
