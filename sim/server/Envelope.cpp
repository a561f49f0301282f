/*
 * Builds the JSON envelope that carries a route's data or an error code, and supplies the text for
 * the server's own codes. Both builders write the same five keys in the same order, which
 * ordered_json keeps when the envelope is dumped.
 */
#include "sim/server/Envelope.h"

namespace sim::server {

nlohmann::ordered_json Envelope::Success(nlohmann::ordered_json data, int64_t timeUnix) {
    nlohmann::ordered_json e;
    e["error_code"] = 0;
    e["msg"] = "";
    e["result_message"] = "";
    e["time_unix"] = timeUnix;
    e["data"] = std::move(data);
    return e;
}

nlohmann::ordered_json Envelope::Error(int32_t code, const std::string& msg, const std::string& resultMessage,
                                       int64_t timeUnix) {
    nlohmann::ordered_json e;
    e["error_code"] = code;
    e["msg"] = msg;
    e["result_message"] = resultMessage;
    e["time_unix"] = timeUnix;
    e["data"] = nullptr;
    return e;
}

std::string Envelope::Message(int32_t code) {
    switch (code) {
        case kOk:
            return "";
        case kInvalidToken:
            return "登录状态已失效，请重新登录";
        case kBadRequest:
            return "请求参数错误";
        case kMethodNotAllowed:
            return "请求方式不支持";
        case kNotFound:
            return "接口不存在";
        case kUnknownConfig:
            return "配置不存在";
        // kInternal lands here too, as does any code that has no case above.
        default:
            return "服务器繁忙，请稍后再试";
    }
}

}  // namespace sim::server
