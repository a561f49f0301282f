/*
 * Gives tests a player's view of the running game: the texts on screen, the toast text, the
 * recorded usage events, and ways to run frames until something happens. Texts are taken from a
 * freshly built list of draw commands, so they follow what is painted and not what the scene
 * objects hold. Toasts and usage events live in state shared by the whole process, so a count
 * depends on what was recorded earlier. Of the two waiting functions, one is bounded by real time
 * and the other by a number of frames.
 */
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/io/Settings.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/net/CommonConfigManager.h"
#include "game/tower/Entry.h"
#include "tests/support/Harness.h"

namespace test {

namespace {

// The bounds of a drawn shape, top-left origin.
engine::Rect BoundsOf(const engine::DrawCommand& c) {
    // The first vertex seeds the bounds below, so a shape without vertices has to leave here with
    // a zero rectangle.
    if (c.vertices.empty()) return {};
    float x0 = c.vertices[0].position.x, x1 = x0, y0 = c.vertices[0].position.y, y1 = y0;
    for (const engine::DrawVertex& v : c.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// An opaque shape: every vertex at least nine tenths opaque.
bool Opaque(const engine::DrawCommand& c) {
    // all_of is true for an empty range; without this check a shape with no vertices would count
    // as opaque.
    if (c.kind != engine::DrawCommand::Kind::Geometry || c.vertices.empty()) return false;
    return std::all_of(c.vertices.begin(), c.vertices.end(),
                       [](const engine::DrawVertex& v) { return v.color.a >= 0.9f; });
}

// Points on the edge count as inside.
bool Contains(const engine::Rect& r, engine::Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

std::vector<std::string> SeenTextsIn(engine::SceneObject* object) {
    std::vector<std::string> out;
    engine::RectTransform* rt = object ? object->GetRectTransform() : nullptr;
    engine::Canvas* canvas = object ? engine::FindCanvas(object) : nullptr;
    if (!rt || !canvas) return out;
    engine::Canvas::ForceUpdateCanvases();
    const float height = 1920;
    // Draw commands measure y from the top of the screen, rectangles on the screen from the bottom.
    engine::Rect area = engine::RectTransformUtility::ScreenRect(rt, canvas->EventCamera());
    // A rectangle 100 high whose lower edge is 200 above the bottom gets y = 1920 - 300 = 1620.
    area.y = height - (area.y + area.height);
    const std::vector<engine::DrawCommand> commands = engine::DrawList::Build(1080, static_cast<int>(height));
    for (size_t i = 0; i < commands.size(); ++i) {
        const engine::DrawCommand& c = commands[i];
        if (c.kind != engine::DrawCommand::Kind::Text || c.color.a <= 0.01f) continue;
        engine::Vector2 centre{c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
        if (!Contains(area, centre)) continue;
        bool hidden = false;
        // Later commands are painted on top, so the search starts after the text. One point
        // decides: a shape over half of the text that misses its centre leaves it seen.
        for (size_t j = i + 1; j < commands.size() && !hidden; ++j)
            hidden = Opaque(commands[j]) && Contains(BoundsOf(commands[j]), centre);
        if (hidden) continue;
        std::string text;
        for (const auto& line : c.lines)
            for (const auto& run : line)
                if (run.color.a > 0.01f) text += run.text;
        if (!text.empty()) out.push_back(text);
    }
    return out;
}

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
    // ADD_FAILURE does not stop the test, so an empty record still goes back to the caller.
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
        // The condition is asked before the clock, so one that already holds succeeds without
        // running a frame.
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness.Frames(1);
        // Asking again avoids a needless sleep after the last frame; `done` can run twice a round,
        // so it must bear repeated calls.
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool StepUntil(Harness& harness, const std::function<bool()>& done, double seconds) {
    // The time becomes a whole number of frames: were a frame 0.25 s, one second would allow 4.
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
