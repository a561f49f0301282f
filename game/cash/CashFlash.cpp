/*
 * Moves the icon once at start, then whenever the summed frame time reaches `time`.
 */
#include "game/cash/CashFlash.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr int kPlaces = 8;

}  // namespace

void CashFlash::Describe(engine::FieldVisitor& v) {
    v("imageIcon", imageIcon);
    v("time", time);
}

void CashFlash::Start() {
    Step();
}

void CashFlash::Update(float dt) {
    timer += dt;
    if (timer < time) return;
    // The excess is dropped, so a long frame still makes a single step.
    timer = 0;
    Step();
}

void CashFlash::Step() {
    // 0 and 8 both lead to 1.
    index = index >= kPlaces ? 1 : index + 1;
    if (imageIcon)
        imageIcon->Owner()->GetTransform()->SetLocalPosition({21.0f * index - 92.0f, -12.0f, 0.0f});
}

}  // namespace game
