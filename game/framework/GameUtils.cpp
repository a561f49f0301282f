/*
 * Static helpers without state of their own, covering object lookup, numerals, time, text checks,
 * deferred calls, scale tweens and XML attributes. The file-local functions carry the recursive
 * work, while the public methods add null checks or narrower types around them. The text checks
 * return false at the first failed test, and later steps rely on what earlier ones established.
 * Text is taken as UTF-8, so the checks that concern characters rather than bytes decode it first.
 */
#include "game/framework/GameUtils.h"

#include <iconv.h>

#include <array>
#include <cmath>

#include "engine/core/Network.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

// Needs a non-null parent; both public overloads check that before calling. The recursion ends at
// objects without children, where the loop has nothing to visit.
engine::SceneObject* DeepFind(const engine::SceneObject* parent, std::string_view targetName) {
    if (engine::SceneObject* direct = parent->FindChild(targetName)) return direct;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (engine::SceneObject* found = DeepFind(parent->Child(i), targetName)) return found;
    return nullptr;
}

constexpr std::array<const char*, 10> kDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// Unit by the number of decimal digits; 8 digits or more take none.
constexpr std::array<const char*, 8> kUnits = {"", "", "十", "百", "千", "万", "十", "百"};

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.rfind(prefix, 0) == 0;
}
bool EndsWith(const std::string& s, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap around for a suffix
    // longer than the string.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Writes the leading digit and its unit, then recurses on the remaining digits. For 15: 一, then 十
// for two digits, then 五 for the rest, giving 一十五, which the last step shortens to 十五.
std::string ChineseNumeral(int64_t number) {
    const std::string text = std::to_string(number);
    const char first = text[0];
    std::string result = first >= '1' && first <= '9' ? kDigits[first - '0'] : kDigits[0];
    // A single digit ends the recursion, and returning here keeps a plain 0 as 零 instead of having
    // it trimmed below.
    if (text.size() == 1) return result;
    if (text.size() < kUnits.size()) result += kUnits[text.size()];
    // The remaining digits as a number (leading zeros drop out).
    int64_t rest = 0;
    // For 105 the remaining text "05" becomes 5, so the recursion adds 五 and no 零 for the empty
    // tens place.
    for (size_t i = 1; i < text.size(); ++i) rest = rest * 10 + (text[i] - '0');
    result += ChineseNumeral(rest);
    // Every result here has two characters or more.
    const std::string zero = kDigits[0];
    while (EndsWith(result, zero)) result.erase(result.size() - zero.size());
    // For 10 the text is 一十零, then 一十 after the trim, and here it becomes 十.
    if (StartsWith(result, "一十")) {
        while (StartsWith(result, "一")) result.erase(0, std::string_view("一").size());
    }
    return result;
}

}  // namespace

engine::SceneObject* GameUtils::DeepFindChild(const engine::SceneObject* parent,
                                              std::string_view targetName) {
    return parent ? DeepFind(parent, targetName) : nullptr;
}

engine::Transform* GameUtils::DeepFindChild(const engine::Transform* parent, std::string_view targetName) {
    if (!parent) return nullptr;
    engine::SceneObject* found = DeepFind(parent->Owner(), targetName);
    return found ? found->GetTransform() : nullptr;
}

std::string GameUtils::NumberToChinese(int number) {
    return ChineseNumeral(number);
}

bool GameUtils::NetworkAvailable() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

int64_t GameUtils::GetNowUnixTimeStamp() {
    // Whole seconds, truncated toward zero, in 64 bits (no saturation in 2038).
    int64_t ms = engine::Clock::UnixMillis();
    // For example, 1999 ms gives 1.
    return ms / 1000;
}

engine::DateTime GameUtils::GetDateTimeFromTimeStamp(int64_t unixDateTime) {
    return engine::Clock::ToLocal(unixDateTime);
}

// Starts with one or more "1", one or more of "6,835", then nine digits (what may follow is not looked at).
bool GameUtils::isPhoneNumIllegal(std::string_view phoneNumText) {
    const std::string_view text = phoneNumText;
    size_t ones = 0;
    while (ones < text.size() && text[ones] == '1') ++ones;
    // At least one leading "1" is required, so the empty text also ends here.
    if (ones == 0) return false;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto marked = [](char c) { return c == '6' || c == ',' || c == '8' || c == '3' || c == '5'; };
    // Tries the shortest run of marked characters first and lengthens it only when nine digits do
    // not follow. In "13,812345678" the run "3" is followed by a comma and fails; the run "3," is
    // followed by 812345678 and succeeds.
    for (size_t end = ones; end < text.size() && marked(text[end]); ++end) {
        size_t from = end + 1;
        // A longer run leaves even fewer characters, so there is no point in going on.
        if (from + 9 > text.size()) break;
        size_t d = 0;
        while (d < 9 && digit(text[from + d])) ++d;
        if (d == 9) return true;
    }
    return false;
}

bool GameUtils::CheckIDCard18(std::string_view idNumber) {
    const std::u32string chars = engine::Utf8::Decode(idNumber);
    // Counts characters, not bytes. It also guarantees that chars[17] exists for the final
    // comparison.
    if (chars.size() < 18) return false;
    // The first 17 characters: a number of at least 10^16.
    auto first17 = engine::Format::ParseInt(engine::Utf8::Substr(idNumber, 0, 17));
    // The lower bound rules out a leading zero: 10^16 is the smallest number with 17 digits.
    if (!first17 || *first17 < 10000000000000000LL) return false;
    // The whole text, with x and X as 0, must be a number.
    std::string withZeros(idNumber);
    // The check character may be x, which would make the numeric parse fail; the 0 stands in for
    // it in this test only.
    for (char& c : withZeros)
        if (c == 'x' || c == 'X') c = '0';
    if (!engine::Format::ParseInt(withZeros)) return false;
    // ASCII from here on: the first 17 characters are digits.
    static constexpr std::string_view provinces =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x8"
        "2x91";
    // The x between the codes stops a match across two neighbours: without it, 66 would be found
    // where 46 and 61 meet.
    if (provinces.find(idNumber.substr(0, 2)) == std::string_view::npos) return false;
    // Characters 6 to 13, counted from zero, hold the birth date: 19900101 becomes 1990-01-01, and
    // parsing it rejects impossible months and days.
    std::string birth = std::string(idNumber.substr(6, 4)) + "-" + std::string(idNumber.substr(10, 2)) + "-" +
                        std::string(idNumber.substr(12, 2));
    if (!engine::Format::ParseDate(birth, "yyyy-MM-dd")) return false;
    static constexpr std::array<int, 17> weights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr std::array<char32_t, 11> checks = {U'1', U'0', U'x', U'9', U'8', U'7',
                                                        U'6', U'5', U'4', U'3', U'2'};
    int sum = 0;
    // Subtracting '0' is valid because the first 17 characters have already parsed as a number.
    for (size_t i = 0; i < 17; ++i) sum += weights[i] * (idNumber[i] - '0');
    char32_t last = chars[17];
    // The table holds a lower-case x, so a capital X is folded before comparing.
    if (last == U'X') last = U'x';
    // The remainder picks the expected character: a sum of 200 leaves 2, since 200 = 18 * 11 + 2,
    // and checks[2] is x.
    return checks[sum % 11] == last;
}

// Stops at the first character outside the range, so digits, Latin letters and punctuation make
// the result false.
bool GameUtils::IsChinese(std::string_view str_chinese) {
    for (char32_t c : engine::Utf8::Decode(str_chinese))
        if (c < 0x4E00 || c > 0x9FA5) return false;
    return true;
}

bool GameUtils::IsChineseGB2312(std::string_view str_chinese) {
    if (str_chinese.empty()) return true;
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    // Without a converter nothing can be tested, and a non-empty text counts as not GB2312.
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    bool all = true;
    size_t pos = 0;
    while (all && pos < str_chinese.size()) {
        size_t start = pos;
        engine::Utf8::Next(str_chinese, pos);
        std::string one(str_chinese.substr(start, pos - start));
        char out[8];
        char* in = one.data();
        size_t inLeft = one.size();
        char* outPtr = out;
        size_t outLeft = sizeof(out);
        // Puts the converter back into its initial state, so a failed or partial conversion cannot
        // affect this character.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // Three conditions: no conversion error, all input consumed, and exactly two bytes
        // written. An ASCII letter converts without error but writes one byte, so it fails the
        // last one.
        all = r != static_cast<size_t>(-1) && inLeft == 0 && sizeof(out) - outLeft == 2;
    }
    iconv_close(cd);
    return all;
}

// With a null component the action is dropped without being run.
void GameUtils::DoNextFrame(engine::Component* b, std::function<void()> method) {
    if (b) b->StartRoutine(NextFrame(std::move(method)));
}

// The action is taken by value, so the routine owns it while suspended, after the caller's own
// function object may be gone.
engine::Routine GameUtils::NextFrame(std::function<void()> method) {
    co_await engine::EndOfFrame();
    method();  // an empty action fails here, ending the routine
    co_await engine::NextFrame();
}

void GameUtils::AddScaleLoopAnim(engine::Transform* node, float scale) {
    if (!node) return;
    // Ends an earlier pulse first; otherwise two endless tweens would write the same scale.
    engine::TweenManager::Kill(node);
    engine::Tweens::Scale(node, 1.0f, 0.0f);
    engine::Tweens::Scale(node, engine::Vector3{scale, scale, scale}, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetAutoKill(false);
}

void GameUtils::RemoveScaleLoopAnim(engine::Transform* node) {
    if (!node) return;
    engine::TweenManager::Kill(node);
    // Killing the pulse can leave the node at any scale between the two ends, so it is set back to
    // 1.
    engine::Tweens::Scale(node, 1.0f, 0.0f);
}

// An attribute that is present but empty gives an empty string, not nullopt. With a repeated name
// the first one wins.
std::optional<std::string> GameUtils::TryGetValueFromAttr(const pugi::xml_node& node,
                                                          std::string_view attrKey) {
    for (pugi::xml_attribute attr : node.attributes())
        if (attrKey == attr.name()) return std::string(attr.value());
    return std::nullopt;
}

float GameUtils::TryGetFloatValueFromAttr(const pugi::xml_node& node, std::string_view attrKey,
                                          float defaultValue) {
    auto text = TryGetValueFromAttr(node, attrKey);
    if (!text) return defaultValue;
    auto v = engine::Format::ParseDouble(*text);
    // A missing attribute and one that does not parse both end in the default, so the caller
    // cannot tell them apart.
    return v ? static_cast<float>(*v) : defaultValue;
}

void GameUtils::Log(std::string_view) {}
void GameUtils::Log(const engine::Object*) {}
void GameUtils::LogError(std::string_view) {}
void GameUtils::LogError(const engine::Object*) {}

}  // namespace game
