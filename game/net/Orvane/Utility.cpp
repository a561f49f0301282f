#include "game/net/Orvane/Utility.h"

#include <cstdint>
#include <stdexcept>

#include "engine/text/Format.h"

namespace game::Orvane {

namespace {

using engine::java::Object;

struct Statics {
    engine::java::Class player = engine::java::Class::ForName(engine::java::kPlayerClassName);
    Object activity = player ? player.GetStatic<Object>("currentActivity") : Object();
};

const Statics& S() {
    static Statics s;
    return s;
}

Object Wrapper(const char* cls, const std::string& text) {
    return Object::New(cls, text);
}

}  // namespace

const engine::java::Class& Utility::PlayerClass() {
    return S().player;
}
const engine::java::Object& Utility::activity() {
    return S().activity;
}

engine::java::Object Utility::Dictionary2Map(const Dictionary& dict) {
    Object map = Object::New("java.util.HashMap");
    for (const auto& [key, value] : dict) {
        engine::java::Value entry;
        if (const auto* nested = std::any_cast<Dictionary>(&value)) {
            entry = Dictionary2Map(*nested);
        } else if (const auto* i = std::any_cast<int>(&value)) {
            entry = Wrapper("java.lang.Integer", std::to_string(*i));
        } else if (const auto* f = std::any_cast<float>(&value)) {
            entry = Wrapper("java.lang.Float", engine::Format::General(*f));
        } else if (const auto* d = std::any_cast<double>(&value)) {
            entry = Wrapper("java.lang.Double", engine::Format::General(*d));
        } else if (const auto* l = std::any_cast<int64_t>(&value)) {
            entry = Wrapper("java.lang.Long", std::to_string(*l));
        } else if (const auto* b = std::any_cast<bool>(&value)) {
            entry = Wrapper("java.lang.Boolean", *b ? "True" : "False");
        } else if (const auto* s = std::any_cast<std::string>(&value)) {
            entry = *s;
        } else if (const auto* c = std::any_cast<const char*>(&value)) {
            entry = engine::java::Value(*c);
        } else if (!value.has_value()) {
            entry = engine::java::Value();
        } else {
            throw std::invalid_argument("Dictionary2Map: the value of \"" + key + "\" has no Java form (" +
                                        value.type().name() + ")");
        }
        map.Call<void>("put", key, entry);
    }
    return map;
}

std::string Utility::GetChannelCode() {
    return Object::New("com.Varnel.business.dravo").Call<std::string>("getChannelCode");
}

}  // namespace game::Orvane
