/*
 * Exposes the mask's image reference to the engine's field visitor.
 */
#include "game/framework/LoadingView.h"

#include "engine/scene/Field.h"
#include "engine/ui/Image.h"

namespace game {

void LoadingView::Describe(engine::FieldVisitor& v) {
    v("loading", loading);
}

}  // namespace game
