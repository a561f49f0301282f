#pragma once

#include "game/merge/BuffAlertUI.h"

namespace game {

// The double-income dialog ("ALertUI/DoubleInComeAlertUI").
class DoubleInComeAlertUI : public BuffAlertUI {
public:
    static inline const std::string DialogId = "ALertUI/DoubleInComeAlertUI";
    static constexpr int AdId = AdsConst::Ad_double_income;

    // The activation button.
    void DoubleInComeClick() { Activate(); }

    const Settings& GetSettings() const override;
};

}  // namespace game
