// The maker SDK's core on the Java side.

#include "engine/java/JavaRegistry.h"
#include "sim/android/Classes.h"
#include "sim/android/Script.h"

namespace sim::android {

using engine::java::Args;
using engine::java::Value;

void RegisterDravoCore() {
    engine::java::ClassBuilder("com.Varnel.business.DravoCore")
        // The login token: script key "token" (a string or null), else the configured one.
        .StaticMethod("getToken", {},
                      [](const Args&) -> Value {
                          if (auto token = Script::Get("token")) {
                              return token->is_string() ? Value(token->get<std::string>()) : Value();
                          }
                          return Script::ConfiguredToken();
                      })
        // The SDK's module holder.
        .StaticMethod("modules", {},
                      [](const Args&) -> Value {
                          return engine::java::Object::New("com.Varnel.business.DravoCore$Modules");
                      })
        .Register();
}

}  // namespace sim::android
