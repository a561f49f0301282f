// The SDK's server locator: which game server the app talks to.

#include "engine/core/Config.h"
#include "engine/java/JavaRegistry.h"
#include "sim/android/Classes.h"
#include "sim/android/Script.h"

namespace sim::android {

using engine::java::Args;
using engine::java::Value;

namespace {

// The production address ("server.production"), or with script key "serverLocator.beta" the beta one
// ("server.beta"); "serverLocator.address" (a string or null) replaces both. A configured host without a
// scheme is reported as "https://" + host; with `withScheme` false only the host part is reported.
Value FullServerAddress(bool withScheme) {
    std::string address;
    if (auto scripted = Script::Get("serverLocator.address")) {
        if (!scripted->is_string()) return {};
        address = scripted->get<std::string>();
    } else {
        auto beta = Script::Get("serverLocator.beta");
        bool useBeta = beta && beta->is_boolean() && beta->get<bool>();
        address = engine::Config::GetString(useBeta ? "server.beta" : "server.production");
        if (address.empty()) return {};
        if (address.find("://") == std::string::npos) address = "https://" + address;
    }
    if (!withScheme) {
        if (auto sep = address.find("://"); sep != std::string::npos) address = address.substr(sep + 3);
    }
    return address;
}

}  // namespace

void RegisterServerLocator() {
    engine::java::ClassBuilder("com.Varnel.Sarvik.serverlocating.ServerLocator")
        .StaticMethod("getFullServerAddress", {"boolean"},
                      [](const Args& args) -> Value { return FullServerAddress(args[0].AsBool()); })
        .Register();
}

}  // namespace sim::android
