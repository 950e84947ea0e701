#pragma once
#include <span>
#include <vector>

namespace MyProject {

class WorkGridMaze1PatternMaster;

// The grid-maze layouts handed out to every grid-maze work, without repeats for the whole run.
// InvalidOperationException for an empty list.
class UsedWorkGridMaze1PatternMaster final {
public:
    UsedWorkGridMaze1PatternMaster() = delete;

    static const WorkGridMaze1PatternMaster* Get(std::span<const WorkGridMaze1PatternMaster* const> gridPatternMasters);
};

}  // namespace MyProject
