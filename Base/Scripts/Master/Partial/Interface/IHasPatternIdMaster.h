#pragma once
namespace MyProject {

// A problem-pattern row; ids are unique within its table.
class IHasPatternIdMaster {
public:
    virtual ~IHasPatternIdMaster() = default;
    virtual int PatternId() const = 0;
};

}  // namespace MyProject
