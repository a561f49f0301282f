/*
 * Builds the mesh of a sprite widget and reports its natural size. OnPopulateMesh picks a builder
 * by image type; each maps the widget's rectangle onto the sprite's UV range and emits quads or,
 * for radial fills, a triangle fan. The setters return early when nothing changes and otherwise
 * mark the mesh dirty, so several changes in a row cost one rebuild at the next GetMesh.
 * PixelsPerUnit converts sprite pixels to local units for the layout sizes and for the sliced and
 * tiled builders, which keeps them in agreement.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteUtility.h"

namespace engine {

namespace {

void AddQuad(VertexHelper& vh, Vector2 p0, Vector2 p1, Color c, Vector2 uv0, Vector2 uv1) {
    // Read before the vertices are added, because triangle indices count from the start of the
    // whole mesh: the second quad of a mesh begins at 4.
    int start = vh.CurrentVertCount();
    vh.AddVert(Vector3{p0.x, p0.y, 0}, c, {uv0.x, uv0.y});
    vh.AddVert(Vector3{p0.x, p1.y, 0}, c, {uv0.x, uv1.y});
    vh.AddVert(Vector3{p1.x, p1.y, 0}, c, {uv1.x, uv1.y});
    vh.AddVert(Vector3{p1.x, p0.y, 0}, c, {uv1.x, uv0.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// The exit point of a ray from `c` (inside or on the rectangle) along `angleDeg`.
Vector2 RayExit(const Rect& r, Vector2 c, float angleDeg) {
    float a = angleDeg * std::numbers::pi_v<float> / 180.0f;
    float dx = std::cos(a), dy = std::sin(a);
    // cos(90°) in floats is a tiny non-zero number. With `c` on an edge, such a component pointing
    // outwards would give a distance of 0 and end the ray at `c`, so it is snapped to 0 and that
    // axis drops out.
    if (std::abs(dx) < 1e-6f) dx = 0;
    if (std::abs(dy) < 1e-6f) dy = 0;
    float inf = std::numeric_limits<float>::infinity();
    float tx = dx > 0 ? (r.x + r.width - c.x) / dx : dx < 0 ? (r.x - c.x) / dx : inf;
    float ty = dy > 0 ? (r.y + r.height - c.y) / dy : dy < 0 ? (r.y - c.y) / dy : inf;
    // The nearer of the two edges is where the ray leaves.
    float t = std::max(0.0f, std::min(tx, ty));
    if (!std::isfinite(t)) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below.
    float w = std::fmod(deg, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Compares pointers, so editing the same Sprite in place is not noticed here; call SetAllDirty
    // after such an edit.
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (overrideSprite_ == sprite) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(ImageType type) {
    if (type_ == type) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (preserveAspect_ == on) return;
    preserveAspect_ = on;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool on) {
    if (fillCenter_ == on) return;
    fillCenter_ = on;
    SetVerticesDirty();
}

void Image::SetFillMethod(ImageFillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    // An origin index means a different side or corner for each method, so the old one is dropped.
    // Set the method first, then the origin.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN becomes 0; kept as NaN it would never compare equal and would dirty the mesh on every
    // call.
    float a = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    if (fillClockwise_ == on) return;
    fillClockwise_ = on;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (fillOrigin_ == origin) return;
    // Stored as given. Linear fills treat any value but 1 as 0, and radial fills clamp it to 0..3
    // when the mesh is built.
    fillOrigin_ = origin;
    SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    float spritePpu = 100;
    if (const Sprite* s = ActiveSprite().get(); s && s->pixelsPerUnit > 0) spritePpu = s->pixelsPerUnit;
    float refPpu = 100;
    if (Canvas* c = GetCanvas(); c && c->referencePixelsPerUnit > 0) refPpu = c->referencePixelsPerUnit;
    // Sprite pixels per local unit: a sprite at 200 on a canvas at 100 gives 2, so 64 pixels span
    // 32 units. Both parts fall back to 100 when missing or not positive, so the result can be
    // divided by.
    return spritePpu / refPpu;
}

void Image::SetNativeSize() {
    const Sprite* s = ActiveSprite().get();
    RectTransform* rt = GetRectTransform();
    if (!s || !rt) return;
    float ppu = PixelsPerUnit();
    // Overwrites anchorMax, so a widget stretched between its anchors loses that stretch.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {s->rect.width / ppu, s->rect.height / ppu};
    SetAllDirty();
}

float Image::MinWidth() const {
    return 0;
}
float Image::MinHeight() const {
    return 0;
}

float Image::PreferredWidth() const {
    const Sprite* s = ActiveSprite().get();
    if (!s) return 0;
    // Sliced and tiled images can cover any size, so they ask just for room for their borders: 10
    // left and 20 right at a ratio of 1 prefer 30.
    if (type_ == ImageType::Sliced || type_ == ImageType::Tiled)
        return (s->border.x + s->border.z) / PixelsPerUnit();
    return s->rect.width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    const Sprite* s = ActiveSprite().get();
    if (!s) return 0;
    if (type_ == ImageType::Sliced || type_ == ImageType::Tiled)
        return (s->border.y + s->border.w) / PixelsPerUnit();
    return s->rect.height / PixelsPerUnit();
}

Rect Image::DrawingRect(bool keepAspect) const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = ActiveSprite().get();
    // Empty sizes leave here, before the ratios below would divide by them.
    if (!keepAspect || !s || s->rect.width <= 0 || s->rect.height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    RectTransform* rt = GetRectTransform();
    Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    float spriteRatio = s->rect.width / s->rect.height;
    float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        // The spare space is split by the pivot. A square sprite in a 200 x 100 rectangle takes
        // the other branch: the width becomes 100 and x moves by 50 with a centred pivot.
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // Without a sprite the panel still fills; sliced and tiled need a sprite's border and size.
    if (!ActiveSprite() && type_ != ImageType::Filled) {
        Simple(vh);
        return;
    }
    // Sliced and Tiled read the sprite without a null check and rely on the early return above.
    switch (type_) {
        case ImageType::Simple:
            Simple(vh);
            break;
        case ImageType::Sliced:
            Sliced(vh);
            break;
        case ImageType::Tiled:
            Tiled(vh);
            break;
        case ImageType::Filled:
            Filled(vh);
            break;
    }
}

void Image::Simple(VertexHelper& vh) const {
    Rect r = DrawingRect(preserveAspect_);
    Vector4 uv = SpriteUtility::OuterUV(ActiveSprite().get());
    AddQuad(vh, r.Min(), r.Max(), color_, {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::Sliced(VertexHelper& vh) const {
    const Sprite* s = ActiveSprite().get();
    Vector4 b = s->border;
    // Without borders there is nothing to hold fixed, so one stretched quad is enough.
    if (b.x == 0 && b.y == 0 && b.z == 0 && b.w == 0) {
        Simple(vh);
        return;
    }
    Rect r = GetPixelAdjustedRect();
    float ppu = PixelsPerUnit();
    // From sprite pixels to local units; x, y, z, w are left, bottom, right, top.
    b = {b.x / ppu, b.y / ppu, b.z / ppu, b.w / ppu};
    // Borders shrink together when the rectangle is smaller than they are.
    if (float sum = b.x + b.z; sum > 0 && r.width < sum) {
        // Borders of 20 and 40 in a width of 30 give 0.5, so they become 10 and 20 and the middle
        // column vanishes. The UVs stay as they are, so the border art is squeezed rather than
        // cut.
        float k = r.width / sum;
        b.x *= k;
        b.z *= k;
    }
    if (float sum = b.y + b.w; sum > 0 && r.height < sum) {
        float k = r.height / sum;
        b.y *= k;
        b.w *= k;
    }
    Vector4 outer = SpriteUtility::OuterUV(s), inner = SpriteUtility::InnerUV(s);
    float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Columns or rows without extent, such as a missing border or a squeezed-out middle,
            // add no quads.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color_, {us[x], vs[y]},
                    {us[x + 1], vs[y + 1]});
        }
    }
}

void Image::Tiled(VertexHelper& vh) const {
    const Sprite* s = ActiveSprite().get();
    Rect r = GetPixelAdjustedRect();
    float ppu = PixelsPerUnit();
    float tw = s->rect.width / ppu, th = s->rect.height / ppu;
    constexpr int kMaxTiles = 10000;
    // The size checks come first, so the divisions and the stepping loops below never see a zero
    // tile. Too many tiles fall back to one stretched quad, which bounds the vertex count.
    if (tw <= 0 || th <= 0 || r.width <= 0 || r.height <= 0 ||
        std::ceil(r.width / tw) * std::ceil(r.height / th) > kMaxTiles) {
        Simple(vh);
        return;
    }
    Vector4 uv = SpriteUtility::OuterUV(s);
    // The small margin stops rounding in the repeated additions from adding a sliver of a tile at
    // the far edge.
    for (float y = r.y; y < r.y + r.height - 1e-4f; y += th) {
        float y1 = std::min(y + th, r.y + r.height);
        float fv = (y1 - y) / th;
        for (float x = r.x; x < r.x + r.width - 1e-4f; x += tw) {
            float x1 = std::min(x + tw, r.x + r.width);
            // The last tile is cut, not squeezed: a width of 250 with tiles of 100 leaves 50, so
            // it shows the first half of the sprite.
            float fu = (x1 - x) / tw;
            AddQuad(vh, {x, y}, {x1, y1}, color_, {uv.x, uv.y},
                    {uv.x + (uv.z - uv.x) * fu, uv.y + (uv.w - uv.y) * fv});
        }
    }
}

void Image::Filled(VertexHelper& vh) const {
    // Next to nothing is filled, so the mesh stays empty.
    if (fillAmount_ < 0.001f) return;
    Rect r = DrawingRect(preserveAspect_);
    Vector4 uv = SpriteUtility::OuterUV(ActiveSprite().get());
    float f = fillAmount_;
    if (fillMethod_ == ImageFillMethod::Horizontal || fillMethod_ == ImageFillMethod::Vertical) {
        Vector2 p0 = r.Min(), p1 = r.Max();
        Vector2 t0{uv.x, uv.y}, t1{uv.z, uv.w};
        if (fillMethod_ == ImageFillMethod::Horizontal) {
            // Origin 1 holds the right or top edge and cuts from the other side. The UVs are cut
            // by the same fraction, so the picture is uncovered, not squashed: 0.25 of a width of
            // 200 draws 50 units with a quarter of the sprite.
            if (fillOrigin_ == 1) {
                p0.x = p1.x - r.width * f;
                t0.x = t1.x - (uv.z - uv.x) * f;
            } else {
                p1.x = p0.x + r.width * f;
                t1.x = t0.x + (uv.z - uv.x) * f;
            }
        } else {
            if (fillOrigin_ == 1) {
                p0.y = p1.y - r.height * f;
                t0.y = t1.y - (uv.w - uv.y) * f;
            } else {
                p1.y = p0.y + r.height * f;
                t1.y = t0.y + (uv.w - uv.y) * f;
            }
        }
        AddQuad(vh, p0, p1, color_, t0, t1);
        return;
    }

    // Radial fills: a fan from the centre over the part of the rectangle the sweep covers.
    float xMin = r.x, yMin = r.y, xMax = r.x + r.width, yMax = r.y + r.height;
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    Vector2 centre{cx, cy};
    float start = 0, range = 360;
    bool cw = fillClockwise_;
    // Indexes the four-entry tables below, so it must stay within 0..3.
    int o = std::clamp(fillOrigin_, 0, 3);
    switch (fillMethod_) {
        case ImageFillMethod::Radial90: {
            range = 90;
            Vector2 corners[4] = {{xMin, yMin}, {xMin, yMax}, {xMax, yMax}, {xMax, yMin}};
            // The pivot is a corner: bottom-left, top-left, top-right, bottom-right. Origin 0
            // covers 0 to 90 degrees, and clockwise runs from 90 down to 0.
            centre = corners[o];
            // The quarter's lower side angle; clockwise starts at its upper side.
            static constexpr float kLow[4] = {0, -90, 180, 90};
            start = cw ? kLow[o] + 90 : kLow[o];
            break;
        }
        case ImageFillMethod::Radial180: {
            range = 180;
            Vector2 centres[4] = {{cx, yMin}, {xMin, cy}, {cx, yMax}, {xMax, cy}};
            static constexpr float kLow[4] = {0, -90, 180, 90};
            // The pivot is the middle of an edge: bottom, left, top, right.
            centre = centres[o];
            start = cw ? kLow[o] + 180 : kLow[o];
            break;
        }
        default: {
            static constexpr float kStart[4] = {-90, 0, 90, 180};
            // The pivot stays in the centre and the origin picks the starting direction: bottom,
            // right, top, left. Origins 1 and 3 are thus the reverse of the half-turn case.
            start = kStart[o];
            break;
        }
    }
    float sweep = range * f;
    float sign = cw ? -1.0f : 1.0f;
    // An outline point with the degrees swept to reach it, counted from the start in the fill's
    // direction.
    struct P {
        float rel;
        Vector2 p;
    };
    std::vector<P> points;
    points.push_back({0, RayExit(r, centre, start)});
    Vector2 rectCorners[4] = {{xMin, yMin}, {xMin, yMax}, {xMax, yMax}, {xMax, yMin}};
    for (Vector2 c : rectCorners) {
        // A quarter fill pivots on a corner, which has no direction from itself and must not join
        // the outline.
        if (std::abs(c.x - centre.x) < 1e-5f && std::abs(c.y - centre.y) < 1e-5f) continue;
        float angle = std::atan2(c.y - centre.y, c.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
        // Clockwise from the top (start 90) of a square, the top-right corner at 45 gives 45, and
        // the top-left at 135 gives -45, wrapped to 315.
        float rel = Wrap360((angle - start) * sign);
        // Corners at either end of the sweep coincide with the ray points there and would add
        // empty triangles.
        if (rel > 1e-4f && rel < sweep - 1e-4f) points.push_back({rel, c});
    }
    points.push_back({sweep, RayExit(r, centre, start + sign * sweep)});
    // The corners come in a fixed order, not sweep order. The two end points are left out of the
    // sort; both are present by now, so the range is valid even with no corners between them.
    std::sort(points.begin() + 1, points.end() - 1, [](const P& a, const P& b) { return a.rel < b.rel; });

    // UVs follow a point's place in the full rectangle, so the sprite keeps still while the sweep
    // uncovers it.
    auto uvAt = [&](Vector2 p) {
        float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
        float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v};
    };
    int c = vh.CurrentVertCount();
    vh.AddVert(Vector3{centre.x, centre.y, 0}, color_, uvAt(centre));
    for (auto& p : points) vh.AddVert(Vector3{p.p.x, p.p.y, 0}, color_, uvAt(p.p));
    // Each neighbouring pair forms a triangle with the centre. Half a turn clockwise from the top
    // of a square has points at 0, 45, 135 and 180, hence three triangles.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        int a = c + 1 + static_cast<int>(i), b = a + 1;
        // Counter-clockwise winding for every triangle.
        if (cw) {
            vh.AddTriangle(c, b, a);
        } else {
            vh.AddTriangle(c, a, b);
        }
    }
}

void Image::Describe(FieldVisitor& v) {
    // Colour, raycast target and material come first, ahead of the image's own fields.
    Graphic::Describe(v);
    v("sprite", sprite_);
    v("overrideSprite", overrideSprite_);
    v("imageType", type_);  // "type" names the component in templates
    v("preserveAspect", preserveAspect_);
    v("fillCenter", fillCenter_);
    v("fillMethod", fillMethod_);
    v("fillAmount", fillAmount_);
    v("fillClockwise", fillClockwise_);
    v("fillOrigin", fillOrigin_);
}

}  // namespace engine
