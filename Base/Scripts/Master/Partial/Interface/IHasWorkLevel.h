#pragma once
namespace MyProject {

// An item with a work level.
class IHasWorkLevel {
public:
    virtual ~IHasWorkLevel() = default;
    virtual int WorkLevel() const = 0;
};

}  // namespace MyProject
