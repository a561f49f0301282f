#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace sim::server {

// The error codes of the local game server's envelopes.
enum ErrorCode : int32_t {
    kOk = 0,
    kInvalidToken = 1001,  // no "auth_token" cookie, or one the server does not know
    kBadRequest = 1002,    // malformed JSON, a missing field or a field of the wrong type
    kMethodNotAllowed = 1003,
    kNotFound = 1004,
    kUnknownConfig = 1005,
    kInternal = 1500,
};

// Every answer of the game server: {"error_code", "msg", "result_message", "time_unix", "data"}.
class Envelope {
public:
    static nlohmann::ordered_json Success(nlohmann::ordered_json data, int64_t timeUnix);
    static nlohmann::ordered_json Error(int32_t code, const std::string& msg,
                                        const std::string& resultMessage, int64_t timeUnix);
    // The server's own text for one of its codes.
    static std::string Message(int32_t code);
};

}  // namespace sim::server
