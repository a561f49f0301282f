/*
 * Turns the active scenes, canvases and web views into one ordered list of draw commands, measured
 * in screen pixels from the top left. Build lays down a black clear, then for each camera its own
 * clear, its sprites and the canvas graphics it shows, then the overlay canvases, and the web
 * views last; the order of the list is the order of layering. Quads list their corners as bottom
 * left, top left, top right, bottom right, and most helpers rely on that order. Sprites without
 * real art become coloured panels, with a label where their name is worth reading.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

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
#include "engine/world/ParticleSystem.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WebView.h"

namespace engine {

namespace {

// Tints channel by channel, alpha included, so two half-transparent colours give a quarter.
Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The screen size in pixels. Cameras and canvases count y upward from the bottom, while the
// commands count it downward: at height 720, y 700 becomes 20.
struct Frame {
    int width;
    int height;
    Vector2 ToTopLeft(Vector3 screen) const { return {screen.x, static_cast<float>(height) - screen.y}; }
};

// The upright box around the points, so a rotated quad gets a box larger than itself. Reads
// points[0] unconditionally and thus needs n of at least 1.
Rect Bounds(const Vector2* points, int n) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// An empty `a` means no clip so far, which is different from a clip of zero size. Ranges that do
// not meet give size 0 instead of a negative one: x 0..10 with 20..30 gives x 20, width 0. Callers
// test for that and skip the drawing.
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Visits parents before their children and siblings in index order; an inactive object ends the
// walk for its whole subtree. DrawSprites uses this order to break ties.
void ForEachActive(const std::function<void(SceneObject*)>& fn) {
    // A named std::function, since a lambda cannot call itself by name.
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (!o->ActiveInHierarchy()) return;
        fn(o);
        for (int i = 0; i < o->ChildCount(); ++i) walk(o->Child(i));
    };
    for (Scene* scene : SceneManager::LoadedScenes())
        for (SceneObject* root : scene->Roots()) walk(root);
}

void AddQuad(DrawCommand& cmd, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
    // Indices count from the vertices already in the command, so several quads can share it: the
    // second quad gets 4, 5, 6, 6, 7, 4.
    int base = static_cast<int>(cmd.vertices.size());
    for (int i = 0; i < 4; ++i) cmd.vertices.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(base + i);
}

// Backgrounds, bands, frames and button faces: a player tells them apart by what lies on them, so their
// placeholders are plain colour. Known by a word of the name ("rank_bg_other", "upgrade_frame_2").
bool IsBackdrop(std::string_view name) {
    // Compared with whole words between underscores, so "framework" does not match "frame".
    static constexpr std::array<std::string_view, 11> kWords = {
        "bg", "band", "border", "btn", "frame", "light", "mask", "sel", "unfold", "unsel", "wireframe"};
    size_t start = 0;
    // The test is <= so that an empty last word is still a valid substr position. Without a
    // further underscore, end becomes name.size() and start passes it, which ends the loop.
    while (start <= name.size()) {
        size_t end = std::min(name.find('_', start), name.size());
        std::string_view word = name.substr(start, end - start);
        if (std::find(kWords.begin(), kWords.end(), word) != kWords.end()) return true;
        start = end + 1;
    }
    return false;
}

// A placeholder carries a text: its own label, else its name unless the atlas coloured it or it is a
// backdrop.
bool PlaceholderLabelled(const Sprite& sprite) {
    // An explicit label wins even over a backdrop name or an atlas colour.
    if (!sprite.placeholderLabel.empty()) return true;
    return !sprite.placeholderColor && !IsBackdrop(sprite.name);
}
const std::string& PlaceholderLabel(const Sprite& sprite) {
    return sprite.placeholderLabel.empty() ? sprite.name : sprite.placeholderLabel;
}

// A placeholder's name, when its panel is tall enough to read it.
void AddLabel(std::vector<DrawCommand>& out, const std::string& name, Rect rect, Color panel,
              const std::optional<Rect>& clip, const std::string& source) {
    // Panels under 14 pixels either way get no label.
    if (name.empty() || rect.height < 14 || rect.width < 14) return;
    DrawCommand label;
    label.kind = DrawCommand::Kind::Label;
    label.label = name;
    label.rect = rect;
    // Weighted brightness picks a contrasting text: a white panel gives 1.0 and dark text, a pure
    // blue one 0.114 and white text. The label takes the panel's alpha so that both fade together.
    float luminance = 0.299f * panel.r + 0.587f * panel.g + 0.114f * panel.b;
    label.color = luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, panel.a} : Color{1, 1, 1, panel.a};
    label.clip = clip;
    label.source = source;
    out.push_back(std::move(label));
}

// Particles as small quads, in the system's colour over their life; `toScreen` maps a world point.
template <class ToScreen>
void DrawParticles(std::vector<DrawCommand>& out, const ParticleSystem& ps, ToScreen toScreen, Color tint,
                   const std::optional<Rect>& clip) {
    if (ps.Particles().empty()) return;
    const Transform* t = ps.GetTransform();
    const Sprite* sprite = ps.sprite.get();
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Geometry;
    cmd.clip = clip;
    cmd.source = ps.Owner()->Name();
    // Texture v runs downward here, so the bottom-left corner has v 1.
    Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    if (sprite && !sprite->IsPlaceholder()) {
        cmd.texture = sprite->texture;
        // x and y hold the sprite's left and bottom, z and w its right and top, with v upward; 1 -
        // v turns them to the downward direction.
        Vector4 uv = sprite->OuterUV();
        uvs[0] = {uv.x, 1 - uv.y}, uvs[1] = {uv.x, 1 - uv.w}, uvs[2] = {uv.z, 1 - uv.w},
        uvs[3] = {uv.z, 1 - uv.y};
    }
    // Half the side of the square. A negative size is clamped to 0, which would otherwise turn the
    // quads inside out.
    float h = std::max(0.0f, ps.startSize) / 2;
    for (const ParticleSystem::Particle& p : ps.Particles()) {
        Vector3 c = p.position;
        // The corners are laid out in the system's own space and then transformed, so the quads
        // turn and scale with the object and do not face the camera by themselves.
        Vector3 local[4] = {{c.x - h, c.y - h, c.z},
                            {c.x - h, c.y + h, c.z},
                            {c.x + h, c.y + h, c.z},
                            {c.x + h, c.y - h, c.z}};
        Vector2 screen[4];
        for (int i = 0; i < 4; ++i) screen[i] = toScreen(t->TransformPoint(local[i]));
        AddQuad(cmd, screen, uvs, Mul(ps.ColorOf(p), tint));
    }
    // One command carries the quads of all the system's particles, since they share texture and
    // clip.
    out.push_back(std::move(cmd));
}

// A skeleton's placeholder while an animation plays: a panel in the animation's hue, a bar of its time
// along the bottom, and its name.
void DrawSkeleton(std::vector<DrawCommand>& out, const SkeletonAnimation& skeleton,
                  const Vector2 (&screen)[4], Color tint, const std::optional<Rect>& clip) {
    auto entry = skeleton.Playing();
    if (!entry) return;
    // The colour comes from the animation's name, so a change of animation shows as a change of
    // hue.
    Color panel = Mul(DrawList::PlaceholderColor(entry->animation), tint);
    panel.a *= 0.6f;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Geometry;
    cmd.clip = clip;
    cmd.source = skeleton.Owner()->Name();
    Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    AddQuad(cmd, screen, uvs, panel);
    // An animation without a duration shows a full bar, which also avoids dividing by zero.
    float t = entry->duration > 0 ? entry->AnimationTime() / entry->duration : 1.0f;
    Vector2 bl = screen[0], br = screen[3];
    // 12% of the left edge taken as a vector, so the bar stays inside a rotated or slanted panel.
    Vector2 up = (screen[1] - screen[0]) * 0.12f;
    // Clamped so that a time outside the animation cannot push the bar past the panel. At time 0.5
    // of duration 2 the bar covers a quarter of the width.
    Vector2 end = Vector2::Lerp(bl, br, std::clamp(t, 0.0f, 1.0f));
    Vector2 bar[4] = {bl, bl + up, end + up, end};
    AddQuad(cmd, bar, uvs, Mul({1, 1, 1, 0.9f}, tint));
    out.push_back(std::move(cmd));
    AddLabel(out, entry->animation, Bounds(screen, 4), panel, clip, skeleton.Owner()->Name());
}

int DefaultLayerKey(int sortingOrder) {
    // Layer and order packed into one number. The clamp to 16 bits keeps an order from reaching
    // the next layer: layer 0 ends at 32767 and layer 1 starts at 65536 - 32768 = 32768. The
    // result is sorted together with SpriteRenderer::SortingKey, so the two must stay comparable.
    return SpriteRenderer::SortingLayerIndex("Default") * 65536 + std::clamp(sortingOrder, -32768, 32767);
}

// One thing to draw with its sort values. Either renderer or other is set, not both; the drawing
// loop tells the kinds apart by that.
struct SpriteItem {
    SpriteRenderer* renderer;
    int key;
    float z;
    int order;
    Component* other = nullptr;  // a particle system or a skeleton instead of a sprite
};

void DrawSprites(std::vector<DrawCommand>& out, const Camera& camera, const Frame& frame) {
    std::vector<SpriteItem> items;
    int order = 0;
    ForEachActive([&](SceneObject* o) {
        for (SpriteRenderer* r : o->GetComponents<SpriteRenderer>()) {
            // Counted before the filters, which leaves gaps but keeps the hierarchy order, and
            // that is what the tie-break needs.
            ++order;
            if (!r->IsActiveAndEnabled() || !r->sprite || !camera.SeesLayer(o->Layer())) continue;
            items.push_back({r, r->SortingKey(), r->GetTransform()->Position().z, order});
        }
        // Stands after the sprite loop, so a sprite renderer on a UI object is still collected;
        // particle systems and skeletons there are left to DrawCanvasDrawable.
        if (o->GetRectTransform() || !camera.SeesLayer(o->Layer())) return;  // a canvas draws UI objects
        float z = o->GetTransform()->Position().z;
        for (ParticleSystem* p : o->GetComponents<ParticleSystem>())
            if (p->IsActiveAndEnabled())
                items.push_back({nullptr, DefaultLayerKey(p->sortingOrder), z, ++order, p});
        for (SkeletonAnimation* k : o->GetComponents<SkeletonAnimation>())
            if (k->IsActiveAndEnabled())
                items.push_back({nullptr, DefaultLayerKey(k->sortingOrder), z, ++order, k});
    });
    // Lower keys first, then larger world z, then hierarchy order. The z is the world coordinate,
    // not the distance to this camera.
    std::stable_sort(items.begin(), items.end(), [](const SpriteItem& a, const SpriteItem& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.z != b.z) return a.z > b.z;
        return a.order < b.order;
    });
    auto toScreen = [&](Vector3 world) { return frame.ToTopLeft(camera.WorldToScreenPoint(world)); };
    for (const SpriteItem& item : items) {
        // dynamic_cast of a null pointer gives null, so sprite items, whose `other` is null, fall
        // through both casts to the code below.
        if (auto* ps = dynamic_cast<ParticleSystem*>(item.other)) {
            DrawParticles(out, *ps, toScreen, Color::White(), std::nullopt);
            continue;
        }
        if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(item.other)) {
            // A skeleton outside a canvas has no rectangle, so its panel is placeholderSize
            // centred on the object's origin.
            Vector2 half = skeleton->placeholderSize * 0.5f;
            const Transform* t = skeleton->GetTransform();
            Vector2 screen[4];
            Vector3 local[4] = {
                {-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
            for (int i = 0; i < 4; ++i) screen[i] = toScreen(t->TransformPoint(local[i]));
            DrawSkeleton(out, *skeleton, screen, Color::White(), std::nullopt);
            continue;
        }
        SpriteRenderer* r = item.renderer;
        Vector3 world[4];
        r->GetWorldCorners(world);
        Vector2 screen[4];
        for (int i = 0; i < 4; ++i) screen[i] = frame.ToTopLeft(camera.WorldToScreenPoint(world[i]));
        Rect bounds = Bounds(screen, 4);
        // Skips sprites wholly off the screen; one that just touches an edge is kept.
        if (bounds.x > frame.width || bounds.y > frame.height || bounds.x + bounds.width < 0 ||
            bounds.y + bounds.height < 0)
            continue;
        const Sprite& sprite = *r->sprite;
        Vector4 uv = sprite.OuterUV();
        float u0 = uv.x, v0 = uv.y, u1 = uv.z, v1 = uv.w;
        // Flipping swaps texture coordinates and leaves the corners alone, so the bounds and the
        // progress cut below are unaffected.
        if (r->flipX) std::swap(u0, u1);
        if (r->flipY) std::swap(v0, v1);
        Vector2 uvs[4] = {{u0, 1 - v0}, {u0, 1 - v1}, {u1, 1 - v1}, {u1, 1 - v0}};
        Color color = r->color;
        if (const auto& material = r->SharedMaterial()) {
            if (material->HasColor("_Color")) color = Mul(color, material->GetColor("_Color"));
            // A progress material (a bar) shows that fraction of the sprite from its left edge.
            if (material->HasFloat("_Progress")) {
                float t = std::clamp(material->GetFloat("_Progress"), 0.0f, 1.0f);
                // Moves the right corners and their texture coordinates by the same fraction, so
                // the picture is cut off and not squeezed. With _Progress 0.25 a 200 pixel sprite
                // draws 50 pixels, showing a quarter of its texture width.
                screen[2] = Vector2::Lerp(screen[1], screen[2], t);
                screen[3] = Vector2::Lerp(screen[0], screen[3], t);
                uvs[2] = Vector2::Lerp(uvs[1], uvs[2], t);
                uvs[3] = Vector2::Lerp(uvs[0], uvs[3], t);
                // The label must fit the part that is left, and disappears once that is narrower
                // than AddLabel accepts.
                bounds = Bounds(screen, 4);
            }
        }
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Geometry;
        cmd.source = r->Owner()->Name();
        if (sprite.IsPlaceholder()) {
            // The result also goes to AddLabel, which needs the colour really drawn to choose a
            // contrasting text.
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

// Where a world point of a canvas's object lands on the screen.
Vector2 CanvasPoint(const Canvas* root, const Camera* camera, const Frame& frame, Vector3 world) {
    // A world-space canvas is seen through its camera; in the other cases, and when no camera is
    // given, the canvas maps the point itself.
    Vector3 s = root->renderMode == CanvasRenderMode::WorldSpace && camera
                    ? camera->WorldToScreenPoint(world)
                    : Vector3(root->WorldToScreenPoint(world));
    return frame.ToTopLeft(s);
}

// Screen corners of a rectangle through the canvas that draws it.
void ScreenCorners(const RectTransform* rt, const Canvas* root, const Camera* camera, const Frame& frame,
                   Vector2 (&out)[4]) {
    Vector3 world[4];
    rt->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) out[i] = CanvasPoint(root, camera, frame, world[i]);
}

// Intersects the areas of all active masks above the object. The walk starts at the parent, so a
// mask does not clip its own object here. No mask gives an empty optional, while masks that do not
// overlap give a zero-sized rectangle.
std::optional<Rect> MaskClip(const SceneObject* owner, const Canvas* root, const Camera* camera,
                             const Frame& frame) {
    std::optional<Rect> clip;
    for (const SceneObject* o = owner->Parent(); o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            std::string_view type = c->TypeName();
            if ((type != "Mask" && type != "RectMask2D") || !c->IsActiveAndEnabled()) continue;
            if (const RectTransform* rt = o->GetRectTransform()) {
                Vector2 corners[4];
                ScreenCorners(rt, root, camera, frame, corners);
                // Clips are upright rectangles, so a rotated mask clips to the box around it.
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
    // Screen pixels per local unit, measured along the left edge (bottom left to top left). It
    // therefore follows canvas scale, object scale and camera zoom alike.
    float scale = Vector2::Distance(corners[1], corners[0]) / local.height;
    // Written as a negation so that NaN is refused as well as zero.
    if (!(scale > 0)) return;
    // Fitting, wrapping and truncating are done in local units; sizes are scaled to pixels at the
    // end. Line breaks therefore stay the same at every screen size.
    float size = static_cast<float>(text.FittedFontSize());
    auto runs = text.Runs(size);
    // Left empty, it means lines are not wrapped.
    std::optional<float> wrap;
    if (text.HorizontalOverflow() == HorizontalWrapMode::Wrap) wrap = local.width;
    auto lines = TextMetrics::Lines(runs, wrap);
    if (text.VerticalOverflow() == VerticalWrapMode::Truncate) {
        float used = 0;
        size_t keep = 0;
        // Counts the lines that fit, with half a unit of slack for rounding. At height 50 and line
        // height 20 the sums are 20, 40 and 60, so two lines stay. The first line is kept even
        // when it is too tall alone.
        for (; keep < lines.size(); ++keep) {
            float lineSize = 0;
            // The largest run decides the height of its line; a line without runs takes the base
            // size.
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
    // The tint alone; the runs carry their own colours.
    cmd.color = tint;
    cmd.clip = clip;
    cmd.source = text.Owner()->Name();
    out.push_back(std::move(cmd));
}

// A particle system or skeleton below a canvas, in the canvas's order.
void DrawCanvasDrawable(std::vector<DrawCommand>& out, Component& c, const Canvas* root, const Camera* camera,
                        const Frame& frame) {
    float alpha = CanvasGroup::EffectiveAlpha(c.Owner());
    if (alpha <= 0) return;
    Color tint{1, 1, 1, alpha};
    std::optional<Rect> clip = MaskClip(c.Owner(), root, camera, frame);
    // The masks leave nothing visible, so no command is made.
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    if (auto* ps = dynamic_cast<ParticleSystem*>(&c)) {
        DrawParticles(
            out, *ps, [&](Vector3 w) { return CanvasPoint(root, camera, frame, w); }, tint, clip);
    } else if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(&c)) {
        // A skeleton fills its rectangle and is skipped without one; particles need just the
        // transform.
        const RectTransform* rt = c.Owner()->GetRectTransform();
        if (!rt) return;
        Vector2 corners[4];
        ScreenCorners(rt, root, camera, frame, corners);
        DrawSkeleton(out, *skeleton, corners, tint, clip);
    }
}

void DrawGraphic(std::vector<DrawCommand>& out, const CanvasGraphic& cg, const Camera* camera,
                 const Frame& frame) {
    // The root canvas decides how points map to the screen; a canvas without a separate root
    // stands for itself.
    const Canvas* root = cg.rootCanvas ? cg.rootCanvas : cg.canvas;
    if (cg.drawable && root) {
        DrawCanvasDrawable(out, *cg.drawable, root, camera, frame);
        return;
    }
    Graphic* g = cg.graphic;
    if (!g || !root) return;
    float alpha = CanvasGroup::EffectiveAlpha(g->Owner());
    // Fully faded groups are left out before any mask or mesh work is done.
    if (alpha <= 0) return;
    Color tint = g->RendererColor();
    tint.a *= alpha;
    if (g->HasCustomMaterial()) tint = Mul(tint, g->GetMaterial()->MainColor());
    std::optional<Rect> clip = MaskClip(g->Owner(), root, camera, frame);
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    // Text is sent as lines of runs for the renderer to set, so its mesh is not used.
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
    // A placeholder gets no texture; its colour is multiplied into each vertex instead.
    if (sprite && sprite->IsPlaceholder()) {
        panel = DrawList::PlaceholderColor(*sprite);
    } else if (sprite) {
        cmd.texture = sprite->texture;
    }
    const Transform* t = g->GetTransform();
    // Pushes exactly one output vertex per mesh vertex, in order, so the mesh's indices stay valid
    // for the command.
    for (const UIVertex& v : mesh.vertices) {
        Vector2 s = CanvasPoint(root, camera, frame, t->TransformPoint(v.position));
        cmd.vertices.push_back({s, Mul(Mul(v.color, tint), panel), {v.uv0.x, 1 - v.uv0.y}});
    }
    for (int i : mesh.indices)
        if (i >= 0 && i < static_cast<int>(cmd.vertices.size())) cmd.indices.push_back(i);
    // Trims to whole triangles: 8 indices become 6.
    cmd.indices.resize(cmd.indices.size() / 3 * 3);
    out.push_back(std::move(cmd));
    auto* image = dynamic_cast<Image*>(g);
    // Filled images get no label.
    bool filled = image && image->Type() == ImageType::Filled;
    if (sprite && sprite->IsPlaceholder() && PlaceholderLabelled(*sprite) && !filled) {
        Vector2 corners[4];
        ScreenCorners(g->GetRectTransform(), root, camera, frame, corners);
        // Rebuilds the colour from the graphic's own colour, the tint and the panel, so that the
        // label's contrast and fading suit what was drawn.
        Color c = Mul(Mul(g->GetColor(), tint), panel);
        AddLabel(out, PlaceholderLabel(*sprite), Bounds(corners, 4), c, clip, g->Owner()->Name());
    }
}

// A plain rectangle already in top-left pixels. Its corners start at the top left, unlike the
// quads above, and the texture coordinates match that order.
DrawCommand Panel(Rect r, Color color, std::optional<Rect> clip, const std::string& source) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Geometry;
    cmd.clip = clip;
    cmd.source = source;
    Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    AddQuad(cmd, corners, uvs, color);
    return cmd;
}

DrawCommand TextLines(Rect r, std::vector<std::vector<RichTextRun>> lines, float lineSpacing,
                      TextAnchor alignment, std::optional<Rect> clip, const std::string& source) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.rect = r;
    cmd.lines = std::move(lines);
    cmd.lineHeightScale = lineSpacing;
    cmd.alignment = alignment;
    // White leaves the colours of the runs unchanged.
    cmd.color = Color::White();
    cmd.clip = clip;
    cmd.source = source;
    return cmd;
}

// A web view is a native view over the whole game: its page's text, scrolled, inside its margins.
void DrawWebView(std::vector<DrawCommand>& out, WebView& view, const Frame& frame) {
    Rect r = view.ScreenRect(frame.width, frame.height);
    if (r.width <= 0 || r.height <= 0) return;
    const std::string& source = view.Owner()->Name();
    // Drawn before the state is looked at, so an opaque view covers the game even while its page
    // loads or has failed.
    if (!view.Transparent()) out.push_back(Panel(r, Color::White(), std::nullopt, source));
    if (view.State() != WebView::PageState::Shown) {
        std::string message = view.State() == WebView::PageState::Loading ? "正在加载…"
                              : view.State() == WebView::PageState::Failed
                                  ? "网页无法打开\n" + view.LoadError()
                                  : std::string();
        // A state other than loading, failed or shown has no message and leaves just the
        // background.
        if (message.empty()) return;
        auto lines = TextMetrics::Lines({{message, HtmlLayout::kBodySize, HtmlLayout::TextColor()}},
                                        r.width - 2 * HtmlLayout::kPadding);
        out.push_back(
            TextLines(r, std::move(lines), HtmlLayout::kLineSpacing, TextAnchor::MiddleCenter, r, source));
        return;
    }
    view.ScrollBy(0);  // keeps the offset within the content for this size
    const HtmlLayout& layout = view.Layout(r.width);
    // Where the content's top lies on the screen; it moves above the view as the page scrolls.
    // With the view at y 100 and an offset of 300 it is -200.
    float top = r.y - view.ScrollOffset();
    for (const HtmlLayout::Block& block : layout.blocks) {
        Rect box{r.x + HtmlLayout::kPadding, top + block.top, r.width - 2 * HtmlLayout::kPadding,
                 block.height};
        // Skips blocks wholly above or below the view. Blocks partly inside are kept and cut by
        // the clip r.
        if (box.y > r.y + r.height || box.y + box.height < r.y) continue;
        out.push_back(
            TextLines(box, block.lines, HtmlLayout::kLineSpacing, TextAnchor::UpperLeft, r, source));
    }
    // The condition also keeps the divisor layout.height - r.height above zero.
    if (layout.height > r.height) {  // the scroll bar
        // The bar's share of the view equals the view's share of the page, but at least 40 pixels.
        // A view of 600 on a page of 2400 gives 150, leaving 450 of travel; an offset of 900 out
        // of 1800 puts the bar at 225.
        float barHeight = std::max(40.0f, r.height * r.height / layout.height);
        float travel = r.height - barHeight;
        float at = travel * view.ScrollOffset() / (layout.height - r.height);
        // Starts 14 pixels from the right edge and is 8 wide, which leaves a gap of 6.
        out.push_back(Panel({r.x + r.width - 14, r.y + at, 8, barHeight}, {0, 0, 0, 0.3f}, r, source));
    }
}

}  // namespace

Color DrawList::PlaceholderColor(const Sprite& sprite) {
    // A colour set on the sprite wins; otherwise the name decides.
    return sprite.placeholderColor ? *sprite.placeholderColor : PlaceholderColor(sprite.name);
}

Color DrawList::PlaceholderColor(const std::string& name) {
    // The 32-bit FNV-1a hash, whose multiplication is meant to wrap around. It depends on nothing
    // but the bytes, so a name keeps its colour between runs and machines, which std::hash does
    // not promise.
    uint32_t h = 2166136261u;
    // Read as unsigned char so that bytes above 127 hash alike whether or not plain char is
    // signed.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // A hue from 0 up to just below 6, one unit per sector of the colour wheel, so the switch sees
    // 0 to 5.
    float hue = static_cast<float>(h % 360) / 60.0f;
    float s = 0.45f, v = 0.85f;
    // The usual HSV to RGB conversion with fixed saturation and value, which keeps every channel
    // between 0.4675 and 0.85. For h % 360 = 90 the hue is 1.5 and x is half of c, giving about
    // (0.66, 0.85, 0.47).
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
    // Covers the whole screen first, so parts that no camera clears are black.
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.color = Color::Black();
    out.push_back(clear);

    std::vector<CanvasGraphic> graphics = Canvas::CollectGraphics(true);
    // Sorted once for all cameras; the loops below pick from this list and so keep its order
    // within each camera.
    std::stable_sort(graphics.begin(), graphics.end(), [](const CanvasGraphic& a, const CanvasGraphic& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
    Camera* main = Camera::Main();
    // The camera that shows a graphic: none for an overlay, else its root canvas's event camera,
    // else the main camera. A graphic whose camera is not in the list is not drawn.
    auto cameraOf = [&](const CanvasGraphic& cg) -> Camera* {
        const Canvas* root = cg.rootCanvas ? cg.rootCanvas : cg.canvas;
        if (!root || cg.overlay) return nullptr;
        auto* cam = dynamic_cast<Camera*>(root->EventCameraComponent());
        return cam ? cam : main;
    };

    for (Camera* camera : cameras) {
        // Cameras with other clear flags keep what earlier cameras drew beneath them.
        if (camera->clearFlags == CameraClearFlags::SolidColor) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Clear;
            c.color = camera->backgroundColor;
            // The clear is opaque whatever alpha the background colour holds.
            c.color.a = 1;
            Rect r = camera->PixelRect();
            // PixelRect counts y from the bottom, the clip from the top: on a 720 high screen a
            // camera at y 0 with height 360 gets the clip top 720 - 0 - 360 = 360. A camera that
            // fills the screen needs no clip.
            if (r.x > 0 || r.y > 0 || r.width < screenWidth || r.height < screenHeight)
                c.clip = Rect{r.x, screenHeight - r.y - r.height, r.width, r.height};
            out.push_back(c);
        }
        DrawSprites(out, *camera, frame);
        for (const CanvasGraphic& cg : graphics)
            if (!cg.overlay && cameraOf(cg) == camera) DrawGraphic(out, cg, camera, frame);
    }
    // Overlays come after every camera and pass no camera, so CanvasPoint lets the canvas do the
    // mapping.
    for (const CanvasGraphic& cg : graphics)
        if (cg.overlay) DrawGraphic(out, cg, nullptr, frame);
    // Added last because a web view lies above the overlays too.
    ForEachActive([&](SceneObject* o) {
        for (WebView* view : o->GetComponents<WebView>())
            if (view->IsActiveAndEnabled() && view->Visible()) DrawWebView(out, *view, frame);
    });
    return out;
}

}  // namespace engine
