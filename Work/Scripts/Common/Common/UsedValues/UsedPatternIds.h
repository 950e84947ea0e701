#pragma once
#include <span>
#include <vector>

namespace MyProject {

class IHasPatternIdsMaster;

// The pattern of a task, without repeats within one work scene. Ids of all tables share the memory.
class UsedPatternIds final {
public:
    UsedPatternIds() = delete;

    static int GetUnusedPatternId(const IHasPatternIdsMaster& master);
    static int Get(std::span<const int> patternIds);
    // count different ids; never the id 0.
    static std::vector<int> GetUnusedPatternIds(const IHasPatternIdsMaster& master, int count);
    static std::vector<int> GetUnusedPatternIds(std::span<const int> patternIds, int count);
};

}  // namespace MyProject
