#pragma once

#include <string>

namespace game {

// The player's consent to the privacy terms, kept in the stored setting "GDPR_ACCEPTED" (1 true, 0
// false; default false). Nothing clears it.
class GdprManager {
public:
    static inline const std::string KEY_GDPR_ACCEPTED = "GDPR_ACCEPTED";

    static bool isGdprAccepted();
    static void SetIsGdprAccepted(bool accepted);
};

}  // namespace game
