#pragma once

namespace MyProject {

// Marks the generic task-pattern rows.
class ITaskId {
public:
    virtual ~ITaskId() = default;
};

}  // namespace MyProject
