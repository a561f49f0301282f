/*
 * Compares the host that the Java server locator reports with the configured beta host, both
 * reduced by HostOf, and forwards the privacy acceptance to Java.
 */
#include "game/net/DravoUtils.h"

#include "engine/core/Config.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/Url.h"

namespace game {

std::optional<std::string> DravoUtils::HostOf(std::string_view address) {
    if (address.empty()) return std::nullopt;
    std::string url(address);
    if (url.find("://") == std::string::npos) url = "https://" + url;
    auto parts = engine::Url::Parse(url);
    if (!parts || parts->host.empty()) return std::nullopt;
    return parts->host;
}

bool DravoUtils::IsTestServer() {
    engine::java::Class locator =
        engine::java::Class::ForName("com.Varnel.Sarvik.serverlocating.ServerLocator");
    if (!locator)
        throw engine::java::Exception::ClassNotFound("com.Varnel.Sarvik.serverlocating.ServerLocator",
                                                     "getFullServerAddress");
    auto address = locator.CallStatic<std::optional<std::string>>("getFullServerAddress", true);
    if (!address) return false;
    auto host = HostOf(*address);
    auto betaHost = HostOf(engine::Config::GetString("server.beta"));
    // Both hosts must be present before they are compared; two missing hosts would otherwise count
    // as equal and report a test server.
    return host && betaHost && *host == *betaHost;
}

void DravoUtils::ToggleAcceptedGdpr() {
    engine::java::Object::New("com.Quorvel.util.Utils").Call<void>("toggleAcceptedGdpr");
}

}  // namespace game
