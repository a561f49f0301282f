/*
 * Turns guide target entries into screen rectangles and lays UI rects over them, with screen
 * coordinates as the common ground between different canvases and the world camera. The list form
 * of ScreenRectOf resolves each entry through the string form, which finds an object and passes it
 * to the object form. Results are snapshots, so a caller has to resolve and place again after a
 * target moves.
 */
#include "game/features/GuideTargets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/ScreenPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"

namespace game {

namespace {

// The smallest rectangle around both: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
engine::Rect Union(engine::Rect a, engine::Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::optional<engine::Rect> GuideTargets::ScreenRectOf(engine::SceneObject* object) {
    if (!object) return std::nullopt;
    if (engine::RectTransform* rt = object->GetRectTransform()) {
        if (engine::Canvas* canvas = engine::FindCanvas(object)) {
            engine::Canvas::ForceUpdateCanvases();
            return engine::RectTransformUtility::ScreenRect(rt, canvas->EventCamera());
        }
    }
    // Anything outside a canvas is seen through the main camera: a box collider gives its bounds,
    // other objects a zero-size rectangle at their position.
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return std::nullopt;
    float z = object->GetTransform()->Position().z;
    if (auto* box = object->GetComponent<engine::BoxCollider2D>()) {
        engine::Rect b = box->WorldBounds();
        engine::Vector3 lo = cam->WorldToScreenPoint({b.x, b.y, z});
        engine::Vector3 hi = cam->WorldToScreenPoint({b.x + b.width, b.y + b.height, z});
        return engine::Rect{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                            std::abs(hi.y - lo.y)};
    }
    engine::Vector3 p = cam->WorldToScreenPoint(object->GetTransform()->Position());
    return engine::Rect{p.x, p.y, 0, 0};
}

std::optional<engine::Rect> GuideTargets::ScreenRectOf(const std::string& entry) {
    if (entry.starts_with("#slot:")) {
        // The prefix is six characters long, so "#slot:3" leaves "3"; text that does not parse
        // gives no rectangle.
        auto index = engine::Format::ParseInt(std::string_view(entry).substr(6));
        MergeGame* board = MergeGame::Instance();
        ItemSlotUI* slot = board && index ? board->GetSlotUIFromIndex(static_cast<int>(*index)) : nullptr;
        return slot ? ScreenRectOf(slot->Owner()) : std::nullopt;
    }
    if (entry == "#floor") {
        BuildGame* scene = BuildGame::Instance();
        auto under = BuildGameLogic::Instance().GetBuildingUnderConstruction();
        Floor* floor = scene && under ? scene->GetFloorByData(under.get()) : nullptr;
        return floor ? ScreenRectOf(floor->Owner()) : std::nullopt;
    }
    return ScreenRectOf(engine::FindByPath(entry));
}

std::optional<engine::Rect> GuideTargets::ScreenRectOf(const std::vector<std::string>& entries) {
    std::optional<engine::Rect> all;
    for (const auto& e : entries) {
        auto r = ScreenRectOf(e);
        // Entries that do not resolve are skipped, so the result is empty only when none of them
        // does.
        if (!r) continue;
        all = all ? Union(*all, *r) : *r;
    }
    return all;
}

void GuideTargets::PlaceOver(engine::RectTransform* rect, engine::Rect screen) {
    if (!rect) return;
    engine::SceneObject* o = rect->Owner();
    engine::Vector3 lo = ScreenToWorld(o, screen.Min());
    engine::Vector3 hi = ScreenToWorld(o, screen.Max());
    engine::Vector3 scale = rect->LossyScale();
    // With both anchors at one point, sizeDelta is the size itself. It is in local units, hence
    // the division by scale: a world width of 300 at scale 1.5 gives 200.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = {scale.x != 0 ? (hi.x - lo.x) / scale.x : 0,
                       scale.y != 0 ? (hi.y - lo.y) / scale.y : 0};
    // SetPosition places the pivot, not the corner: a left edge at 100, width 300 and pivot 0.5
    // give x = 250.
    engine::Vector3 at{lo.x + (hi.x - lo.x) * rect->pivot.x, lo.y + (hi.y - lo.y) * rect->pivot.y, lo.z};
    rect->SetPosition(at);
}

engine::Vector3 GuideTargets::ScreenToWorld(engine::SceneObject* inCanvasOf, engine::Vector2 screen) {
    engine::Canvas* canvas = inCanvasOf ? engine::FindCanvas(inCanvasOf) : nullptr;
    // Without a canvas, screen coordinates pass through unchanged with z = 0; WorldToScreen does
    // the reverse, so the two still match.
    if (!canvas) return {screen.x, screen.y, 0};
    return canvas->ScreenToWorldPoint(screen);
}

engine::Vector2 GuideTargets::WorldToScreen(engine::SceneObject* inCanvasOf, engine::Vector3 world) {
    engine::Canvas* canvas = inCanvasOf ? engine::FindCanvas(inCanvasOf) : nullptr;
    if (!canvas) return {world.x, world.y};
    return canvas->WorldToScreenPoint(world);
}

}  // namespace game
