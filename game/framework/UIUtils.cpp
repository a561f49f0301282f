#include "game/framework/UIUtils.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "game/framework/UIEffect.h"

namespace game {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two hexadecimal digits at `at` as a fraction of 255; -1 when they are not hexadecimal.
float Channel(std::string_view code, size_t at) {
    int hi = HexDigit(code[at]);
    int lo = HexDigit(code[at + 1]);
    if (hi < 0 || lo < 0) return -1;
    return static_cast<float>(hi * 16 + lo) / 255.0f;
}
}  // namespace

engine::Color UIUtils::HexColor2Color(std::string_view colorcode) {
    std::string_view code = colorcode;
    while (!code.empty() && code.front() == '#') code.remove_prefix(1);
    if (code.size() == 6 || code.size() == 8) {
        float r = Channel(code, 0), g = Channel(code, 2), b = Channel(code, 4);
        float a = code.size() == 6 ? 1.0f : Channel(code, 6);
        if (r >= 0 && g >= 0 && b >= 0 && a >= 0) return {r, g, b, a};
    }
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
    return {position.x - scaled.x / 2, position.y - scaled.y / 2, scaled.x, scaled.y};
}

}  // namespace game
