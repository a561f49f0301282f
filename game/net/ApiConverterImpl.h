#pragma once

#include "game/net/Converter.h"

namespace game {

// The game's converter: bodies go out as JSON; a response is read as the envelope HttpBaseResp<T> and
// gives its "data" when "error_code" is 0. A response that is no envelope (not JSON, not an object, no
// "error_code") or holds a value of the wrong kind fails with ConversionException (the last reading
// error's message); a non-zero "error_code" fails with ApiException.
class ApiConverterImpl : public Restwire::Converter::Converter {
public:
    using Converter::FromBody;
    void FromBody(std::string_view body, Restwire::Converter::ValueReader& reader) override;
    std::string ToBody(const Restwire::Object& value) override;
};

}  // namespace game
