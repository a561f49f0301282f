#pragma once

#include <string>

namespace game {

// Reads A/B parameters: from the SDK, or against the beta server from the stored overrides
// "DEBUG_" + name (DebugTessik). Main thread.
class ABWrapper {
public:
    static ABWrapper& GetInstance();

    // Starts the beta server's override fetch (DebugTessik::TryFetch).
    void Init();
    // Tells the SDK the player entered the experiment (also against the beta server).
    void Trigger(const std::string& divName);
    std::string GetParamStringValue(const std::string& paramName, const std::string& defaultValue);
    // A value that is not a decimal integer (surrounding blanks and a sign allowed) is logged and answers
    // the default.
    int GetParamIntValue(const std::string& paramName, int defaultValue);
    // "true" or "false" in any letter case; anything else is logged and answers the default.
    bool GetParamBoolValue(const std::string& paramName, bool defaultValue);

    // The readings of a parameter's text; a text that does not parse is logged and gives the default.
    static int ParseIntValue(const std::string& paramName, const std::string& text, int defaultValue);
    static bool ParseBoolValue(const std::string& paramName, const std::string& text, bool defaultValue);

private:
    ABWrapper() = default;
};

}  // namespace game
