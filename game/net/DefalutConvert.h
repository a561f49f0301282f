#pragma once

#include "game/net/Converter.h"

namespace game::Restwire::Converter {

// The default JSON converter: the whole body is the value. Reading goes on past each error and fails
// once, with the last error's message.
class DefalutConvert : public Converter {
public:
    using Converter::FromBody;
    void FromBody(std::string_view body, ValueReader& reader) override;
    std::string ToBody(const Object& value) override;
};

}  // namespace game::Restwire::Converter
