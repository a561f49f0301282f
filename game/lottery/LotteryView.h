#pragma once

#include <string>

#include "game/framework/UIWindow.h"

namespace game {

// The lottery page.
class LotteryView : public UIWindow {
public:
    // Stamps the lottery click time, then opens "Lottery/LotteryView" (cached) with {"extra_source": source}.
    static void ShowPage(const std::string& source);
    // Closes "Lottery/LotteryView".
    static void ClosePage();
};

}  // namespace game
