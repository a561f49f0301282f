#pragma once

#include "game/merge/BuffAlertUI.h"

namespace game {

// The auto-merge dialog ("ALertUI/AutoMergeAlertUI").
class AutoMergeAlertUI : public BuffAlertUI {
public:
    static inline const std::string DialogId = "ALertUI/AutoMergeAlertUI";
    static constexpr int AdId = AdsConst::Ad_auto_merge;

    // The activation button.
    void AddAutoMergeClick() { Activate(); }

    const Settings& GetSettings() const override;
};

}  // namespace game
