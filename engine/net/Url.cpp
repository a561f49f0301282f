/*
 * Splits URLs into parts with libcurl's URL parser, recognises loopback hosts, and converts text
 * to and from percent and form encoding. The form functions are built on Encode and Decode,
 * applied to names and values one at a time, so separators inside a value are never mistaken for
 * real ones. The functions share no changing state.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct CurlUrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Copies the part into a string and frees libcurl's own copy. A part the URL does not have gives
// nullopt, which lets Parse pick a fallback.
std::optional<std::string> GetPart(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(u, part, &value, flags) != CURLUE_OK || !value) return std::nullopt;
    std::string result(value);
    curl_free(value);
    return result;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<UrlParts> Url::Parse(std::string_view url) {
    std::unique_ptr<CURLU, CurlUrlDeleter> u(curl_url());
    if (!u) return std::nullopt;
    std::string text(url);
    if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    UrlParts parts;
    auto scheme = GetPart(u.get(), CURLUPART_SCHEME);
    auto host = GetPart(u.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    parts.scheme = Lower(*scheme);
    parts.host = Lower(*host);
    if (auto port = GetPart(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)) {
        try {
            parts.port = std::stoi(*port);
        } catch (...) {
            return std::nullopt;
        }
    }
    parts.path = GetPart(u.get(), CURLUPART_PATH).value_or("/");
    parts.query = GetPart(u.get(), CURLUPART_QUERY).value_or("");
    return parts;
}

bool Url::IsLoopbackHost(std::string_view host) {
    std::string h = Lower(std::string(host));
    if (h == "localhost" || h == "::1" || h == "[::1]") return true;
    // Dotted IPv4 with four decimal parts, the first 127.
    int partsSeen = 0;
    size_t i = 0;
    int first = -1;
    // The `<=` lets a trailing dot produce one more, empty part, so "127.0.0.1." is refused. An
    // empty host fails in the same way.
    while (i <= h.size()) {
        size_t dot = h.find('.', i);
        if (dot == std::string::npos) dot = h.size();
        std::string_view part(h.data() + i, dot - i);
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            // At most three digits reach this point, so the value stays below 1000 and cannot
            // overflow.
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        if (partsSeen == 0) first = value;
        ++partsSeen;
        i = dot + 1;
        if (dot == h.size()) break;
    }
    return partsSeen == 4 && first == 127;
}

std::string Url::Encode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Taken as unsigned, so a byte above 127 indexes the table correctly: 0xC3 becomes "%C3". A
    // space becomes "%20", not "+".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string Url::Decode(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // An escape needs two more characters, so a "%" or "%4" at the end of the text is copied
        // as it is.
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]);
            int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        // Decoded bytes skip this line, so "%2B" stays a plus even with plusAsSpace, while a bare
        // "+" becomes a space.
        out.push_back(plusAsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

std::string Url::EncodeForm(const Fields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // After the first pair `out` holds at least "=", so this is right even for an empty name
        // and value.
        if (!out.empty()) out.push_back('&');
        out += Encode(name);
        out.push_back('=');
        out += Encode(value);
    }
    return out;
}

Url::Fields Url::DecodeForm(std::string_view text) {
    Fields fields;
    size_t start = 0;
    while (start <= text.size()) {
        size_t amp = text.find('&', start);
        if (amp == std::string_view::npos) amp = text.size();
        std::string_view pair = text.substr(start, amp - start);
        // Empty pairs are dropped and a name without "=" gets an empty value: "a=1&&b" gives (a,
        // 1) and (b, empty). Only the first "=" splits, so "a=b=c" gives (a, b=c).
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            if (eq == std::string_view::npos) {
                fields.emplace_back(Decode(pair, true), std::string());
            } else {
                fields.emplace_back(Decode(pair.substr(0, eq), true), Decode(pair.substr(eq + 1), true));
            }
        }
        if (amp == text.size()) break;
        start = amp + 1;
    }
    return fields;
}

}  // namespace engine
