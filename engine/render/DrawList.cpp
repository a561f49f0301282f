#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

namespace {

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

struct Frame {
    int width;
    int height;
    Vector2 ToTopLeft(Vector3 screen) const { return {screen.x, static_cast<float>(height) - screen.y}; }
};

Rect Bounds(const Vector2* points, int n) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void ForEachActive(const std::function<void(SceneObject*)>& fn) {
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (!o->ActiveInHierarchy()) return;
        fn(o);
        for (int i = 0; i < o->ChildCount(); ++i) walk(o->Child(i));
    };
    for (Scene* scene : SceneManager::LoadedScenes())
        for (SceneObject* root : scene->Roots()) walk(root);
}

void AddQuad(DrawCommand& cmd, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
    int base = static_cast<int>(cmd.vertices.size());
    for (int i = 0; i < 4; ++i) cmd.vertices.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(base + i);
}

// A placeholder carries a text: its own label, else its name unless the atlas coloured it.
bool PlaceholderLabelled(const Sprite& sprite) {
    return !sprite.placeholderLabel.empty() || !sprite.placeholderColor;
}
const std::string& PlaceholderLabel(const Sprite& sprite) {
    return sprite.placeholderLabel.empty() ? sprite.name : sprite.placeholderLabel;
}

// A placeholder's name, when its panel is tall enough to read it.
void AddLabel(std::vector<DrawCommand>& out, const std::string& name, Rect rect, Color panel,
              const std::optional<Rect>& clip, const std::string& source) {
    if (name.empty() || rect.height < 14 || rect.width < 14) return;
    DrawCommand label;
    label.kind = DrawCommand::Kind::Label;
    label.label = name;
    label.rect = rect;
    float luminance = 0.299f * panel.r + 0.587f * panel.g + 0.114f * panel.b;
    label.color = luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, panel.a} : Color{1, 1, 1, panel.a};
    label.clip = clip;
    label.source = source;
    out.push_back(std::move(label));
}

struct SpriteItem {
    SpriteRenderer* renderer;
    int key;
    float z;
    int order;
};

void DrawSprites(std::vector<DrawCommand>& out, const Camera& camera, const Frame& frame) {
    std::vector<SpriteItem> items;
    int order = 0;
    ForEachActive([&](SceneObject* o) {
        for (SpriteRenderer* r : o->GetComponents<SpriteRenderer>()) {
            ++order;
            if (!r->IsActiveAndEnabled() || !r->sprite || !camera.SeesLayer(o->Layer())) continue;
            items.push_back({r, r->SortingKey(), r->GetTransform()->Position().z, order});
        }
    });
    std::stable_sort(items.begin(), items.end(), [](const SpriteItem& a, const SpriteItem& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.z != b.z) return a.z > b.z;
        return a.order < b.order;
    });
    for (const SpriteItem& item : items) {
        SpriteRenderer* r = item.renderer;
        Vector3 world[4];
        r->GetWorldCorners(world);
        Vector2 screen[4];
        for (int i = 0; i < 4; ++i) screen[i] = frame.ToTopLeft(camera.WorldToScreenPoint(world[i]));
        Rect bounds = Bounds(screen, 4);
        if (bounds.x > frame.width || bounds.y > frame.height || bounds.x + bounds.width < 0 ||
            bounds.y + bounds.height < 0)
            continue;
        const Sprite& sprite = *r->sprite;
        Vector4 uv = sprite.OuterUV();
        float u0 = uv.x, v0 = uv.y, u1 = uv.z, v1 = uv.w;
        if (r->flipX) std::swap(u0, u1);
        if (r->flipY) std::swap(v0, v1);
        Vector2 uvs[4] = {{u0, 1 - v0}, {u0, 1 - v1}, {u1, 1 - v1}, {u1, 1 - v0}};
        Color color = r->color;
        if (const auto& material = r->SharedMaterial()) {
            if (material->HasColor("_Color")) color = Mul(color, material->GetColor("_Color"));
            // A progress material (a bar) shows that fraction of the sprite from its left edge.
            if (material->HasFloat("_Progress")) {
                float t = std::clamp(material->GetFloat("_Progress"), 0.0f, 1.0f);
                screen[2] = Vector2::Lerp(screen[1], screen[2], t);
                screen[3] = Vector2::Lerp(screen[0], screen[3], t);
                uvs[2] = Vector2::Lerp(uvs[1], uvs[2], t);
                uvs[3] = Vector2::Lerp(uvs[0], uvs[3], t);
                bounds = Bounds(screen, 4);
            }
        }
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Geometry;
        cmd.source = r->Owner()->Name();
        if (sprite.IsPlaceholder()) {
            color = Mul(color, DrawList::PlaceholderColor(sprite));
        } else {
            cmd.texture = sprite.texture;
        }
        AddQuad(cmd, screen, uvs, color);
        out.push_back(std::move(cmd));
        if (sprite.IsPlaceholder() && PlaceholderLabelled(sprite))
            AddLabel(out, PlaceholderLabel(sprite), bounds, color, std::nullopt, r->Owner()->Name());
    }
}

// Screen corners of a rectangle through the canvas that draws it.
void ScreenCorners(const RectTransform* rt, const Canvas* root, const Camera* camera, const Frame& frame,
                   Vector2 (&out)[4]) {
    Vector3 world[4];
    rt->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) {
        Vector3 s = root->renderMode == CanvasRenderMode::WorldSpace && camera
                        ? camera->WorldToScreenPoint(world[i])
                        : Vector3(root->WorldToScreenPoint(world[i]));
        out[i] = frame.ToTopLeft(s);
    }
}

std::optional<Rect> MaskClip(const Graphic* g, const Canvas* root, const Camera* camera, const Frame& frame) {
    std::optional<Rect> clip;
    for (const SceneObject* o = g->Owner()->Parent(); o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            std::string_view type = c->TypeName();
            if ((type != "Mask" && type != "RectMask2D") || !c->IsActiveAndEnabled()) continue;
            if (const RectTransform* rt = o->GetRectTransform()) {
                Vector2 corners[4];
                ScreenCorners(rt, root, camera, frame, corners);
                clip = Intersect(clip, Bounds(corners, 4));
            }
        }
    }
    return clip;
}

void DrawText(std::vector<DrawCommand>& out, Text& text, const Canvas* root, const Camera* camera, Color tint,
              const std::optional<Rect>& clip, const Frame& frame) {
    if (text.GetText().empty()) return;
    RectTransform* rt = text.GetRectTransform();
    if (!rt) return;
    Rect local = rt->GetRect();
    if (local.width <= 0 || local.height <= 0) return;
    Vector2 corners[4];
    ScreenCorners(rt, root, camera, frame, corners);
    float scale = Vector2::Distance(corners[1], corners[0]) / local.height;
    if (!(scale > 0)) return;
    float size = static_cast<float>(text.FittedFontSize());
    auto runs = text.Runs(size);
    std::optional<float> wrap;
    if (text.HorizontalOverflow() == HorizontalWrapMode::Wrap) wrap = local.width;
    auto lines = TextMetrics::Lines(runs, wrap);
    if (text.VerticalOverflow() == VerticalWrapMode::Truncate) {
        float used = 0;
        size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            float lineSize = 0;
            for (const auto& run : lines[keep]) lineSize = std::max(lineSize, run.size);
            used += TextMetrics::LineHeight(lineSize > 0 ? lineSize : size, text.LineSpacing());
            if (keep > 0 && used > local.height + 0.5f) break;
        }
        lines.resize(keep);
    }
    for (auto& line : lines)
        for (auto& run : line) run.size *= scale;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.rect = Bounds(corners, 4);
    cmd.lines = std::move(lines);
    cmd.lineHeightScale = text.LineSpacing();
    cmd.alignment = text.Alignment();
    cmd.color = tint;
    cmd.clip = clip;
    cmd.source = text.Owner()->Name();
    out.push_back(std::move(cmd));
}

void DrawGraphic(std::vector<DrawCommand>& out, const CanvasGraphic& cg, const Camera* camera,
                 const Frame& frame) {
    Graphic* g = cg.graphic;
    const Canvas* root = cg.rootCanvas ? cg.rootCanvas : cg.canvas;
    if (!g || !root) return;
    float alpha = CanvasGroup::EffectiveAlpha(g->Owner());
    if (alpha <= 0) return;
    Color tint = g->RendererColor();
    tint.a *= alpha;
    if (g->HasCustomMaterial()) tint = Mul(tint, g->GetMaterial()->MainColor());
    std::optional<Rect> clip = MaskClip(g, root, camera, frame);
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    if (auto* text = dynamic_cast<Text*>(g)) {
        DrawText(out, *text, root, camera, tint, clip, frame);
        return;
    }
    const UIMesh& mesh = g->GetMesh();
    if (mesh.indices.empty()) return;
    std::shared_ptr<Sprite> sprite;
    if (auto* img = dynamic_cast<Image*>(g)) sprite = img->ActiveSprite();
    Color panel = Color::White();
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Geometry;
    cmd.clip = clip;
    cmd.source = g->Owner()->Name();
    if (sprite && sprite->IsPlaceholder()) {
        panel = DrawList::PlaceholderColor(*sprite);
    } else if (sprite) {
        cmd.texture = sprite->texture;
    }
    const Transform* t = g->GetTransform();
    for (const UIVertex& v : mesh.vertices) {
        Vector3 world = t->TransformPoint(v.position);
        Vector3 s = root->renderMode == CanvasRenderMode::WorldSpace && camera
                        ? camera->WorldToScreenPoint(world)
                        : Vector3(root->WorldToScreenPoint(world));
        cmd.vertices.push_back({frame.ToTopLeft(s), Mul(Mul(v.color, tint), panel), {v.uv0.x, 1 - v.uv0.y}});
    }
    for (int i : mesh.indices)
        if (i >= 0 && i < static_cast<int>(cmd.vertices.size())) cmd.indices.push_back(i);
    cmd.indices.resize(cmd.indices.size() / 3 * 3);
    out.push_back(std::move(cmd));
    auto* image = dynamic_cast<Image*>(g);
    bool filled = image && image->Type() == ImageType::Filled;
    if (sprite && sprite->IsPlaceholder() && PlaceholderLabelled(*sprite) && !filled) {
        Vector2 corners[4];
        ScreenCorners(g->GetRectTransform(), root, camera, frame, corners);
        Color c = Mul(Mul(g->GetColor(), tint), panel);
        AddLabel(out, PlaceholderLabel(*sprite), Bounds(corners, 4), c, clip, g->Owner()->Name());
    }
}

}  // namespace

Color DrawList::PlaceholderColor(const Sprite& sprite) {
    return sprite.placeholderColor ? *sprite.placeholderColor : PlaceholderColor(sprite.name);
}

Color DrawList::PlaceholderColor(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = static_cast<float>(h % 360) / 60.0f;
    float s = 0.45f, v = 0.85f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

std::vector<DrawCommand> DrawList::Build(int screenWidth, int screenHeight) {
    Frame frame{screenWidth, screenHeight};
    std::vector<DrawCommand> out;
    std::vector<Camera*> cameras = Camera::AllCameras();
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.color = Color::Black();
    out.push_back(clear);

    std::vector<CanvasGraphic> graphics = Canvas::CollectGraphics();
    std::stable_sort(graphics.begin(), graphics.end(), [](const CanvasGraphic& a, const CanvasGraphic& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
    Camera* main = Camera::Main();
    auto cameraOf = [&](const CanvasGraphic& cg) -> Camera* {
        const Canvas* root = cg.rootCanvas ? cg.rootCanvas : cg.canvas;
        if (!root || cg.overlay) return nullptr;
        auto* cam = dynamic_cast<Camera*>(root->EventCameraComponent());
        return cam ? cam : main;
    };

    for (Camera* camera : cameras) {
        if (camera->clearFlags == CameraClearFlags::SolidColor) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Clear;
            c.color = camera->backgroundColor;
            c.color.a = 1;
            Rect r = camera->PixelRect();
            if (r.x > 0 || r.y > 0 || r.width < screenWidth || r.height < screenHeight)
                c.clip = Rect{r.x, screenHeight - r.y - r.height, r.width, r.height};
            out.push_back(c);
        }
        DrawSprites(out, *camera, frame);
        for (const CanvasGraphic& cg : graphics)
            if (!cg.overlay && cameraOf(cg) == camera) DrawGraphic(out, cg, camera, frame);
    }
    for (const CanvasGraphic& cg : graphics)
        if (cg.overlay) DrawGraphic(out, cg, nullptr, frame);
    return out;
}

}  // namespace engine
