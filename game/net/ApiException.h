#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace game {

// A failed server call: the envelope's "error_code" and its text, or a code and text of the caller's
// choosing. Its message reads "ApiException errorCode = {0}, msg = {1}".
class ApiException : public std::runtime_error {
public:
    ApiException(int32_t errorCode, std::string msg);

    int32_t errorCode;
    std::string msg;
};

}  // namespace game
