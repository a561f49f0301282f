#pragma once

#include <string>

namespace game {

// Opens the system mail composer through the app's Java side.
class EmailHelper {
public:
    static void Show(const std::string& email, const std::string& subject);
};

}  // namespace game
