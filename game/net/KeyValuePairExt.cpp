/*
 * Turns a type-erased event value into text by testing for each known type in turn and ending with
 * the bracketed type name.
 */
#include "game/net/KeyValuePairExt.h"

#include "engine/text/Format.h"

namespace game {

std::string KeyValuePairExt::ToText(const std::any& value) {
    if (!value.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    // any_cast matches the exact type, so an int64_t holding 5 gives null here and is caught
    // below.
    if (auto* i = std::any_cast<int32_t>(&value)) return std::to_string(*i);
    if (auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
    if (auto* f = std::any_cast<float>(&value)) return engine::Format::General(*f);
    if (auto* d = std::any_cast<double>(&value)) return engine::Format::General(*d);
    return std::string("<") + value.type().name() + ">";
}

}  // namespace game
