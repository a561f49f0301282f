/*
 * Sizes and places UI rectangles from the sizes their components ask for. A pass walks the enabled
 * controllers of a tree, parents first, and compares a hash of each one's inputs with the hash
 * stored after its last run; unless forced, it runs only those that differ. Groups read their
 * children's min, preferred and flexible sizes, total them per axis and share out their own
 * rectangle, while fitters resize their own object. Axis 0 is horizontal and axis 1 vertical. A
 * new layout setting must also go into its controller's hash, or changing it triggers no layout.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// FNV-1a over the bytes of each value.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void Add(const T& value) {
        // Works on raw bytes, so use it only for trivially copyable types without padding, whose
        // bytes could differ between equal values.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            h ^= b;
            h *= 1099511628211ull;
        }
    }
    // 0 is reserved: MarkLayoutForRebuild stores it as the applied hash, and a computed hash equal
    // to it would hide the mark.
    uint64_t Value() const { return h == 0 ? 1 : h; }
};

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Put(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// Takes the value of the component with the highest LayoutPriority, and the largest one on a tie.
// A negative or non-finite value counts as no opinion and leaves lower priorities in play: 40 and
// 60 at priority 0 with -1 at priority 1 give 60, while 20 at priority 1 gives 20. With no opinion
// at all the fallback stands.
float LayoutProperty(const RectTransform* rect, float (ILayoutElement::*getter)() const, float fallback) {
    if (!rect || !rect->Owner()) return fallback;
    float value = fallback;
    int best = INT_MIN;
    for (auto& comp : rect->Owner()->Components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(comp.get());
        if (!e || !comp->IsActiveAndEnabled()) continue;
        int p = e->LayoutPriority();
        if (p < best) continue;
        float v = (e->*getter)();
        if (v < 0 || !std::isfinite(v)) continue;
        if (p > best) {
            value = v;
            best = p;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

void RectOffset::Describe(FieldVisitor& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
}

void LayoutElement::Describe(FieldVisitor& v) {
    v("ignoreLayout", ignoreLayout);
    v("minWidth", minWidth);
    v("minHeight", minHeight);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
    v("flexibleWidth", flexibleWidth);
    v("flexibleHeight", flexibleHeight);
    v("layoutPriority", layoutPriority);
}

// LayoutUtility

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float min = GetMinSize(rect, axis);
    float pref = LayoutProperty(
        rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0);
    // Keeps preferred from falling below min, so blending from one to the other never shrinks a
    // child.
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight,
                          0);
}

// LayoutGroup

RectTransform* LayoutGroup::Rt() const {
    return Owner() ? Owner()->GetRectTransform() : nullptr;
}

// Returns null for a child that takes no part: inactive, without a RectTransform, or holding an
// enabled LayoutElement with ignoreLayout. The owner must exist and the index be in range; the
// callers here see to both.
RectTransform* LayoutGroup::LayoutChild(int index) const {
    SceneObject* c = Owner()->Child(index);
    if (!c->ActiveInHierarchy()) return nullptr;
    RectTransform* rt = c->GetRectTransform();
    if (!rt) return nullptr;
    for (auto& comp : c->Components()) {
        auto* e = dynamic_cast<LayoutElement*>(comp.get());
        if (e && !e->IsDestroying() && e->Enabled() && e->ignoreLayout) return nullptr;
    }
    return rt;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    if (!Owner()) return out;
    for (int i = 0; i < Owner()->ChildCount(); ++i)
        if (RectTransform* rt = LayoutChild(i)) out.push_back(rt);
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// Distance from the left or top edge at which content of this size begins. Width 200, padding 10
// on each side, content 100 and an alignment of 0.5 give surplus 80 and start 50. Content that is
// too large makes the surplus negative, so centred content sticks out on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = Rt();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = rt ? Get(rt->Size(), axis) : 0;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) {
    if (!child) return;
    // With both anchors on the parent's top-left corner, sizeDelta is the size itself and
    // positions count from that corner.
    child->anchorMin = {0, 1};
    child->anchorMax = {0, 1};
    Put(child->sizeDelta, axis, size);
    SetChildAlongAxis(child, axis, pos, scale);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale) {
    if (!child) return;
    child->anchorMin = {0, 1};
    child->anchorMax = {0, 1};
    float size = Get(child->sizeDelta, axis);
    float pivot = Get(child->pivot, axis);
    // anchoredPosition locates the pivot, so the pivot's share of the scaled size is added to the
    // edge. Y grows upward, hence the minus signs: pos 10, size 40, pivot 0.5 and scale 1 give x
    // 30 or y -30.
    if (axis == 0) {
        child->anchoredPosition.x = pos + size * pivot * scale;
    } else {
        child->anchoredPosition.y = -pos - size * (1 - pivot) * scale;
    }
}

// Inputs common to the groups. The group's own size is one of them, so when a parent resizes it,
// it lays out its children again later in the same pass.
uint64_t LayoutGroup::BaseHash() const {
    Hasher h;
    RectTransform* rt = Rt();
    h.Add(rt ? rt->Size() : Vector2{});
    h.Add(padding.left);
    h.Add(padding.right);
    h.Add(padding.top);
    h.Add(padding.bottom);
    h.Add(childAlignment);
    return h.Value();
}

void LayoutGroup::Describe(FieldVisitor& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
}

// HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Without control the child's present size serves as both min and preferred, and the group
    // only positions it. Expand still gives it a flex of at least 1, and so a larger cell to be
    // aligned in.
    if (!control) {
        min = Get(child->sizeDelta, axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalcAxis(int axis) const {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    Totals t{combinedPadding, combinedPadding, 0};
    // True when the axis crosses the stacking direction, as width does in a vertical group. Sizes
    // then combine by maximum; along the stack they add up.
    bool alongOtherAxis = IsVertical() ^ (axis == 1);
    auto children = RectChildren();
    for (RectTransform* child : children) {
        float min, pref, flex;
        ChildSizes(child, axis, min, pref, flex);
        if (useScale) {
            // Flex is scaled too, because SetChildrenAlongAxis multiplies the whole child size,
            // flexible share included, by the scale, and the totals have to match.
            float s = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            min *= s;
            pref *= s;
            flex *= s;
        }
        if (alongOtherAxis) {
            t.min = std::max(min + combinedPadding, t.min);
            t.preferred = std::max(pref + combinedPadding, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        } else {
            t.min += min + spacing;
            t.preferred += pref + spacing;
            t.flexible += flex;
        }
    }
    // Each child added a spacing, one more than there are gaps. Padding 20, spacing 5 and minimums
    // 30 and 40 give 20 + 35 + 45 - 5 = 95.
    if (!alongOtherAxis && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* rt = Rt();
    if (!rt) return;
    float size = Get(rt->Size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = IsVertical() ^ (axis == 1);
    auto children = RectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](RectTransform* c) {
        return useScale ? (axis == 0 ? c->LocalScale().x : c->LocalScale().y) : 1.0f;
    };

    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : children) {
            float min, pref, flex;
            ChildSizes(child, axis, min, pref, flex);
            float scale = scaleOf(child);
            // Fills the inner space, but not below min, and above preferred only when flexible.
            // Size 200 with padding 10 on each side, min 50 and preferred 120 give 120 at flex 0
            // and 180 at flex 1.
            float required = std::clamp(inner, min, std::max(min, flex > 0 ? size : pref));
            float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                float offsetInCell = (required - Get(child->sizeDelta, axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    Totals t = CalcAxis(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    // Room beyond the preferred total goes to flexible children by weight; if there are none, the
    // whole row shifts by the alignment. Size 300, no padding, spacing 10 and two children of min
    // 50, preferred 100, flex 1 and 3 leave 90, so the multiplier is 22.5 and the sizes 122.5 and
    // 167.5.
    float surplus = size - t.preferred;
    if (surplus > 0) {
        if (t.flexible == 0) {
            // StartOffset adds the padding itself, so it is taken out of the total first.
            pos = StartOffset(axis, t.preferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        } else if (t.flexible > 0) {
            flexMultiplier = surplus / t.flexible;
        }
    }
    float minMaxLerp = 0;
    // Between the two totals, children move the same fraction from min to preferred: the example
    // above at size 160 gives (160 - 110) / (210 - 110) = 0.5, so 75 each. Equal totals would
    // divide by zero. Below the min total the fraction stays 0 and the children overflow.
    if (t.min != t.preferred) minMaxLerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, pref, flex;
        ChildSizes(child, axis, min, pref, flex);
        float scale = scaleOf(child);
        float childSize = min + (pref - min) * minMaxLerp + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - Get(child->sizeDelta, axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + spacing;
    }
}

unsigned long long HorizontalOrVerticalLayoutGroup::LayoutInputHash() const {
    Hasher h;
    h.Add(BaseHash());
    h.Add(spacing);
    for (bool b : {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                   childScaleWidth, childScaleHeight, reverseArrangement})
        h.Add(b);
    for (int i = 0, n = Owner() ? Owner()->ChildCount() : 0; i < n; ++i) {
        RectTransform* child = LayoutChild(i);
        if (!child) continue;
        // The pointer stands for the child's identity, so replacing or reordering children changes
        // the hash.
        h.Add(child);
        // What the children ask for is an input as well: a child whose preferred size grows
        // triggers a layout.
        for (int axis = 0; axis < 2; ++axis) {
            float min, pref, flex;
            ChildSizes(child, axis, min, pref, flex);
            h.Add(min);
            h.Add(pref);
            h.Add(flex);
        }
        h.Add(child->pivot);
        if (childScaleWidth || childScaleHeight) h.Add(child->LocalScale());
    }
    return h.Value();
}

void HorizontalOrVerticalLayoutGroup::Describe(FieldVisitor& v) {
    LayoutGroup::Describe(v);
    v("spacing", spacing);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
    v("childScaleWidth", childScaleWidth);
    v("childScaleHeight", childScaleHeight);
    v("reverseArrangement", reverseArrangement);
}

// GridLayoutGroup

LayoutGroup::Totals GridLayoutGroup::CalcAxis(int axis) const {
    int count = static_cast<int>(RectChildren().size());
    int n = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, prefColumns = 1;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = prefColumns = n;
        } else if (constraint == GridConstraint::FixedRowCount) {
            // The 0.001 keeps rounding error just above a whole number from adding a column. 7
            // children in 3 rows need ceil(2.33) = 3 columns.
            minColumns = prefColumns = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
        } else {
            // Prefers a roughly square grid, 4 columns for 10 children, but can shrink to one.
            minColumns = 1;
            prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        float p = static_cast<float>(padding.Horizontal());
        Totals t;
        t.min = p + (cellSize.x + spacing.x) * minColumns - spacing.x;
        t.preferred = std::max(t.min, p + (cellSize.x + spacing.x) * prefColumns - spacing.x);
        t.flexible = -1;
        return t;
    }
    int minRows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = n;
    } else {
        // Here the height depends on the present width, which therefore has to be settled first.
        // Width 320 without padding, cells of 100 and spacing 10 fit floor(330.001 / 110) = 3
        // columns, so 10 children need 4 rows.
        RectTransform* rt = Rt();
        float width = rt ? rt->Size().x : 0;
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                    std::max(0.001f, cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float space = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    return {space, space, -1};
}

void GridLayoutGroup::SetCells() {
    RectTransform* rt = Rt();
    if (!rt) return;
    auto children = RectChildren();
    int count = static_cast<int>(children.size());
    // Also guarantees a count of at least 1, which the clamps to 1..count below require.
    if (count == 0) return;
    float width = rt->Size().x, height = rt->Size().y;
    int n = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = n;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = n;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // With a step of zero or less between cells the division gives no usable count, so INT_MAX
        // stands for no limit and is cut down to the child count below.
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((height - padding.Vertical() + spacing.y + 0.001f) /
                                                          (cellSize.y + spacing.y))));
    }
    // An odd startCorner mirrors the columns, and 2 or 3 mirrors the rows.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells really used, so a partly filled grid is aligned by its content: 2
        // children with room for 5 columns count as 2 wide.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1,
                             static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1,
                             static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == GridAxis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used cells, so the block stays where StartOffset put it and only the
        // filling order flips: with 3 columns, px 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x, 1);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y, 1);
    }
}

unsigned long long GridLayoutGroup::LayoutInputHash() const {
    Hasher h;
    h.Add(BaseHash());
    h.Add(startCorner);
    h.Add(startAxis);
    h.Add(cellSize);
    h.Add(spacing);
    h.Add(constraint);
    h.Add(constraintCount);
    // The children's own sizes are left out because SetCells gives them all cellSize.
    for (int i = 0, n = Owner() ? Owner()->ChildCount() : 0; i < n; ++i) {
        RectTransform* child = LayoutChild(i);
        if (!child) continue;
        h.Add(child);
        h.Add(child->pivot);
    }
    return h.Value();
}

void GridLayoutGroup::Describe(FieldVisitor& v) {
    LayoutGroup::Describe(v);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
}

// ContentSizeFitter

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = Owner() ? Owner()->GetRectTransform() : nullptr;
    if (!rt || mode == FitMode::Unconstrained) return;
    // Asks the components on this same object, such as an Image beside the fitter, not the
    // children directly.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

unsigned long long ContentSizeFitter::LayoutInputHash() const {
    Hasher h;
    RectTransform* rt = Owner() ? Owner()->GetRectTransform() : nullptr;
    h.Add(horizontalFit);
    h.Add(verticalFit);
    if (rt) {
        // With the present size as an input, a resize from outside changes the hash and the fitter
        // runs again.
        h.Add(rt->Size());
        for (int axis = 0; axis < 2; ++axis) {
            FitMode mode = axis == 0 ? horizontalFit : verticalFit;
            if (mode == FitMode::MinSize) h.Add(LayoutUtility::GetMinSize(rt, axis));
            if (mode == FitMode::PreferredSize) h.Add(LayoutUtility::GetPreferredSize(rt, axis));
        }
    }
    return h.Value();
}

void ContentSizeFitter::Describe(FieldVisitor& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
}

// LayoutRebuilder

namespace {

// The active, enabled controllers of a tree in the order they run: depth first, and on each object the
// fitters before the groups.
void CollectControllers(SceneObject* o, std::vector<ILayoutController*>& out) {
    if (!o->ActiveInHierarchy()) return;
    // Fitters go first so that a group on the same object divides the size just fitted; children
    // come after both, so they lay out inside sizes already set from above.
    for (bool self : {true, false}) {
        for (auto& comp : o->Components()) {
            auto* c = dynamic_cast<ILayoutController*>(comp.get());
            if (c && comp->IsActiveAndEnabled() && c->IsSelfController() == self) out.push_back(c);
        }
    }
    for (int i = 0; i < o->ChildCount(); ++i) CollectControllers(o->Child(i), out);
}

// The controller lists of the trees laid out lately, each valid for one hierarchy version. Entries are
// rebuilt in place, so a steady scene lays out without allocating.
struct ControllerList {
    uint64_t version = 0;
    std::vector<ILayoutController*> controllers;
};

struct ControllerCache {
    std::unordered_map<const SceneObject*, ControllerList> lists;  // nodes: stable while a pass runs
    // Number of passes in progress. Above 0 the table must not be cleared, since RunControllers
    // holds a reference into it.
    int running = 0;
};

ControllerCache& Cache() {
    static ControllerCache cache;
    return cache;
}

ControllerList& ControllersOf(SceneObject* root) {
    ControllerCache& cache = Cache();
    uint64_t version = Lifecycle::Instance().HierarchyVersion();
    auto it = cache.lists.find(root);
    if (it == cache.lists.end()) {
        // Roots of destroyed trees stay until the table grows large.
        if (cache.lists.size() >= 4096 && cache.running == 0) cache.lists.clear();
        it = cache.lists.emplace(root, ControllerList{}).first;
    }
    ControllerList* entry = &it->second;
    // The version is shared by all trees, so a change in one also rebuilds the lists of the others
    // at their next use.
    if (entry->version != version) {
        entry->controllers.clear();
        CollectControllers(root, entry->controllers);
        entry->version = version;
    }
    return *entry;
}

void RunControllers(SceneObject* o, bool force) {
    if (!o || !o->ActiveInHierarchy()) return;
    ControllerList& list = ControllersOf(o);
    ++Cache().running;
    // By index: a controller that changes the tree gets the list rebuilt under this loop.
    for (size_t i = 0; i < list.controllers.size(); ++i) {
        ILayoutController* c = list.controllers[i];
        if (!force && c->LayoutInputHash() == c->appliedLayoutHash) continue;
        // Horizontal comes first because heights can depend on widths, as the row count of a
        // flexible grid does.
        c->SetLayoutHorizontal();
        c->SetLayoutVertical();
        // Hashed again because a run can change its own inputs, as a fitter does with the size it
        // hashes. Storing the hash from before the run would make it run again at the next update.
        c->appliedLayoutHash = c->LayoutInputHash();
    }
    --Cache().running;
}

}  // namespace

// Runs the tree's controllers whether or not their inputs changed, so sizes can be read right
// after the call.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->Owner()) return;
    // Twice, so sizes that depend on sizes set deeper in the tree settle.
    RunControllers(rect->Owner(), true);
    RunControllers(rect->Owner(), true);
}

// Resets only the controllers on this object, not those of its parents or children. They run at
// the next UpdateLayouts that reaches them, since no computed hash is 0.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->Owner()) return;
    for (auto& comp : rect->Owner()->Components())
        if (auto* c = dynamic_cast<ILayoutController*>(comp.get())) c->appliedLayoutHash = 0;
}

// Makes a single pass. Parents run before their children, so a size changed deeper in the tree
// reaches a parent's layout only at the next call.
void LayoutRebuilder::UpdateLayouts(RectTransform* root) {
    if (!root || !root->Owner()) return;
    RunControllers(root->Owner(), false);
}

}  // namespace engine
