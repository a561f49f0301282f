#pragma once

namespace game {

// Personalised recommendations on: the stored bool "SWITCH_PERSONAL_IS_OPEN" (1/0), true by default.
class SwitchPersonalController {
public:
    static constexpr const char* SWITCH_PERSONAL_IS_OPEN = "SWITCH_PERSONAL_IS_OPEN";
    static bool PersonalIsOpen();
    static void SetPersonalIsOpen(bool open);
};

}  // namespace game
