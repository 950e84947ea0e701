#pragma once
namespace MyProject {

// A holder of the task id being played (a work controller's setup data).
class IHasTaskId {
public:
    virtual ~IHasTaskId() = default;
    virtual int TaskId() const = 0;
};

}  // namespace MyProject
