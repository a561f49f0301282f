#pragma once

namespace engine {

// Sizes a component offers to layout groups and fitters; a negative value means "not set". Among the
// components of one object the highest priority wins, and on equal priority the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

// A component that places children (layout groups) or sizes its own rectangle (fitters).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size themselves before groups on the same object place children.
    virtual bool IsSelfController() const { return false; }
    // A digest of everything the layout depends on; the automatic pass re-runs the controller only
    // when it changes.
    virtual unsigned long long LayoutInputHash() const = 0;

    // The hash at the last run (kept by LayoutRebuilder; 0 forces a run).
    unsigned long long appliedLayoutHash = 0;
};

}  // namespace engine
