/*
 * Converts between body text and JSON values. Parsing and typed reading collect into one error
 * list, so FromBody checks it once, after both.
 */
#include "game/net/DefalutConvert.h"

namespace game::Restwire::Converter {

void DefalutConvert::FromBody(std::string_view body, ValueReader& reader) {
    JsonErrors errors;
    auto root = JsonMapper::ParseText(body, errors);
    if (root) reader.Read(*root, errors, {});
    if (errors.Any()) throw ConversionException(errors.lastMessage);
}

std::string DefalutConvert::ToBody(const Object& value) {
    return value.dump();
}

}  // namespace game::Restwire::Converter
