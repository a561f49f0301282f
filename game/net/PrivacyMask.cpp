#include "game/net/PrivacyMask.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/net/Url.h"
#include "game/net/JsonMapper.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 6> kPersonal = {"phone",   "phone_num", "name",
                                                       "address", "id_card",   "code"};
constexpr std::array<std::string_view, 3> kSecret = {"access_token", "refresh_token", "bank_account"};

using Json = nlohmann::ordered_json;

// True when a value was replaced.
bool MaskJson(Json& value, bool secrets) {
    bool changed = false;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string& key = it.key();
            bool hide = PrivacyMask::IsPersonalField(key) || (secrets && PrivacyMask::IsSecretField(key));
            if (hide && !it.value().is_null() && !it.value().is_object() && !it.value().is_array()) {
                it.value() = std::string(PrivacyMask::kMask);
                changed = true;
            } else {
                changed = MaskJson(it.value(), secrets) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) changed = MaskJson(item, secrets) || changed;
    }
    return changed;
}

bool LooksLikeForm(std::string_view text) {
    if (text.empty() || text.find('=') == std::string_view::npos) return false;
    for (char c : text)
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '<' || c == '"' || c == '{') return false;
    return true;
}

// name=value pairs joined by "&", values of personal names replaced; the rest kept byte for byte.
std::string MaskPairs(std::string_view text, bool secrets) {
    std::string out;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t amp = text.find('&', pos);
        std::string_view pair =
            text.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
        size_t eq = pair.find('=');
        std::string name = engine::Url::Decode(pair.substr(0, eq), true);
        bool hide = PrivacyMask::IsPersonalField(name) || (secrets && PrivacyMask::IsSecretField(name));
        if (eq != std::string_view::npos && hide) {
            out.append(pair.substr(0, eq + 1));
            out.append(PrivacyMask::kMask);
        } else {
            out.append(pair);
        }
        if (amp == std::string_view::npos) break;
        out.push_back('&');
        pos = amp + 1;
    }
    return out;
}

std::string Mask(std::string_view body, bool secrets) {
    if (body.empty()) return {};
    JsonErrors errors;
    // Depth-limited, so the walk below recurses a bounded number of times.
    if (auto parsed = JsonMapper::ParseText(body, errors)) {
        if (!MaskJson(*parsed, secrets)) return std::string(body);
        return parsed->dump();
    }
    if (errors.lastMessage == JsonMapper::kTooDeepMessage) return "(JSON nested too deep to show)";
    if (LooksLikeForm(body)) return MaskPairs(body, secrets);
    return std::string(body);
}

}  // namespace

bool PrivacyMask::IsPersonalField(std::string_view name) {
    for (auto n : kPersonal)
        if (n == name) return true;
    return false;
}

bool PrivacyMask::IsSecretField(std::string_view name) {
    for (auto n : kSecret)
        if (n == name) return true;
    return false;
}

std::string PrivacyMask::MaskBody(std::string_view body) {
    return Mask(body, false);
}

std::string PrivacyMask::MaskResponse(std::string_view body) {
    return Mask(body, true);
}

std::string PrivacyMask::MaskUrl(std::string_view url) {
    size_t q = url.find('?');
    if (q == std::string_view::npos) return std::string(url);
    size_t hash = url.find('#', q);
    std::string_view query =
        url.substr(q + 1, hash == std::string_view::npos ? std::string_view::npos : hash - q - 1);
    std::string out(url.substr(0, q + 1));
    out += MaskPairs(query, false);
    if (hash != std::string_view::npos) out.append(url.substr(hash));
    return out;
}

}  // namespace game
