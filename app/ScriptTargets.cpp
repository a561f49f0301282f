#include "app/ScriptTargets.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/features/GuideTargets.h"
#include "game/framework/UIManager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/Floor.h"
#include "game/tower/NewFloorButton.h"

namespace app {

namespace {

// "#floor": the floor under construction; "#newfloor": the build button of the next floor's site.
engine::SceneObject* TowerTarget(std::string_view name) {
    game::BuildGame* scene = game::BuildGame::Instance();
    if (!scene) return nullptr;
    if (name == "#floor") {
        auto under = game::BuildGameLogic::Instance().GetBuildingUnderConstruction();
        game::Floor* floor = under ? scene->GetFloorByData(under.get()) : nullptr;
        return floor ? floor->Owner() : nullptr;
    }
    // The site takes no tap while a dialog is open, so it is no target then.
    if (game::UIManager::GetInstance().GetShowingWindowsCount() > 0) return nullptr;
    for (const auto& wait : scene->waitBuilding)
        if (auto* button = wait ? wait->Owner()->GetComponentInChildren<game::NewFloorButton>() : nullptr)
            return button->Owner();
    return nullptr;
}

// A point of a tower object that a tap gives to the object itself: its centre unless a bubble, a panel
// or another world target lies over it there, then the nearest such point of its box, as a player taps
// beside what is in the way. Its centre when none is free.
std::optional<engine::Vector2> UncoveredPoint(engine::SceneObject* target) {
    auto rect = target ? game::GuideTargets::ScreenRectOf(target) : std::nullopt;
    if (!rect) return std::nullopt;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return rect->Center();
    auto takes = [&](engine::Vector2 p) {
        // Over the tower only its touch surface may be: bubbles and panels are UI above it.
        auto ui = events->RaycastUi(p);
        if (!ui.empty() && !ui.front().gameObject->GetComponent<game::BuildGameTouchHandler>()) return false;
        auto hits = events->RaycastWorld(p);
        return !hits.empty() && engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(
                                    hits.front().gameObject.Get()) == target;
    };
    // Bubbles drift: the point keeps a margin, so that one a few frames away does not reach it.
    constexpr float kMargin = 40;
    auto free = [&](engine::Vector2 p) {
        return takes(p) && takes({p.x - kMargin, p.y}) && takes({p.x + kMargin, p.y}) &&
               takes({p.x, p.y - kMargin}) && takes({p.x, p.y + kMargin});
    };
    constexpr int kGrid = 9;  // points a side, over the inner 80 % of the box
    std::vector<engine::Vector2> points;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j)
            points.push_back({rect->x + rect->width * (0.1f + 0.8f * i / (kGrid - 1)),
                              rect->y + rect->height * (0.1f + 0.8f * j / (kGrid - 1))});
    const engine::Vector2 centre = rect->Center();
    std::stable_sort(points.begin(), points.end(), [&](engine::Vector2 a, engine::Vector2 b) {
        auto d = [&](engine::Vector2 p) {
            return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
        };
        return d(a) < d(b);
    });
    for (engine::Vector2 p : points)
        if (free(p)) return p;
    return centre;
}

// "#bubble:card" / "#bubble:redpacket": the tower's shown bubble of that kind (both kinds share one object
// name, so it is found by its component).
std::optional<engine::Vector2> BubbleTarget(std::string_view kind) {
    game::BubbleType type;
    if (kind == "card") {
        type = game::BubbleType::Card;
    } else if (kind == "redpacket") {
        type = game::BubbleType::RedPacket;
    } else {
        return std::nullopt;
    }
    game::BuildGameBubbleManager* manager = game::BuildGameBubbleManager::Instance();
    if (!manager) return std::nullopt;
    for (game::BuildGameBubble* b : manager->Owner()->GetComponentsInChildren<game::BuildGameBubble>()) {
        if (b->free || b->Collected() || b->currentBubbleType != type) continue;
        if (auto rect = game::GuideTargets::ScreenRectOf(b->Owner())) return rect->Center();
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vector2> ScriptTarget(const std::string& target) {
    if (target.starts_with("#bubble:")) return BubbleTarget(std::string_view(target).substr(8));
    if (target == "#floor" || target == "#newfloor") return UncoveredPoint(TowerTarget(target));
    if (auto rect = game::GuideTargets::ScreenRectOf(target)) return rect->Center();
    return std::nullopt;
}

}  // namespace app
