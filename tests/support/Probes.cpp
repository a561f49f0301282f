#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/io/Settings.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/net/CommonConfigManager.h"
#include "game/tower/Entry.h"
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

sim::android::UsageEvent LastUsage(std::string_view path) {
    const auto& events = sim::android::PlatformRecord::UsageEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (path.empty() || it->path == path) return *it;
    ADD_FAILURE() << "no usage record" << (path.empty() ? std::string() : " of " + std::string(path));
    return {};
}

int UsageCount(std::string_view path) {
    int n = 0;
    for (const auto& e : sim::android::PlatformRecord::UsageEvents()) n += e.path == path;
    return n;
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

bool StepUntil(Harness& harness, const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Harness::kFrame) && !done(); ++i) harness.Frames(1);
    return done();
}

void StoreAgreement() {
    engine::Settings::SetInt(game::Entry::KEY_AGREEMENT,
                             game::CommonConfigManager::GetInstance().commonConfigWithFallback().version);
}

void StoreGuideFinished() {
    engine::Settings::SetInt("IsGuideFinishKey", 1);
}

}  // namespace test
