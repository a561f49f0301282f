#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace game::Restwire {

namespace Converter {
class Converter;
class ConversionException;
}  // namespace Converter

enum class Kind : int32_t { NETWORK = 0, CONVERSION = 1, HTTP = 2, UNEXPECTED = 3 };

// A failed call of a given kind. Nothing in the game makes one; the builder adapter only stores an error
// handler.
class RestwireError : public std::runtime_error {
public:
    RestwireError(const std::string& message, std::string url, std::string response,
                  std::shared_ptr<Converter::Converter> converter, std::optional<std::string> successType,
                  Kind kind, std::exception_ptr inner);

    static RestwireError networkError(std::string url, const std::exception& error);
    static RestwireError conversionError(std::string url, std::string response,
                                         std::shared_ptr<Converter::Converter> converter,
                                         std::string successType,
                                         const Converter::ConversionException& error);
    static RestwireError httpError(std::string url, std::string response,
                                   std::shared_ptr<Converter::Converter> converter, std::string successType);
    static RestwireError unexpectedError(std::string url, const std::exception& error);

    std::shared_ptr<Converter::Converter> converter;
    Restwire::Kind kind;
    std::string response;
    std::optional<std::string> successType;
    std::string url;
    std::exception_ptr innerException;
};

// Turns a RestwireError into the failure to report.
class ErrorHandler {
public:
    virtual ~ErrorHandler() = default;
    virtual RestwireError handleError(const RestwireError& error) = 0;
};

// Passes the error on as it is.
class DefaultErrorHandler : public ErrorHandler {
public:
    RestwireError handleError(const RestwireError& error) override { return error; }
};

}  // namespace game::Restwire
