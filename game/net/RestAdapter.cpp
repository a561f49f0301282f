#include "game/net/RestAdapter.h"

namespace game::Restwire {

void RestAdapter::Awake() {
    methodInfoCache.clear();
    convert = SetConvertImpl();
    httpImpl = SetHttpImpl();
    interceptor = SetIntercepter();
    rxSupport = std::make_unique<RxSupport>(convert, httpImpl, interceptor);
    SetRestAPI();
    StartRoutine(GenMethodCache(), "GenMethodCache");
}

}  // namespace game::Restwire
