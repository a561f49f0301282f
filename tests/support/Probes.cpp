#include "tests/support/Probes.h"

#include <chrono>
#include <thread>

#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "tests/support/Harness.h"

namespace test {

std::string Toast() {
    auto& view = game::UIManager::GetInstance().infoView;
    return view && view->ShowingToastBox() ? view->toastBoxContent : std::string();
}

std::string LastToast() {
    auto& view = game::UIManager::GetInstance().infoView;
    return view ? view->toastBoxContent : std::string();
}

void ClearToast() {
    if (auto& view = game::UIManager::GetInstance().infoView) view->toastBoxContent.clear();
}

std::vector<sim::android::UsageEvent> Usage(std::string_view path) {
    std::vector<sim::android::UsageEvent> out;
    for (auto& e : sim::android::PlatformRecord::UsageEvents())
        if (e.path == path) out.push_back(e);
    return out;
}

bool RunUntil(Harness& harness, const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness.Frames(1);
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
