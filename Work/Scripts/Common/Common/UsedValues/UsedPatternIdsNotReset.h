#pragma once
#include <span>
#include <vector>

namespace MyProject {

class IHasPatternIdsMaster;

// Pattern ids without repeats for the whole run, across work scenes.
class UsedPatternIdsNotReset final {
public:
    UsedPatternIdsNotReset() = delete;

    static int Get(const IHasPatternIdsMaster& master);
    static int Get(std::span<const int> patternIds);
    // count different ids; never the id 0.
    static std::vector<int> Get(std::span<const int> patternIds, int count);
};

}  // namespace MyProject
