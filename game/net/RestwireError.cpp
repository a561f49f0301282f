#include "game/net/RestwireError.h"

#include "game/net/Converter.h"

namespace game::Restwire {

RestwireError::RestwireError(const std::string& message, std::string url, std::string response,
                             std::shared_ptr<Converter::Converter> converter,
                             std::optional<std::string> successType, Restwire::Kind kind,
                             std::exception_ptr inner)
    : std::runtime_error(message),
      converter(std::move(converter)),
      kind(kind),
      response(std::move(response)),
      successType(std::move(successType)),
      url(std::move(url)),
      innerException(std::move(inner)) {}

RestwireError RestwireError::networkError(std::string url, const std::exception& error) {
    return RestwireError(error.what(), std::move(url), {}, nullptr, std::nullopt, Kind::NETWORK,
                         std::make_exception_ptr(std::runtime_error(error.what())));
}

RestwireError RestwireError::conversionError(std::string url, std::string response,
                                             std::shared_ptr<Converter::Converter> converter,
                                             std::string successType,
                                             const Converter::ConversionException& error) {
    return RestwireError(error.what(), std::move(url), std::move(response), std::move(converter),
                         std::move(successType), Kind::CONVERSION, std::make_exception_ptr(error));
}

RestwireError RestwireError::httpError(std::string url, std::string response,
                                       std::shared_ptr<Converter::Converter> converter,
                                       std::string successType) {
    std::string message = response;
    return RestwireError(message, std::move(url), std::move(response), std::move(converter),
                         std::move(successType), Kind::HTTP, nullptr);
}

RestwireError RestwireError::unexpectedError(std::string url, const std::exception& error) {
    return RestwireError(error.what(), std::move(url), {}, nullptr, std::nullopt, Kind::UNEXPECTED,
                         std::make_exception_ptr(std::runtime_error(error.what())));
}

}  // namespace game::Restwire
