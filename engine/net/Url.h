#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The parts of an absolute URL; scheme and host in lower case, port filled with the scheme's default.
struct UrlParts {
    std::string scheme;
    std::string host;  // IPv6 literals keep their brackets: "[::1]"
    int port = 0;
    std::string path;
    std::string query;  // without "?"
};

class Url {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // None when the text is not an absolute URL of a known scheme.
    static std::optional<UrlParts> Parse(std::string_view url);
    // "localhost", 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);
    // Percent-encodes every byte except the unreserved characters A-Z a-z 0-9 - . _ ~
    static std::string Encode(std::string_view text);
    // Decodes %XX (a malformed escape stays as it is); with plusAsSpace also "+" to a space.
    static std::string Decode(std::string_view text, bool plusAsSpace = false);
    // application/x-www-form-urlencoded: name=value pairs joined by "&", both encoded.
    static std::string EncodeForm(const Fields& fields);
    // The reverse of EncodeForm; pairs in order, names and values decoded.
    static Fields DecodeForm(std::string_view text);
};

}  // namespace engine
