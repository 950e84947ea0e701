#pragma once
#include <memory>
#include <string>

namespace Platform {
class Component;
}

namespace MyProject {
class WorkSameMove1PatternMaster;
}

namespace MyProject::SameMove {

// One endless motion of a motion row, started on a component's node. The motion runs in unscaled time
// and is linked to the node, so destroying the task's template ends it.
class IMoveHandle {
public:
    virtual ~IMoveHandle() = default;
    const WorkSameMove1PatternMaster* PatternMaster() const { return m_patternMaster; }
    void SetPatternMaster(const WorkSameMove1PatternMaster* row) { m_patternMaster = row; }
    virtual void Run(Platform::Component* component) const = 0;

private:
    const WorkSameMove1PatternMaster* m_patternMaster = nullptr;
};

// Out and back to x = E, then out and back to x = -E (D each way), looped.
class MoveXYoyoHandle final : public IMoveHandle {
public:
    void Run(Platform::Component* component) const override;
};
// The same on y.
class MoveYYoyoHandle final : public IMoveHandle {
public:
    void Run(Platform::Component* component) const override;
};
// Turned to z = E in D, linearly (past a full circle when E says so), then from the start again.
class RotateRestartHandle final : public IMoveHandle {
public:
    void Run(Platform::Component* component) const override;
};
// Turned to z = E and back, then to z = -E and back (D each way), looped.
class RotateYoyoHandle final : public IMoveHandle {
public:
    void Run(Platform::Component* component) const override;
};
// Shrunk to 1 - E and back, then grown to 1 + E and back (D each way), looped.
class ScaleYoyoHandle final : public IMoveHandle {
public:
    void Run(Platform::Component* component) const override;
};

namespace MoveHandleCreator {
// The handle of the row's tag; ArgumentOutOfRangeException for a tag outside the five.
std::unique_ptr<IMoveHandle> Create(const WorkSameMove1PatternMaster& row);
// Whether Create takes the tag.
bool IsKnownTag(const std::string& tag);
}  // namespace MoveHandleCreator

}  // namespace MyProject::SameMove
