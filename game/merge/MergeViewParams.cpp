/*
 * Reads a whole number from a loosely typed map by trying the held value as int, int64_t, float,
 * double and then text.
 */
#include "game/merge/MergeViewParams.h"

#include <cmath>
#include <cstdint>

#include "engine/text/Format.h"

namespace game {

std::optional<int> ParamNumber(const ParamMap& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    const std::any& v = it->second;
    if (auto* p = std::any_cast<int>(&v)) return *p;
    if (auto* p = std::any_cast<int64_t>(&v)) return static_cast<int>(*p);
    // The cast cuts the fraction, so 3.9 gives 3 and -3.9 gives -3; infinity and NaN have no int
    // value and count as none.
    if (auto* p = std::any_cast<float>(&v))
        return std::isfinite(*p) ? std::optional<int>(static_cast<int>(*p)) : std::nullopt;
    if (auto* p = std::any_cast<double>(&v))
        return std::isfinite(*p) ? std::optional<int>(static_cast<int>(*p)) : std::nullopt;
    const std::string* text = std::any_cast<std::string>(&v);
    std::string fromChars;
    if (!text) {
        // A C string is copied so that both kinds of text reach the parser the same way; a null
        // pointer counts as no value.
        if (auto* c = std::any_cast<const char*>(&v); c && *c) {
            fromChars = *c;
            text = &fromChars;
        }
    }
    if (!text) return std::nullopt;
    auto n = engine::Format::ParseInt(*text);
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
}

}  // namespace game
