/*
 * Unpacks the server's envelope in a fixed order: parse, hand "data" to the reader, check the
 * reading errors, then look at error_code. A malformed response therefore throws
 * ConversionException even when its error_code is non-zero.
 */
#include "game/net/ApiConverterImpl.h"

#include "game/net/ApiException.h"
#include "game/net/HttpBaseResp.h"

namespace game {

void ApiConverterImpl::FromBody(std::string_view body, Restwire::Converter::ValueReader& reader) {
    using Restwire::Converter::ConversionException;
    JsonErrors errors;
    auto root = JsonMapper::ParseText(body, errors);
    if (!root) throw ConversionException(errors.lastMessage);
    if (!root->is_object())
        throw ConversionException("The response holds no envelope: " + std::string(root->type_name()));

    // "data" is read where it lies: the envelope record would hold a copy of it.
    Restwire::Object data;
    // The move leaves a null under the key, so the envelope read below has no payload to copy.
    if (auto it = root->find("data"); it != root->end()) data = std::move(*it);
    HttpBaseResp<Restwire::Object> envelope;
    JsonMapper::Read(*root, envelope, errors);
    if (!root->contains("error_code"))
        errors.Add("Required property 'error_code' not found in JSON. Path ''.");
    // Absent or null data leaves the reader untouched.
    if (!data.is_null()) reader.Read(data, errors, "data");
    if (errors.Any()) throw ConversionException(errors.lastMessage);

    if (envelope.error_code != 0) {
        // With msg absent or empty and result_message "busy", the exception carries "busy".
        std::string text = envelope.msg.value_or("");
        if (text.empty()) text = envelope.result_message.value_or("");
        throw ApiException(envelope.error_code, text);
    }
}

std::string ApiConverterImpl::ToBody(const Restwire::Object& value) {
    return value.dump();
}

}  // namespace game
