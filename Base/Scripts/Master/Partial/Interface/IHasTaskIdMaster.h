#pragma once
namespace MyProject {

// A per-task row; ids are unique within its table.
class IHasTaskIdMaster {
public:
    virtual ~IHasTaskIdMaster() = default;
    virtual int TaskId() const = 0;
};

}  // namespace MyProject
