#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Inner margins of a layout group, in UI units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    void Describe(FieldVisitor& v);
};

// Overrides the sizes its object offers to layouts (negative: not set), or takes it out of its parent's
// layout (ignoreLayout).
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    void Describe(FieldVisitor& v) override;
};

// Base of the layout groups: places the active children (not ignoring layout) inside the rectangle
// minus the padding. Children get anchors and pivot-relative positions measured from the top-left.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    // The sizes the group needs along an axis (0 horizontal, 1 vertical).
    virtual Totals CalcAxis(int axis) const = 0;

    float MinWidth() const override { return CalcAxis(0).min; }
    float PreferredWidth() const override { return CalcAxis(0).preferred; }
    float FlexibleWidth() const override { return CalcAxis(0).flexible; }
    float MinHeight() const override { return CalcAxis(1).min; }
    float PreferredHeight() const override { return CalcAxis(1).preferred; }
    float FlexibleHeight() const override { return CalcAxis(1).flexible; }
    int LayoutPriority() const override { return 0; }

    // The children the group places, in sibling order.
    std::vector<RectTransform*> RectChildren() const;

    void OnEnable() override { appliedLayoutHash = 0; }
    void Describe(FieldVisitor& v) override;

protected:
    RectTransform* Rt() const;
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale);
    uint64_t BaseHash() const;
    // The child at this index when the group places it (active, a rectangle, not ignoring layout).
    RectTransform* LayoutChild(int index) const;
};

// Children in a row (horizontal) or a column (vertical) with spacing. With childControl* the group sets
// the children's sizes from their min, preferred and flexible sizes; with childForceExpand* the spare
// room is shared among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    Totals CalcAxis(int axis) const override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
    unsigned long long LayoutInputHash() const override;
    void Describe(FieldVisitor& v) override;

protected:
    virtual bool IsVertical() const = 0;
    void SetChildrenAlongAxis(int axis);
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridCorner> {
    static constexpr std::pair<const char*, GridCorner> values[] = {{"UpperLeft", GridCorner::UpperLeft},
                                                                    {"UpperRight", GridCorner::UpperRight},
                                                                    {"LowerLeft", GridCorner::LowerLeft},
                                                                    {"LowerRight", GridCorner::LowerRight}};
};
template <>
struct EnumNames<GridAxis> {
    static constexpr std::pair<const char*, GridAxis> values[] = {{"Horizontal", GridAxis::Horizontal},
                                                                  {"Vertical", GridAxis::Vertical}};
};
template <>
struct EnumNames<GridConstraint> {
    static constexpr std::pair<const char*, GridConstraint> values[] = {
        {"Flexible", GridConstraint::Flexible},
        {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount}};
};

// Children in cells of cellSize, filled from startCorner along startAxis; the constraint fixes the
// number of columns or rows, else as many columns fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    Totals CalcAxis(int axis) const override;
    void SetLayoutHorizontal() override { SetCells(); }
    void SetLayoutVertical() override { SetCells(); }
    unsigned long long LayoutInputHash() const override;
    void Describe(FieldVisitor& v) override;

private:
    void SetCells();
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
    static constexpr std::pair<const char*, FitMode> values[] = {{"Unconstrained", FitMode::Unconstrained},
                                                                 {"MinSize", FitMode::MinSize},
                                                                 {"PreferredSize", FitMode::PreferredSize}};
};

// Sizes its own rectangle to the min or preferred size of its content (text, image, layout group).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }
    unsigned long long LayoutInputHash() const override;
    void OnEnable() override { appliedLayoutHash = 0; }
    void Describe(FieldVisitor& v) override;

private:
    void Fit(int axis);
};

// The sizes an object offers to layouts, combined over its ILayoutElement components.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);  // at least the min size
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
    static float GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }
};

// Runs the layout controllers of a UI tree, parents before children (a fitter before the group on its
// object). The UI runs an automatic pass every frame (input phase and render phase) that re-runs a
// controller only when what it depends on changed; ForceRebuildLayoutImmediate runs them all now.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Makes the next automatic pass re-run the controllers on this object.
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void UpdateLayouts(RectTransform* root);
};

}  // namespace engine
