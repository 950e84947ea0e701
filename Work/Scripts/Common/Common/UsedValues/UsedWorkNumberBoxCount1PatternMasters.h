#pragma once
#include <span>
#include <vector>

namespace MyProject {

class WorkNumberBoxCount1PatternMaster;

// Box-count sample patterns (rotations included) of a given count, without repeats for the whole run.
// InvalidOperationException for a count no pattern has.
class UsedWorkNumberBoxCount1PatternMasters final {
public:
    UsedWorkNumberBoxCount1PatternMasters() = delete;

    static const WorkNumberBoxCount1PatternMaster* Get(int number);
    // One row per number, in the order given.
    static std::vector<const WorkNumberBoxCount1PatternMaster*> Get(std::span<const int> numbers);
};

}  // namespace MyProject
