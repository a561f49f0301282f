/*
 * Helpers for colours, fill materials, widget effects and rectangles. The two effect helpers write
 * straight into a UIEffect and raise its needRefresh flag, leaving the material and mesh work to
 * that component's Update.
 */
#include "game/framework/UIUtils.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "game/framework/UIEffect.h"

namespace game {

engine::Color UIUtils::HexColor2Color(std::string_view colorcode) {
    std::string_view code = colorcode;
    while (!code.empty() && code.front() == '#') code.remove_prefix(1);
    // Exactly one "#" is put back before parsing, so "ffdb39" and "##ffdb39" both reach FromHex as
    // "#ffdb39".
    if (auto color = engine::Color::FromHex(std::string("#").append(code))) return *color;
    engine::Log::Error("UIUtils.HexColor2Color: not a colour code: '" + std::string(colorcode) + "'");
    return engine::Color::White();
}

std::shared_ptr<engine::Material> UIUtils::GenerateNewFillColorMat(engine::Color color) {
    auto material = engine::Material::Create("UI/FillColorShader");
    if (!material) return nullptr;
    material->SetColor("_Color", color);
    material->SetInt("_StencilComp", 8);
    material->SetInt("_Stencil", 0);
    material->SetInt("_StencilOp", 0);
    material->SetInt("_StencilReadMask", 255);
    material->SetInt("_StencilWriteMask", 255);
    return material;
}

std::shared_ptr<engine::Material> UIUtils::GenerateNewFillColorMat(float r, float g, float b, float a) {
    return GenerateNewFillColorMat(engine::Color{r, g, b, a});
}

void UIUtils::AddOutlineEff(engine::SceneObject* gameObject, engine::Color outlineColor, int width) {
    if (!gameObject || !gameObject->GetComponent<engine::Graphic>()) return;
    // An existing effect is reused and only its outline fields change, so a fill set earlier
    // through AddFillColorEff stays in force.
    UIEffect* effect = gameObject->GetOrAddComponent<UIEffect>();
    effect->UseEffectOutline = true;
    effect->OutlineColor = outlineColor;
    effect->OutlineWidth = width;
    effect->needRefresh = true;
}

void UIUtils::AddFillColorEff(engine::SceneObject* gameObject, engine::Color fillColor) {
    if (!gameObject || !gameObject->GetComponent<engine::Graphic>()) return;
    UIEffect* effect = gameObject->GetOrAddComponent<UIEffect>();
    effect->UseEffectFillColor = true;
    effect->FillColor = fillColor;
    effect->needRefresh = true;
}

engine::Rect UIUtils::RectTransformToScreenSpace(const engine::RectTransform* transform) {
    if (!transform) return {};
    engine::Vector2 size = transform->Size();
    engine::Vector3 scale = transform->LossyScale();
    engine::Vector2 scaled{size.x * scale.x, size.y * scale.y};
    engine::Vector3 position = transform->Position();
    // The position is taken as the centre, so half the scaled size is subtracted. A 100 by 40
    // widget at scale 2 and position (50,50) gives x -50, y 10, width 200 and height 80.
    return {position.x - scaled.x / 2, position.y - scaled.y / 2, scaled.x, scaled.y};
}

}  // namespace game
