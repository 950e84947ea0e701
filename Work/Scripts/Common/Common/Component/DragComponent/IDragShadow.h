#pragma once

namespace MyProject {

// The lifted look of a piece being dragged.
class IDragShadow {
public:
    virtual ~IDragShadow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace MyProject
