#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The envelope of every game-server response.
template <class T>
struct HttpBaseResp {
    int32_t error_code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> result_message;
    int64_t time_unix = 0;  // read, not used
    std::optional<T> data;

    template <class V>
    void Describe(V& v) {
        v("error_code", error_code);
        v("msg", msg);
        v("result_message", result_message);
        v("time_unix", time_unix);
        v("data", data);
    }
};

}  // namespace game
