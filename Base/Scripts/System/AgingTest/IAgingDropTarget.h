#pragma once

namespace MyProject {

// A place the automatic-play test may press on: a drag then starts over a target that still takes a piece.
// The work layer's drop targets implement it, so the shell finds them without knowing the works.
class IAgingDropTarget {
public:
    virtual ~IAgingDropTarget() = default;
    virtual bool CanDrop() = 0;
};

}  // namespace MyProject
