#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/net/Arg.h"
#include "game/net/JsonMapper.h"

namespace game::Restwire::Converter {

// Body text that cannot be read into the wanted type.
class ConversionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a JSON value into the type a call wants (the type is known where the call is made, not in the
// converter). An absent value leaves it none.
class ValueReader {
public:
    virtual ~ValueReader() = default;
    virtual void Read(const Object& value, JsonErrors& errors, const std::string& path) = 0;
};

template <class T>
class TypedValueReader : public ValueReader {
public:
    void Read(const Object& value, JsonErrors& errors, const std::string& path) override {
        JsonMapper::Read(value, this->value, errors, path);
    }
    std::optional<T> value;
};

// Turns a body argument into text and response text into the wanted value.
class Converter {
public:
    virtual ~Converter() = default;
    // Reads the body into `reader`; throws ConversionException when it cannot be read (or the converter's
    // own failures).
    virtual void FromBody(std::string_view body, ValueReader& reader) = 0;
    virtual std::string ToBody(const Object& value) = 0;

    template <class T>
    std::optional<T> FromBody(std::string_view body) {
        TypedValueReader<T> reader;
        FromBody(body, reader);
        return std::move(reader.value);
    }
};

}  // namespace game::Restwire::Converter
