#pragma once
#include <vector>

namespace MyProject {

// A task row with the pattern ids its task may draw from.
class IHasPatternIdsMaster {
public:
    virtual ~IHasPatternIdsMaster() = default;
    virtual const std::vector<int>& PatternIds() const = 0;
};

}  // namespace MyProject
