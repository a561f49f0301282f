/*
 * Fetches A/B parameter texts from one of two sources and turns them into typed values. The int
 * and bool getters write their default as text, go through GetParamStringValue and parse what
 * comes back, so the choice of source is made in one place. The parsers are static and need no
 * source.
 */
#include "game/platform/ABWrapper.h"

#include <cctype>
#include <limits>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/net/Orvane/ABTest.h"
#include "game/net/Orvane/Orvane.h"
#include "game/platform/DebugTessik.h"

namespace game {

ABWrapper& ABWrapper::GetInstance() {
    static ABWrapper _instance;
    return _instance;
}

void ABWrapper::Init() {
    DebugTessik::GetInstance().TryFetch();
}

void ABWrapper::Trigger(const std::string& divName) {
    Orvane::Orvane::Instance().ABTest().triggerDiversion(divName);
}

std::string ABWrapper::GetParamStringValue(const std::string& paramName, const std::string& defaultValue) {
    // The source is chosen anew on each read, so a change of the debug state takes effect at the
    // next call.
    if (DebugTessik::GetInstance().Enable()) {
        return DebugTessik::GetInstance().GetParamStringValue(paramName, defaultValue);
    }
    return Orvane::Orvane::Instance().ABTest().GetParamStringValue(paramName, defaultValue);
}

int ABWrapper::GetParamIntValue(const std::string& paramName, int defaultValue) {
    // The default makes a round trip: 5 goes out as "5" and parses back to 5, so an absent
    // parameter logs no error.
    return ParseIntValue(paramName, GetParamStringValue(paramName, std::to_string(defaultValue)),
                         defaultValue);
}

bool ABWrapper::GetParamBoolValue(const std::string& paramName, bool defaultValue) {
    return ParseBoolValue(paramName, GetParamStringValue(paramName, defaultValue ? "True" : "False"),
                          defaultValue);
}

int ABWrapper::ParseIntValue(const std::string& paramName, const std::string& text, int defaultValue) {
    auto value = engine::Format::ParseInt(text);
    // The parsed number is range-checked before the cast: "3000000000" does not fit a 32-bit int,
    // so it is logged and the default returned.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        engine::Log::Error("ABWrapper.GetParamIntValue, " + paramName + " is not a number: \"" + text + "\"");
        return defaultValue;
    }
    return static_cast<int>(*value);
}

bool ABWrapper::ParseBoolValue(const std::string& paramName, const std::string& text, bool defaultValue) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    // Text of blanks only has no first character to start from and becomes empty, which matches
    // neither word. " TRUE\n" becomes "true".
    std::string lower = begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    engine::Log::Error("ABWrapper.GetParamBoolValue, " + paramName + " is not a boolean: \"" + text + "\"");
    return defaultValue;
}

}  // namespace game
