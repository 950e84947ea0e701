#pragma once

namespace Platform {

// The rect-layout contracts: Core holds them because components of several folders (UI, Text) take
// part in the same layout pass.

// Something with layout sizes: min, preferred and flexible per axis, computed horizontally first.
// Values below 0 mean "no opinion"; among the elements of a node the highest priority decides.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

// Sets rects during a layout pass, horizontal before vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rects.
class ILayoutGroup : public virtual ILayoutController {};
// A controller of its own rect; runs before the groups on the same node.
class ILayoutSelfController : public virtual ILayoutController {};

// An element a parent layout group leaves alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Internal: controllers that notice on their own when their input changed (children added,
// activated, resized), so they need no call from whoever changed it.
class ILayoutWatcher {
public:
    virtual ~ILayoutWatcher() = default;
    // True when the layout input changed since the last call.
    virtual bool PollLayoutChange() = 0;
};

}  // namespace Platform
