/*
 * Tests a screen point against the collected graphics and appends one result per hit, with the
 * data needed to sort and deliver events.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

void UiRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    auto graphics = Canvas::CollectGraphics();
    // Walks the collected list backwards, so the graphics at its end are reported first. Earlier
    // contents of results are kept.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->RaycastTarget()) continue;
        const IPointerCamera* cam = it->canvas->EventCamera();
        if (!g->Raycast(screenPosition, cam)) continue;
        RaycastResult r;
        r.gameObject = g->Owner();
        r.module = g;
        r.camera = it->canvas->EventCameraComponent();
        r.source = RaycastResult::Source::Ui;
        r.screenPosition = screenPosition;
        auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(g->GetRectTransform(),
                                                                              screenPosition, cam);
        // If the point cannot be projected onto the rectangle's plane, the screen position stands
        // in with z = 0.
        r.worldPosition = world ? *world : Vector3{screenPosition.x, screenPosition.y, 0};
        r.sortingOrder = it->sortingOrder;
        r.depth = it->order;
        results.push_back(std::move(r));
    }
}

}  // namespace engine
